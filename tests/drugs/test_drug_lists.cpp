// The drug lookup and the list of drugs to reorder, driven through their controls: filters, line
// columns, order, the picks into the drug card and into the prescription rows.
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
#include "drugs/DrugRecord.h"
#include "drugs/TfrmDaOrdinare.h"
#include "drugs/TfrmFarmaci.h"
#include "drugs/TfrmTrovaFarmaci.h"

using namespace varnholt;

namespace {

// Drives the drug lookup and the reorder list through their controls. Each test writes its own
// Farmaci.qrv from FieldValues records packed with SchedaFarmacoLayout, opens a window with
// open<>, and runs search() with optional filter texts. It then reads the shown lines with lines()
// and checks their fixed columns, their order and the lblTrovate count. Other tests check what a
// double-click writes, either into the card form frmFarmaci or into one row of a fake
// frmPrescrizioni window. The tag given to open decides which of the two a pick writes into. The
// records below are shared fixtures: tests copy and alter them, never change them.
const FieldValues kAspirina = {{"Farmaco", "Aspirina"}, {"Forma", "compresse"}, {"NotaAifa", "66"},
                               {"Atc", "N02BA01"}, {"CodMin", "004763114"}, {"Prezzo", "5,90"},
                               {"Produttore", "Bayer"}, {"Annotazioni", "dopo i pasti"}, {"DaOrdinare", "Sì"}};
// Flagged "No", so the reorder list leaves it out. Its form "sciroppo" is what the "sci" filter
// finds.
const FieldValues kZeta = {{"Farmaco", "Zeta"}, {"Forma", "sciroppo"}, {"Prezzo", "12,50"}, {"DaOrdinare", "No"}};
// The lower-case name checks that a-z is folded before sorting, so "alfa" lists ahead of
// "Aspirina". It is flagged for reorder, and "analg" finds it through Categoria.
const FieldValues kAlfa = {{"Farmaco", "alfa"}, {"Categoria", "Analgesici"}, {"Prezzo", "0,00"}, {"DaOrdinare", "Sì"}};
// The flag "sì" is lower-case, and the reorder list does not count it. The ATC "B05XA" is matched
// by the lower-case filter "b05".
const FieldValues kBeta = {{"Farmaco", "Beta"}, {"Atc", "B05XA"}, {"Prezzo", "3,00"}, {"DaOrdinare", "sì"}};

// Builds the padding in expected lines: blanks(27) pads the 8 characters of "Aspirina" to the
// 35-character name column.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// card() returns the form that Form finds under the name frmFarmaci, the window a pick with tag
// "farmaci" loads a record into. cardText reads one of that form's controls through TextOf.
class DrugListsTest : public ListWindowTest {
protected:
    QWidget* card() { return Form(QStringLiteral("frmFarmaci")); }
    QString cardText(const QString& name) { return TextOf(card(), name); }
};

} // namespace

// Focus starts in txtFarmaco, and each Return moves it to the next filter. After txtAnnotazioni it
// wraps back to txtFarmaco, which is why the ring lists it twice. highlights[i] is the frame that
// must be visible while ring[i] has focus; its numbering does not follow the ring, for example
// txtPrincipio pairs with effCampo09.
TEST_F(DrugListsTest, TheLookupOffersTenFiltersInTheirEnterRing)
{
    auto f = open<TfrmTrovaFarmaci>(QStringLiteral("farmaci"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Trova farmaci in archivio"));
    const QStringList ring = {"txtFarmaco", "txtProduttore", "txtPrincipio", "txtComposizione", "txtCategoria",
                              "txtCodMin", "txtNotaAifa", "txtAtc", "txtForma", "txtAnnotazioni", "txtFarmaco"};
    const QStringList highlights = {"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                                    "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), ring[0]));
    // Ten steps, so ring[i + 1] always exists; the tenth step checks the wrap back to the first
    // filter.
    for (int i = 0; i + 1 < ring.size(); ++i) {
        auto* e = Ctl<QLineEdit>(f.get(), ring[i]);
        Focus(e);
        EXPECT_TRUE(Ctl<QWidget>(f.get(), highlights[i])->isVisible()) << highlights[i].toStdString();
        PressKey(e, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), ring[i + 1])) << ring[i].toStdString();
    }
}

// No archive is written here: a search creates the file, lists nothing, and the count label still
// reads 0.
TEST_F(DrugListsTest, AMissingArchiveIsCreatedAndCountsNoCard)
{
    auto f = open<TfrmTrovaFarmaci>();
    search(f.get());
    EXPECT_TRUE(QFile::exists(FarmaciFile()));
    EXPECT_TRUE(lines(f.get()).isEmpty());
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));
}

// Six records are written out of order. One starts with an accented letter, and one overflows the
// name, form and note columns and has a long price.
TEST_F(DrugListsTest, LinesHaveFixedColumnsAndComeInAlphabeticalOrder)
{
    const FieldValues longName = {{"Farmaco", QString(40, QLatin1Char('N'))}, {"Forma", QString(33, QLatin1Char('f'))},
                                  {"NotaAifa", "12345678901"}, {"Prezzo", "1234567,1234"}};
    writeFile(QStringLiteral("Farmaci.qrv"),
              RecordBytes(SchedaFarmacoLayout(), {kZeta, kAlfa, kBeta, {{"Farmaco", "àcido"}}, longName, kAspirina}));
    auto f = open<TfrmTrovaFarmaci>();
    search(f.get());
    const QStringList got = lines(f.get());
    ASSERT_EQ(got.size(), 6);
    // a-z folded to A-Z, everything else by its code: "à" after every plain letter.
    QStringList names;
    // Every line starts with the 35-character name column, so left(35).trimmed() recovers the
    // shown name.
    for (const QString& l : got)
        names << l.left(35).trimmed();
    // The 40 N's show as 35. Folding puts ALFA before ASPIRINA, and "àcido" sorts last.
    EXPECT_EQ(names, QStringList({"alfa", "Aspirina", "Beta", QString(35, QLatin1Char('N')), "Zeta", "àcido"}));
    // Columns: the name is padded to 35, then "  Forma: " and the form padded to 30 (9 + 21). The
    // AIFA note is padded to 10 (2 + 8), the ATC to 10 (7 + 3) and the Minsan to 10 (9 + 1), and
    // the price follows unpadded.
    EXPECT_EQ(got[1], QStringLiteral("Aspirina") + blanks(27) + QStringLiteral("  Forma: compresse") + blanks(21) +
                          QStringLiteral("  AIFA: 66") + blanks(8) + QStringLiteral("  ATC: N02BA01   ") +
                          QStringLiteral("  Minsan: 004763114 ") + QStringLiteral("  Prezzo: € 5,90"));
    // A name of 40 characters shows its first 35, so "  Forma: " starts at character 36.
    EXPECT_EQ(got[3].indexOf(QStringLiteral("  Forma: ")), 35);
    // 35 + 9 characters of "  Forma: " give 44; the 33-character form is cut to 30.
    EXPECT_EQ(got[3].mid(44, 30), QString(30, QLatin1Char('f')));
    // 44 + 30 gives 74; the 11-digit note is cut to its first 10 digits.
    EXPECT_EQ(got[3].mid(74, 18), QStringLiteral("  AIFA: 1234567890"));
    EXPECT_TRUE(got[3].endsWith(QStringLiteral("  Prezzo: € 1234567,1234"))); // the price whole
    EXPECT_EQ(Ctl<QLabel>(f.get(), QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 6 schede."));
}

// Each case runs in a fresh window against the same four records. Matching ignores case ("BAYER",
// "b05") and finds the text anywhere in its field, as "pasti" at the end of the annotation shows.
// All filters given must match, so "0047" with "67" lists nothing. A filter of only blanks
// excludes nothing: alfa has no annotation yet is listed.
TEST_F(DrugListsTest, FiltersTestTheirOwnFields)
{
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {kAspirina, kZeta, kAlfa, kBeta}));
    struct Case { FieldValues filters; QStringList names; };
    const Case cases[] = {
        {{{"txtProduttore", "BAYER"}}, {"Aspirina"}},
        {{{"txtAtc", "b05"}}, {"Beta"}},
        {{{"txtCodMin", "0047"}, {"txtNotaAifa", "66"}}, {"Aspirina"}},
        {{{"txtCodMin", "0047"}, {"txtNotaAifa", "67"}}, {}},
        {{{"txtCategoria", "analg"}, {"txtAnnotazioni", "   "}}, {"alfa"}},
        {{{"txtForma", "sci"}}, {"Zeta"}},
        {{{"txtAnnotazioni", "pasti"}}, {"Aspirina"}},
    };
    for (const Case& c : cases) {
        auto f = open<TfrmTrovaFarmaci>();
        search(f.get(), c.filters);
        QStringList names;
        for (const QString& l : lines(f.get()))
            names << l.left(35).trimmed();
        // The trace names the first filter control of the case; every case has at least one
        // filter, so begin() is valid.
        EXPECT_EQ(names, c.names) << c.filters.begin()->first.toStdString();
    }
}

// first and later match in every shown column and differ only in producer, flag and attachments.
// Double-clicking each line must load the exact record the line was built from, not the first
// record with the same text.
TEST_F(DrugListsTest, TagFarmaciLoadsTheWholeCardAndTheLaterOfTwoEqualLines)
{
    FieldValues first = kAspirina;
    first["Produttore"] = "Prima";
    first["File01"] = "/tmp/foglietto.pdf";
    first["Desc01"] = "Foglietto";
    FieldValues later = kAspirina;
    later["Produttore"] = "Seconda";
    later["DaOrdinare"] = "No";
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {kZeta, first, later, kAlfa}));
    card()->show();
    Process();
    auto* chk = Ctl<QCheckBox>(card(), QStringLiteral("chkDaOrdinare"));
    // Checked before any pick, so the second pick, of a record flagged "No", has to clear it.
    chk->setChecked(true);
    auto f = open<TfrmTrovaFarmaci>(QStringLiteral("farmaci"));
    search(f.get());
    ASSERT_EQ(lines(f.get()).size(), 4);
    // The two Aspirina lines are equal (rows 1 and 2, file order): each loads the record it was built from.
    DoubleClickLine(list(f.get()), 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(cardText(QStringLiteral("txtFarmaco")), QStringLiteral("Aspirina"));
    EXPECT_EQ(cardText(QStringLiteral("txtPrezzo")), QStringLiteral("5,90"));
    EXPECT_EQ(cardText(QStringLiteral("txtNotaAifa")), QStringLiteral("66"));
    EXPECT_EQ(cardText(QStringLiteral("txtProduttore")), QStringLiteral("Prima"));
    EXPECT_EQ(cardText(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_TRUE(chk->isChecked());
    // The attachment path and description reach the card's labels.
    EXPECT_EQ(cardText(QStringLiteral("lblFile01")), QStringLiteral("/tmp/foglietto.pdf"));
    EXPECT_EQ(cardText(QStringLiteral("lblDesc01")), QStringLiteral("Foglietto"));

    // The first pick closed the lookup, so the second pick needs a fresh one.
    auto g = open<TfrmTrovaFarmaci>(QStringLiteral("farmaci"));
    search(g.get());
    DoubleClickLine(list(g.get()), 2);
    EXPECT_EQ(cardText(QStringLiteral("txtProduttore")), QStringLiteral("Seconda"));
    EXPECT_EQ(cardText(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    EXPECT_FALSE(chk->isChecked());
    // later has no File01, so the label filled by the earlier pick is cleared, not kept.
    EXPECT_EQ(cardText(QStringLiteral("lblFile01")), QString());
    card()->hide();
}

// The fake window holds seven rows of txtPresc0k, txtQuant0k and txtNota0k plus txtPaziente, each
// preset to "prima <name>". Picks tagged presc03 and presc07 must change only txtPresc03 and
// txtPresc07, and only to the drug name.
TEST_F(DrugListsTest, PrescriptionTagsWriteOnlyTheirRowsName)
{
    QStringList controls;
    for (int k = 1; k <= 7; ++k)
        for (const char* c : {"txtPresc0", "txtQuant0", "txtNota0"})
            controls << QLatin1String(c) + QString::number(k);
    controls << QStringLiteral("txtPaziente");
    FakeStartupWindow presc(QStringLiteral("frmPrescrizioni"), controls);
    for (const QString& c : controls)
        presc.setText(c, QStringLiteral("prima ") + c);
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {kZeta, kAspirina}));

    // Sorted rows are Aspirina (0) and Zeta (1); every pick must close the lookup.
    auto pick = [&](const QString& tag, int row) {
        auto f = open<TfrmTrovaFarmaci>(tag);
        search(f.get());
        DoubleClickLine(list(f.get()), row);
        EXPECT_FALSE(f->isVisible());
    };
    pick(QStringLiteral("presc03"), 0);
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc03")), QStringLiteral("Aspirina"));
    // A second pick into the same row overwrites the first.
    pick(QStringLiteral("presc03"), 1);
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc03")), QStringLiteral("Zeta"));
    pick(QStringLiteral("presc07"), 0);
    EXPECT_EQ(presc.text(QStringLiteral("txtPresc07")), QStringLiteral("Aspirina"));
    for (const QString& c : controls) {
        if (c != QLatin1String("txtPresc03") && c != QLatin1String("txtPresc07")) {
            EXPECT_EQ(presc.text(c), QStringLiteral("prima ") + c) << c.toStdString();
        }
    }

    // Tags that name no row write nothing.
    for (const char* tag : {"presc08", "presc00", "presc3", "Presc01", "presc01 x", "farmaco", ""}) {
        // Only txtPresc01 is checked, the row that "Presc01" and "presc01 x" come closest to
        // naming.
        pick(QLatin1String(tag), 1);
        EXPECT_EQ(presc.text(QStringLiteral("txtPresc01")), QStringLiteral("prima txtPresc01")) << tag;
    }
}

// Of the five records only kAspirina and kAlfa hold exactly "Sì", so two lines show, sorted. The
// window has no start panel or count label, focus starts in txtTrova, and the print title is the
// window title without its leading blank.
TEST_F(DrugListsTest, TheReorderListShowsOnlyFlaggedDrugsSortedAndPicksIntoTheCard)
{
    // Beta's flag is "sì": only "Sì" exactly counts. An unflagged twin of alfa comes later in the file.
    FieldValues twin = kAlfa;
    twin["DaOrdinare"] = "No";
    twin["Produttore"] = "Gemello";
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {kZeta, kAspirina, kAlfa, kBeta, twin}));
    auto f = open<TfrmDaOrdinare>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Riepilogo farmaci da ordinare"));
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("panAvvio")), nullptr);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(f.get(), QStringLiteral("txtTrova")));
    const QStringList got = lines(f.get());
    ASSERT_EQ(got.size(), 2);
    EXPECT_TRUE(got[0].startsWith(QStringLiteral("alfa ")));
    EXPECT_TRUE(got[1].startsWith(QStringLiteral("Aspirina ")));
    EXPECT_EQ(f->Def().printTitle, QStringLiteral("Riepilogo farmaci da ordinare"));
    // The pick rescans the whole archive only when the listed record no longer has the line; here it
    // still has it, so the flagged record itself is loaded.
    DoubleClickLine(list(f.get()), 0);
    EXPECT_EQ(cardText(QStringLiteral("txtFarmaco")), QStringLiteral("alfa"));
    // Position 3 is kAlfa's place in the file (Zeta, Aspirina, alfa), not the twin's place 5.
    EXPECT_EQ(cardText(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    EXPECT_TRUE(Ctl<QCheckBox>(card(), QStringLiteral("chkDaOrdinare"))->isChecked());
}

// Zeta is unflagged, so the list is empty. A find then yields exactly one plain message, recorded
// in dialogs.messages.
TEST_F(DrugListsTest, AnEmptyReorderListAnswersFindWithItsMessage)
{
    writeFile(QStringLiteral("Farmaci.qrv"), RecordBytes(SchedaFarmacoLayout(), {kZeta}));
    auto f = open<TfrmDaOrdinare>();
    EXPECT_TRUE(lines(f.get()).isEmpty());
    TypeText(Ctl<QLineEdit>(f.get(), QStringLiteral("txtTrova")), QStringLiteral("x"));
    Click(Ctl<QPushButton>(f.get(), QStringLiteral("btnTrova")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Plain);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}
