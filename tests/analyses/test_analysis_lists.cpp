// The analysis lookup and the list of analyses covered by the health service, driven through their
// controls: filters, line columns, order, the picks into the analysis card and the prescription rows.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <memory>

#include "Fixtures.h"
#include "ListWindowTest.h"
#include "TestSupport.h"
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmAnalisi.h"
#include "analyses/TfrmMutuabili.h"
#include "analyses/TfrmTrovaAnalisi.h"

namespace {

// A full analysis record. Each of the ten filtered fields holds a value no other record below has,
// so each case in FiltersTestTheirOwnFields finds it alone. Its "Sì" puts it on the covered list.
const FieldValues kEmocromo = {{"Esame", "Emocromo"}, {"Laboratorio", "Lab. Centrale"}, {"Tel", "06 1234567"},
                               {"Annotazioni", "a digiuno"}, {"Costo", "12,00"}, {"Direttore", "Dott. Neri"},
                               {"Contatto", "Sig.ra Bruni"}, {"Materiali", "sangue venoso"},
                               {"Procedura", "prelievo"}, {"Responsabile", "Dott. Blu"},
                               {"Controindicazioni", "nessuna"}, {"Collaterali", "VES"}, {"Mutuabile", "Sì"}};
// "alfa" starts lower-case and still sorts first, and Beta's "SI" is not "Sì", so of these three
// only alfa is covered.
const FieldValues kZeta = {{"Esame", "Zeta"}, {"Laboratorio", "Nord"}, {"Costo", "1,00"}, {"Mutuabile", "No"}};
const FieldValues kAlfa = {{"Esame", "alfa"}, {"Laboratorio", "Sud"}, {"Costo", "0,00"}, {"Mutuabile", "Sì"}};
const FieldValues kBeta = {{"Esame", "Beta"}, {"Laboratorio", "Est"}, {"Costo", "3,00"}, {"Mutuabile", "SI"}};

// Pads the expected lines: "Emocromo" has 8 characters, so blanks(27) fills the name column to its
// 35.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Adds the analysis card of the start-up window set, found by its object name, and a reader for
// the text of its controls.
class AnalysisListsTest : public ListWindowTest {
protected:
    QWidget* card() { return Form(QStringLiteral("frmAnalisi")); }
    QString cardText(const QString& name) { return varnholt::TextOf(card(), name); }
};

} // namespace

// Return moves the focus along ten edits in an order different from the effCampo numbering. The
// ring's last entry repeats its first, so the final step checks the wrap from txtAnnotazioni back
// to txtLaboratorio.
TEST_F(AnalysisListsTest, TheLookupOffersTenFiltersInTheirEnterRing)
{
    // The string passed to open decides where a pick goes: below, "analisi" fills the card,
    // "presc05" fills one prescription row and "farmaci" fills no row.
    auto f = open<TfrmTrovaAnalisi>(QStringLiteral("analisi"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Trova analisi in archivio"));
    EXPECT_EQ(f->Def().printTitle, QStringLiteral("Riepilogo analisi cliniche"));
    const QStringList ring = {"txtLaboratorio", "txtDirettore", "txtContatto", "txtEsame", "txtMateriali",
                              "txtProcedura", "txtResponsabile", "txtControindicazioni", "txtCollaterali",
                              "txtAnnotazioni", "txtLaboratorio"};
    const QStringList highlights = {"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                                    "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), ring[0]));
    // Stops one short of the ring's end because ring[i + 1] is the focus expected after Return.
    for (int i = 0; i + 1 < ring.size(); ++i) {
        auto* e = Ctl<QLineEdit>(f.get(), ring[i]);
        Focus(e);
        EXPECT_TRUE(Ctl<QWidget>(f.get(), highlights[i])->isVisible()) << highlights[i].toStdString();
        PressKey(e, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), ring[i + 1])) << ring[i].toStdString();
    }
}

TEST_F(AnalysisListsTest, LinesHaveFixedColumnsAndComeInAlphabeticalOrder)
{
    // Every column overflows here (31 letters of laboratory, 19 digits, 40 letters of notes, a
    // nine-character cost) to show which columns get cut.
    const FieldValues longTel = {{"Esame", "Glicemia"}, {"Laboratorio", QString(31, QLatin1Char('L'))},
                                 {"Tel", "0612345678901234567"}, {"Annotazioni", QString(40, QLatin1Char('n'))},
                                 {"Costo", "1234,5678"}};
    // The records go in unsorted, so the line order can only come from sorting.
    writeFile(QStringLiteral("Analisi.qrv"), RecordBytes(SchedaAnalisiLayout(), {kZeta, kAlfa, kBeta, longTel, kEmocromo}));
    auto f = open<TfrmTrovaAnalisi>();
    search(f.get());
    const QStringList got = lines(f.get());
    ASSERT_EQ(got.size(), 5);
    QStringList names;
    // The name column is the first 35 characters, padded with blanks.
    for (const QString& l : got)
        names << l.left(35).trimmed();
    EXPECT_EQ(names, QStringList({"alfa", "Beta", "Emocromo", "Glicemia", "Zeta"}));
    // Widths traced: the name takes 8 + 27 = 35. "  Lab. " is followed by 13 + 17 = 30, "  Tel. "
    // by 10 + 6 = 16 and "  Note: " by 9 + 21 = 30. The cost follows unpadded. This gives the
    // offsets 35, 72, 95 and 133 used below.
    EXPECT_EQ(got[2], QStringLiteral("Emocromo") + blanks(27) + QStringLiteral("  Lab. Lab. Centrale") + blanks(17) +
                          QStringLiteral("  Tel. 06 1234567") + blanks(6) + QStringLiteral("  Note: a digiuno") +
                          blanks(21) + QStringLiteral("  Costo: € 12,00"));
    // Columns cut to their widths: laboratory 30, telephone 16, notes 30; the cost whole.
    EXPECT_EQ(got[3].mid(35, 37), QStringLiteral("  Lab. ") + QString(30, QLatin1Char('L')));
    // 16 of the 19 digits remain, since 72 + 7 + 16 = 95, where the notes column starts.
    EXPECT_EQ(got[3].mid(72, 23), QStringLiteral("  Tel. 0612345678901234"));
    EXPECT_EQ(got[3].mid(95, 38), QStringLiteral("  Note: ") + QString(30, QLatin1Char('n')));
    // The cost runs to the end of the line with all nine characters kept.
    EXPECT_EQ(got[3].mid(133), QStringLiteral("  Costo: € 1234,5678"));
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 5 schede."));
}

// Each filter is a case-insensitive substring test on its own field. "CENTRALE" finds "Lab.
// Centrale". "a" in the examination finds Zeta, alfa and Beta but not Emocromo, hence 3.
TEST_F(AnalysisListsTest, FiltersTestTheirOwnFields)
{
    writeFile(QStringLiteral("Analisi.qrv"), RecordBytes(SchedaAnalisiLayout(), {kEmocromo, kZeta, kAlfa, kBeta}));
    const struct { const char* edit; const char* text; int hits; } cases[] = {
        {"txtLaboratorio", "CENTRALE", 1}, {"txtDirettore", "neri", 1},   {"txtContatto", "bruni", 1},
        {"txtEsame", "emo", 1},            {"txtMateriali", "venoso", 1}, {"txtProcedura", "prel", 1},
        {"txtResponsabile", "blu", 1},     {"txtControindicazioni", "nessuna", 1},
        {"txtCollaterali", "ves", 1},      {"txtAnnotazioni", "digiuno", 1}, {"txtLaboratorio", "nord", 1},
        {"txtEsame", "a", 3},
    };
    for (const auto& c : cases) {
        auto f = open<TfrmTrovaAnalisi>();
        search(f.get(), {{QLatin1String(c.edit), QString::fromUtf8(c.text)}});
        EXPECT_EQ(lines(f.get()).size(), c.hits) << c.edit << " " << c.text;
    }
}

TEST_F(AnalysisListsTest, TagAnalisiLoadsTheWholeCardAndPrescriptionTagsOnlyTheirRow)
{
    // Adds two fields the list line never shows, to prove the card is filled from the whole
    // record.
    FieldValues saved = kEmocromo;
    saved["Email"] = "lab@esempio.it";
    saved["File02"] = "/tmp/preparazione.pdf";
    writeFile(QStringLiteral("Analisi.qrv"), RecordBytes(SchedaAnalisiLayout(), {kZeta, saved}));
    card()->show();
    Process();
    auto f = open<TfrmTrovaAnalisi>(QStringLiteral("analisi"));
    search(f.get());
    DoubleClickLine(list(f.get()), 0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(cardText(QStringLiteral("txtEsame")), QStringLiteral("Emocromo"));
    EXPECT_EQ(cardText(QStringLiteral("txtEmail")), QStringLiteral("lab@esempio.it"));
    EXPECT_EQ(cardText(QStringLiteral("txtCosto")), QStringLiteral("12,00"));
    EXPECT_EQ(cardText(QStringLiteral("lblFile02")), QStringLiteral("/tmp/preparazione.pdf"));
    EXPECT_EQ(cardText(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_TRUE(Ctl<QCheckBox>(card(), QStringLiteral("chkMutuabile"))->isChecked());
    card()->hide();

    // 21 names: txtPresc0k, txtQuant0k and txtNota0k for rows k = 1 to 7.
    QStringList controls;
    for (int k = 1; k <= 7; ++k)
        for (const char* c : {"txtPresc0", "txtQuant0", "txtNota0"})
            controls << QLatin1String(c) + QString::number(k);
    FakeStartupWindow presc(QStringLiteral("frmPrescrizioni"), controls);
    // Every edit starts with the same drug name, so any edit the pick writes into shows up.
    for (const QString& c : controls)
        presc.setText(c, QStringLiteral("Tachipirina"));
    auto g = open<TfrmTrovaAnalisi>(QStringLiteral("presc05"));
    search(g.get());
    DoubleClickLine(list(g.get()), 1);
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc05")), QStringLiteral("Zeta")); // a drug's name replaced
    // Even row 5's quantity and note keep their text; only that row's prescription name changes.
    for (const QString& c : controls) {
        if (c != QLatin1String("txtPresc05")) {
            EXPECT_EQ(presc.text(c), QStringLiteral("Tachipirina")) << c.toStdString();
        }
    }
    // The "farmaci" tag closes the lookup on a pick but writes nothing into row 1.
    auto h = open<TfrmTrovaAnalisi>(QStringLiteral("farmaci"));
    search(h.get());
    DoubleClickLine(list(h.get()), 0);
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc01")), QStringLiteral("Tachipirina"));
}

TEST_F(AnalysisListsTest, TheCoveredListShowsOnlyAnalysesMarkedSiSorted)
{
    // Emocromo is again the second record, which the position check below relies on.
    writeFile(QStringLiteral("Analisi.qrv"), RecordBytes(SchedaAnalisiLayout(), {kZeta, kEmocromo, kBeta, kAlfa}));
    auto f = open<TfrmMutuabili>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Riepilogo analisi cliniche mutuabili"));
    EXPECT_EQ(f->Def().printTitle, QStringLiteral("Riepilogo analisi cliniche mutuabili"));
    // This list has no count label at all.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);
    const QStringList got = lines(f.get());
    ASSERT_EQ(got.size(), 2);   // Beta's "SI" is not "Sì"
    EXPECT_TRUE(got[0].startsWith(QStringLiteral("alfa ")));
    EXPECT_TRUE(got[1].startsWith(QStringLiteral("Emocromo ")));
    DoubleClickLine(list(f.get()), 1);
    EXPECT_EQ(cardText(QStringLiteral("txtEsame")), QStringLiteral("Emocromo"));
    EXPECT_EQ(cardText(QStringLiteral("lblPosizione")), QStringLiteral("2"));
}

TEST_F(AnalysisListsTest, AnEmptyArchiveGivesEmptyLists)
{
    auto f = open<TfrmMutuabili>();
    EXPECT_TRUE(lines(f.get()).isEmpty());
    // This test wrote no archive, so the file exists because the covered list was opened and read.
    EXPECT_TRUE(QFile::exists(AnalisiFile()));
    auto g = open<TfrmTrovaAnalisi>();
    search(g.get());
    EXPECT_EQ(Ctl<QLabel>(g.get(), QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));
}
