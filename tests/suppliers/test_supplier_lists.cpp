// The supplier lookup, the suppliers to call back and the supplier export, driven through their
// controls, with the picks into the supplier card and into the price-list card.
#include "Fixtures.h"
#include "TestSupport.h"
#include "ReadBack.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "framework/CardScheme.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmExpFornitori.h"
#include "suppliers/TfrmFornitori.h"
#include "suppliers/TfrmRicontattaFor.h"
#include "suppliers/TfrmTrovaFornitori.h"

namespace {

using Values = std::vector<std::pair<QString, QString>>;

// Builds one raw supplier record from field/value pairs; an archive is several of these joined.
QByteArray supplier(const Values& values) { return RecordOf(SchedaFornitoreLayout(), values); }

// A stand-in for the price-list card: the edits a supplier pick may write, and one it must not.
class FakePriceCard : public QWidget {
public:
    // Claims the price-list window's name so a lookup tagged servizi finds it, and fills three
    // edits with prima so any write shows.
    FakePriceCard()
    {
        ClaimWindowName(this, QStringLiteral("frmServizi"));
        for (const char* name : {"txtFornitore", "txtOrdine", "txtDescrizione"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(name));
            e->setText(QStringLiteral("prima"));
        }
    }
    // Current text of the named edit.
    QString text(const char* name) { return findChild<QLineEdit*>(QLatin1String(name))->text(); }
};

class SupplierListsTest : public VarnholtTest {
protected:
    // Lays the items out first so rowRect gives the row's real place, clicks then double-clicks
    // its centre, and processes events so the pick completes.
    void dblClick(QWidget* f, int row)
    {
        auto* l = Ctl<TListBox>(f, QStringLiteral("lstRecords"));
        l->doItemsLayout();
        const QPoint at = l->rowRect(row).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        Process();
    }
    // The list's rows as text, one string per line.
    QStringList lines(QWidget* f) { return ListLines(Ctl<TListBox>(f, QStringLiteral("lstRecords"))); }
    // Types each filter into its named edit, then presses Cerca; an empty filter list searches
    // every card.
    void search(QWidget* f, const Values& filters)
    {
        for (const auto& [name, text] : filters)
            TypeText(Ctl<QLineEdit>(f, name), text);
        Click(Ctl<QPushButton>(f, QStringLiteral("btnCerca")));
    }
};

TEST_F(SupplierListsTest, LookupSortsItsLinesLettersWithoutCaseThenByCode)
{
    writeFile(QStringLiteral("Fornitori.qrv"),
              supplier({{"Ditta", "Zeta"}}) + supplier({{"Ditta", "Èrba"}}) + supplier({{"Ditta", "erba"}}) +
                  supplier({{"Ditta", "_prova"}}) + supplier({{"Ditta", "abete"}}));
    TfrmTrovaFornitori f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Trova Fornitori in archivio"));
    f.show();
    Process();
    // No filters: all five cards are listed and counted in lblTrovate.
    search(&f, {});
    QStringList firstWords;
    for (const QString& l : lines(&f))
        firstWords << l.section(QLatin1Char(' '), 0, 0);
    // Letters compare without case, so abete, erba and Zeta come first; names starting with other
    // characters, _ then È, follow in character-code order.
    EXPECT_EQ(firstWords, (QStringList{"abete", "erba", "Zeta", "_prova", "Èrba"}));
    EXPECT_EQ(Ctl<QLabel>(&f, QStringLiteral("lblTrovate"))->text(), QStringLiteral("Il presente riepilogo contiene 5 schede."));
}

TEST_F(SupplierListsTest, LookupFiltersEveryGivenFieldAndPicksIntoTheSupplierCard)
{
    writeFile(QStringLiteral("Fornitori.qrv"),
              supplier({{"Ditta", "Garze Srl"}, {"Articoli", "garze, cerotti"}, {"Note", "sconto 5%"}}) +
                  supplier({{"Ditta", "Ottica Blu"}, {"Articoli", "LENTI"}, {"Questioni", "reso"},
                            {"Ricontatta", "Sì"}, {"File02", "/tmp/x.pdf"}, {"PartitaIva", "01234567890"}}) +
                  supplier({{"Ditta", "Lenti e Garze"}, {"Articoli", "lenti"}}));
    TfrmFornitori card;
    ClaimWindowName(&card, card.objectName());   // the card a pick writes into
    card.Show();
    Process();
    dialogs.clear();
    TfrmTrovaFornitori f(&card);
    // lblMemory names the window that asked; fornitori sends the pick into the supplier card.
    f.lblMemory->setText(QStringLiteral("fornitori"));
    f.show();
    Process();
    // Every filled filter must match, without case: only card 2 has LENTI in Articoli and reso in
    // Questioni, while card 3 matches Articoli only.
    search(&f, {{"txtArticoli", "Lenti"}, {"txtQuestioni", "RESO"}});
    ASSERT_EQ(lines(&f).size(), 1);
    // The pick loads card 2 whole, flag and second attachment included, hides the lookup and shows
    // no message.
    dblClick(&f, 0);
    EXPECT_EQ(Ctl<QLabel>(&card, QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
    EXPECT_EQ(Ctl<QLineEdit>(&card, QStringLiteral("txtDitta"))->text(), QStringLiteral("Ottica Blu"));
    EXPECT_EQ(Ctl<QLineEdit>(&card, QStringLiteral("txtPartitaIva"))->text(), QStringLiteral("01234567890"));
    EXPECT_TRUE(Ctl<QCheckBox>(&card, QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_EQ(Ctl<QLabel>(&card, QStringLiteral("lblFile02"))->text(), QStringLiteral("/tmp/x.pdf"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SupplierListsTest, APickForThePriceListWritesOnlyCompanyAndOrderingTerms)
{
    // Blanks around the values show the pick trims what it writes.
    writeFile(QStringLiteral("Fornitori.qrv"),
              supplier({{"Ditta", "  Garze Srl "}, {"Ordine", " via fax "}, {"Note", "n"}}));
    FakePriceCard priceCard;
    // The servizi tag writes into the price card and altro leaves it alone; the notes never reach
    // txtDescrizione in either case.
    const struct { const char* tag; bool writes; } cases[] = {{"servizi", true}, {"altro", false}};
    for (const auto& c : cases) {
        // Edits are reset each round so the second case cannot see what the first wrote.
        for (QLineEdit* e : priceCard.findChildren<QLineEdit*>())
            e->setText(QStringLiteral("prima"));
        TfrmTrovaFornitori f;
        f.lblMemory->setText(QLatin1String(c.tag));
        f.show();
        Process();
        search(&f, {});
        dblClick(&f, 0);
        EXPECT_EQ(priceCard.text("txtFornitore"), c.writes ? QStringLiteral("Garze Srl") : QStringLiteral("prima"));
        EXPECT_EQ(priceCard.text("txtOrdine"), c.writes ? QStringLiteral("via fax") : QStringLiteral("prima"));
        EXPECT_EQ(priceCard.text("txtDescrizione"), QStringLiteral("prima"));
    }
}

TEST_F(SupplierListsTest, CallBackListShowsFlaggedSuppliersWithTheirIssues)
{
    writeFile(QStringLiteral("Fornitori.qrv"),
              supplier({{"Ditta", "Alfa"}, {"Questioni", "fattura"}, {"Ricontatta", "Sì"}}) +
                  supplier({{"Ditta", "Beta"}, {"Questioni", "reso"}, {"Ricontatta", "No"}}) +
                  supplier({{"Ditta", "Gamma"}, {"Questioni", "ordine"}, {"Ricontatta", "Sì"}, {"Note", "n"}}));
    TfrmFornitori card;
    ClaimWindowName(&card, card.objectName());   // the card a pick writes into
    card.Show();
    Process();
    TfrmRicontattaFor f(&card);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Riepilogo Fornitori da ricontattare"));
    f.show();
    Process();
    // Only cards flagged Sì are listed: cards 1 and 3, not 2.
    const QStringList l = lines(&f);
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("Alfa")));
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("  fattura")));
    // The issue text starts at character 91 of each line, after the padded columns before it.
    EXPECT_EQ(l[1].mid(91), QStringLiteral("ordine"));
    // Focus starts in the search field.
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(&f, QStringLiteral("txtTrova")));
    Click(Ctl<QPushButton>(&f, QStringLiteral("btnStampa")));
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo Fornitori da ricontattare"));
    // The printed summary is the list's lines joined by newlines.
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtRiepilogo")), l.join(QLatin1Char('\n')));
    // Row 1 is the third card in the file, so the pick sets position 3 and its issue.
    dblClick(&f, 1);
    EXPECT_EQ(Ctl<QLabel>(&card, QStringLiteral("lblPosizione"))->text(), QStringLiteral("3"));
    EXPECT_EQ(Ctl<QLineEdit>(&card, QStringLiteral("txtQuestioni"))->text(), QStringLiteral("ordine"));
}

TEST_F(SupplierListsTest, CallBackListOfAMissingArchiveIsEmpty)
{
    // With no archive the list opens empty, the archive file is created, and searching an empty
    // list warns instead of searching.
    TfrmRicontattaFor f;
    f.show();
    Process();
    EXPECT_TRUE(lines(&f).isEmpty());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Fornitori.qrv"))));
    Click(Ctl<QPushButton>(&f, QStringLiteral("btnTrova")));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TEST_F(SupplierListsTest, ExportWritesTheHeadsAndCellsThatCalcReadsBack)
{
    writeFile(QStringLiteral("Fornitori.qrv"),
              supplier({{"Ditta", "Città & Co"}, {"ComuneRes", "Roma"}, {"ProvRes", "RM"}, {"CapRes", "00184"},
                        {"Ricontatta", "Sì"}, {"File01", "/tmp/a"}, {"Note", "=1+1"}}) +
                  supplier({{"Ditta", "Beta"}, {"ComuneRes", "Milano"}}));
    TfrmExpFornitori f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel"));
    f.show();
    Process();
    TExportGrid* grid = f.Grid();
    // One grid row per card.
    ASSERT_EQ(grid->rowCount(), 2);
    ASSERT_EQ(grid->columnCount(), 23);
    // City and province are joined by a blank, so the city with no province keeps a trailing blank
    // in the grid: Roma RM, but Milano followed by a blank.
    EXPECT_EQ(grid->Cell(1, grid->ColumnOf(QStringLiteral("colComuneRes"))), QStringLiteral("Milano "));
    Click(Ctl<QWidget>(&f, QStringLiteral("cmdEsporta")));
    const QString file = path(QStringLiteral("Fornitori.xls"));
    ASSERT_TRUE(QFile::exists(file));
    // The written file declares the windows-1252 charset.
    EXPECT_TRUE(readFile(QStringLiteral("Fornitori.xls")).contains("charset=windows-1252"));
    QString error;
    const SheetRows rows = ReadSheetBack(file, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // A heading row plus one row per card.
    ASSERT_EQ(rows.size(), 3u);
    const QStringList heads = {"Denominazione Ditta", "Titolare o responsabile", "Recapito preferenziale",
                               "Indirizzo", "Città", "CAP", "Modalità di pagamento", "Tel. casa", "Tel. ufficio",
                               "Tel. cellulare", "Fax", "E-mail", "Codice fiscale", "Partita IVA",
                               "Carta di credito n.", "Scadenza", "IBAN", "Articoli forniti", "Offerte e sconti",
                               "Modalità di ordine merce", "Questioni in sospeso", "Note"};
    ASSERT_EQ(int(rows[0].size()), heads.size());
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(rows[0][c].text, heads[c]);
    EXPECT_EQ(rows[1][0].text, QStringLiteral("Città & Co"));
    EXPECT_EQ(rows[1][4].text, QStringLiteral("Roma RM"));
    EXPECT_EQ(rows[1][5].text, QStringLiteral("00184"));
    // A note starting with = comes back as the literal text =1+1.
    EXPECT_EQ(rows[1][21].text, QStringLiteral("=1+1"));
    // Read back from the sheet, the city without a province shows no trailing blank.
    EXPECT_EQ(rows[2][4].text, QStringLiteral("Milano"));
}

} // namespace
