// The price-list lookup with its picks into the card and the article lines of the document windows,
// the items to reorder, and the price-list export read back by the spreadsheet program.
#include "Fixtures.h"
#include "TestSupport.h"
#include "ReadBack.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <QTest>

#include "pricelist/PriceListRecord.h"
#include "pricelist/TfrmExpServizi.h"
#include "pricelist/TfrmServizi.h"
#include "pricelist/TfrmSottoscorta.h"
#include "pricelist/TfrmTrovaServizi.h"

namespace {

using Values = std::vector<std::pair<QString, QString>>;

QByteArray item(const Values& values) { return RecordOf(SchedaArticoloLayout(), values); }

// A document window stand-in: the three edits of every article line and the line's quantity.
class FakeDocument : public QWidget {
public:
    explicit FakeDocument(const QString& name)
    {
        // The name given here is the window name that the tests pair with a tag prefix:
        // "frmPreventivi" for pre_ and "frmFatture" for fat_.
        ClaimWindowName(this, name);
        for (int n = 1; n <= 30; ++n)
            for (const char* c : {"txtCodice", "txtDesc", "txtPrezzo", "txtQuant"}) {
                auto* e = new QLineEdit(this);
                // The width 2 with the '0' fill pads single digits, so n = 7 becomes "07" and n =
                // 30 stays "30". This matches the two-digit line suffix that a tag carries.
                e->setObjectName(QLatin1String(c) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
                e->setText(QStringLiteral("x"));
            }
    }
    // findChild returns null for a name that was not created above, so only call this with a
    // prefix followed by 01 to 30.
    QString text(const QString& name) { return findChild<QLineEdit*>(name)->text(); }
    // Counts the edits whose text is no longer "x", out of 120. A correct pick changes exactly the
    // code, description and price of one line, giving 3, while the quantity edit stays "x".
    int changed()
    {
        int n = 0;
        for (QLineEdit* e : findChildren<QLineEdit*>())
            n += e->text() != QLatin1String("x");
        return n;
    }
};

class PriceListsTest : public VarnholtTest {
protected:
    // Reads the rows shown in the window's lstRecords list, which is where each lookup and reorder
    // window puts its results.
    QStringList lines(QWidget* f) { return ListLines(Ctl<TListBox>(f, QStringLiteral("lstRecords"))); }
    // Simulates picking a result: it selects the row and then calls the double-click handler.
    void pick(TListWindow* f, int row)
    {
        f->lstRecords->setCurrentRow(row);
        f->lstRecordsDblClick();
        // Events are processed so that whatever the pick writes into the target window has landed
        // before the test checks it.
        Process();
    }
    // Writes three records. Only the first matches both "garza" and "scaffale 3". The second
    // differs only in the case of its text and in its location, and the third is a service
    // carrying a file path for the card test.
    void threeItems()
    {
        writeFile(QStringLiteral("Magazzino.qrv"),
                  item({{"Descrizione", "Garza sterile 10x10"}, {"Prezzo", "1,5"}, {"Supplementi", "A-112"},
                        {"Collocazione", "Scaffale 3"}, {"Giacenza", "5"}, {"Sottoscorta", "5"}}) +
                      item({{"Descrizione", "GARZA GRASSA"}, {"Prezzo", "2,00"}, {"Collocazione", "scaffale 1"},
                            {"Giacenza", "6"}, {"Sottoscorta", "5"}}) +
                      item({{"Descrizione", "Visita specialistica"}, {"Tipologia", "Prestazione"},
                            {"Prezzo", "80,00"}, {"Giacenza", "0"}, {"Sottoscorta", "0"},
                            {"File01", "/tmp/a.pdf"}}));
    }
};

// Criteria combine as AND and ignore case. "garza" matches the first two records, and adding
// "scaffale 3" leaves only the first.
TEST_F(PriceListsTest, LookupMatchesEveryGivenCriterionWithoutCase)
{
    threeItems();
    TfrmTrovaServizi f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Trova prodotto o servizio in tariffario"));
    f.show();
    Process();
    EXPECT_EQ(QApplication::focusWidget(), Ctl<QLineEdit>(&f, QStringLiteral("txtDescrizione")));
    TypeText(Ctl<QLineEdit>(&f, QStringLiteral("txtDescrizione")), QStringLiteral("garza"));
    TypeText(Ctl<QLineEdit>(&f, QStringLiteral("txtCollocazione")), QStringLiteral("scaffale 3"));
    Click(f.btnCerca);
    // ASSERT rather than EXPECT, so that a wrong count stops the test before [0] is read.
    ASSERT_EQ(lines(&f).size(), 1);
    EXPECT_TRUE(lines(&f)[0].startsWith(QStringLiteral("Garza sterile 10x10")));
    EXPECT_EQ(f.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
}

TEST_F(PriceListsTest, PickWritesCodeDescriptionAndPriceIntoOneArticleLine)
{
    threeItems();
    const struct { const char* tag; const char* window; const char* line; } cases[] = {
        {"pre_art_07", "frmPreventivi", "07"}, {"fat_art_30", "frmFatture", "30"}, {"fat_art_01", "frmFatture", "01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        FakeDocument doc(QLatin1String(c.window));
        TfrmTrovaServizi f;
        f.lblMemory->setText(QLatin1String(c.tag));
        f.show();
        Process();
        // The lowercase "a-112" still finds the stored "A-112", and the code is written back as
        // stored.
        TypeText(Ctl<QLineEdit>(&f, QStringLiteral("txtSupplementi")), QStringLiteral("a-112"));
        Click(f.btnCerca);
        ASSERT_EQ(lines(&f).size(), 1);
        pick(&f, 0);
        const QString n = QLatin1String(c.line);
        EXPECT_EQ(doc.text(QStringLiteral("txtCodice") + n), QStringLiteral("A-112"));
        EXPECT_EQ(doc.text(QStringLiteral("txtDesc") + n), QStringLiteral("Garza sterile 10x10"));
        // The price is copied as the stored text "1,5", not reformatted.
        EXPECT_EQ(doc.text(QStringLiteral("txtPrezzo") + n), QStringLiteral("1,5"));
        EXPECT_EQ(doc.changed(), 3);
        // A successful pick also closes the lookup window.
        EXPECT_FALSE(f.isVisible());
    }
    // Tags that name no line write nothing.
    for (const char* tag : {"pre_art_31", "pre_art_00", "pre_art_7", "doc_art_07", "pre_art_0a", ""}) {
        FakeDocument pre(QStringLiteral("frmPreventivi"));
        TfrmTrovaServizi f;
        f.lblMemory->setText(QLatin1String(tag));
        f.show();
        Process();
        Click(f.btnCerca);
        pick(&f, 0);
        EXPECT_EQ(pre.changed(), 0) << tag;
    }
}

// With the tag "servizi", a pick fills the whole card instead of one article line.
TEST_F(PriceListsTest, PickWithTheCardTagLoadsTheWholeItem)
{
    threeItems();
    TfrmServizi card;
    ClaimWindowName(&card, card.objectName());   // the card a pick writes into
    card.Show();
    Process();
    // The lookup is created as a child of the card it writes into.
    TfrmTrovaServizi f(&card);
    f.lblMemory->setText(QStringLiteral("servizi"));
    f.show();
    Process();
    Click(f.btnCerca);
    const QStringList l = lines(&f);
    ASSERT_EQ(l.size(), 3);
    // The Visita row is located by regular expression, so the test does not depend on the order of
    // the list.
    pick(&f, int(l.indexOf(QRegularExpression(QStringLiteral("^Visita.*")))));
    // "3" is the record's place in the file, counted from 1.
    EXPECT_EQ(Ctl<QLabel>(&card, QStringLiteral("lblPosizione"))->text(), QStringLiteral("3"));
    EXPECT_EQ(Ctl<QLineEdit>(&card, QStringLiteral("txtTipologia"))->text(), QStringLiteral("Prestazione"));
    EXPECT_EQ(Ctl<QLineEdit>(&card, QStringLiteral("txtPrezzo"))->text(), QStringLiteral("80,00"));
    EXPECT_EQ(Ctl<QLabel>(&card, QStringLiteral("lblFile01"))->text(), QStringLiteral("/tmp/a.pdf"));
}

// A record is listed when its stock is at most its threshold. A record whose stock cannot be read
// is left out without any message, and the rest are still listed.
TEST_F(PriceListsTest, ItemsToReorderSkipUnreadableStockAndGoOn)
{
    // Expected outcome: 5/5 listed, 6/5 not listed, empty stock skipped, -2/0 listed, 0/0 listed.
    writeFile(QStringLiteral("Magazzino.qrv"),
              item({{"Descrizione", "Cinque su cinque"}, {"Giacenza", "5"}, {"Sottoscorta", "5"}}) +
                  item({{"Descrizione", "Sei su cinque"}, {"Giacenza", "6"}, {"Sottoscorta", "5"}}) +
                  item({{"Descrizione", "Rotto"}, {"Giacenza", ""}, {"Sottoscorta", "5"}}) +
                  item({{"Descrizione", "Meno due"}, {"Giacenza", "-2"}, {"Sottoscorta", "0"}}) +
                  item({{"Descrizione", "Servizio"}, {"Giacenza", "0"}, {"Sottoscorta", "0"}}));
    TfrmServizi card;
    ClaimWindowName(&card, card.objectName());   // the card a pick writes into
    card.Show();
    Process();
    TfrmSottoscorta f(&card);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Materiali in esaurimento"));
    f.show();
    Process();
    QStringList names;
    for (const QString& l : lines(&f))
        names << l.left(35).trimmed();
    EXPECT_EQ(names, (QStringList{"Cinque su cinque", "Meno due", "Servizio"}));
    // The unreadable "Rotto" record must not raise a dialog.
    EXPECT_TRUE(dialogs.messages.empty());
    Click(f.btnStampa);
    ASSERT_EQ(reports.jobs.size(), 1u);
    EXPECT_EQ(reports.jobs[0].Text(QStringLiteral("txtTitolo")), QStringLiteral("Materiali in esaurimento"));
    // Row 1 is "Meno due", the fourth record in the file. Position "4" shows that the card is
    // loaded by file position, not by list row.
    pick(&f, 1);
    EXPECT_EQ(Ctl<QLabel>(&card, QStringLiteral("lblPosizione"))->text(), QStringLiteral("4"));
    EXPECT_EQ(Ctl<QLineEdit>(&card, QStringLiteral("txtGiacenza"))->text(), QStringLiteral("-2"));
}

// The grid shows one row per record, with the record's position in column 0. The export writes
// Magazzino.xls, which is then read back as a header row plus three data rows.
TEST_F(PriceListsTest, ExportWritesFourteenColumnsThatCalcReadsBack)
{
    threeItems();
    TfrmExpServizi f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel"));
    f.show();
    Process();
    ASSERT_EQ(f.Grid()->rowCount(), 3);
    EXPECT_EQ(f.Grid()->Cell(2, 0), QStringLiteral("3"));
    Click(Ctl<QWidget>(&f, QStringLiteral("cmdEsporta")));
    QString error;
    // ReadSheetBack reports a failure through error, which is checked before rows is used.
    const SheetRows rows = ReadSheetBack(path(QStringLiteral("Magazzino.xls")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(rows.size(), 4u);
    const QStringList heads = {"Descrizione prodotto o servizio", "Importo", "Tipologia",
                               "Tempi e orari di erogazione:", "Codice articolo", "Personale addetto", "Note",
                               "Marca e modello", "Collocazione in magazzino", "Giacenza", "Costo",
                               "Valore (costo x giacenza)", "Fornitore", "Modalità ordine merce"};
    // rows[0].size() is a size_t, so it is cast to compare with the QStringList size.
    ASSERT_EQ(int(rows[0].size()), heads.size());
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(rows[0][c].text, heads[c]);
    EXPECT_EQ(rows[1][0].text, QStringLiteral("Garza sterile 10x10"));
    // The prices are numbers; the stock is a quantity and stays text.
    const char* const prices[] = {"1.5", "2", "80"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_FALSE(rows[size_t(r)][1].isText) << r;
        // The stored prices "1,5", "2,00" and "80,00" must come back as the numbers 1.5, 2 and 80,
        // with the decimal comma turned into a point.
        EXPECT_EQ(rows[size_t(r)][1].value, QLatin1String(prices[r - 1])) << r;
    }
    EXPECT_EQ(rows[1][4].text, QStringLiteral("A-112"));
    EXPECT_EQ(rows[1][9].text, QStringLiteral("5"));
    // Column 9 is Giacenza. It keeps the stored text "5" and is not turned into a number.
    EXPECT_TRUE(rows[1][9].isText);
    const QByteArray file = readFile(QStringLiteral("Magazzino.xls"));
    // These two checks look at the raw file text: the title and a width=220 attribute must appear
    // in it.
    EXPECT_TRUE(file.contains("Tariffario Prodotti e Servizi"));
    EXPECT_TRUE(file.contains("width=220"));
}

} // namespace
