// The document window as a practice uses it, both kinds: an article picked into a line empties the
// line's amount and the totals as a typed key does; "Calcola" tells why it stopped; a document
// marked VAT-exempt cannot charge VAT.
#include "DocumentFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <functional>

#include "Fixtures.h"
#include "framework/ListBox.h"
#include "pricelist/PriceListRecord.h"
#include "storage/ProgramFolder.h"
#include "text/Text.h"

using namespace varnholt;
using namespace varnholt::documents;

namespace {

class DocumentEditsTest : public DocumentFixture {
protected:
    QStringList totals(QWidget* w)
    {
        QStringList t;
        for (const char* n : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            t << text(w, QLatin1String(n));
        return t;
    }
    // Opens the price-list lookup of a line with its button, searches the description and, when
    // pick is set, double-clicks the one line found; otherwise closes the lookup.
    void pickArticle(QWidget* w, const QString& button, const QString& description, bool pick = true)
    {
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            TypeText(Ctl<QLineEdit>(d, QStringLiteral("txtDescrizione")), description);
            Click(Ctl<QWidget>(d, QStringLiteral("btnCerca")));
            auto* list = Ctl<TListBox>(d, QStringLiteral("lstRecords"));
            EXPECT_EQ(list->count(), 1);
            if (pick && list->count() == 1)
                DoubleClickLine(list, 0);
            return int(pick ? mrOk : mrCancel);
        });
        Click(Ctl<QWidget>(w, button));
        dialogs.modalHandlers.clear();
        Process();
    }
};

TEST_F(DocumentEditsTest, APickedArticleEmptiesItsLinesAmountAndTheTotalsLikeATypedKey)
{
    writeFile(QStringLiteral("Magazzino.qrv"),
              RecordBytes(SchedaArticoloLayout(),
                          {{{"Descrizione", "Medicazione semplice"}, {"Supplementi", "M12"}, {"Prezzo", "12,00"}}}));
    const QStringList empty(5, QString());
    for (const bool invoice : {true, false}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice);
        Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
        set(w, QStringLiteral("txtQuant01"), QStringLiteral("1"));
        set(w, QStringLiteral("txtPrezzo01"), QStringLiteral("1500,00"));
        set(w, QStringLiteral("txtPercSconto01"), QStringLiteral("10"));
        set(w, QStringLiteral("txtQuant02"), QStringLiteral("2"));
        set(w, QStringLiteral("txtPrezzo02"), QStringLiteral("5,00"));
        set(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        ASSERT_EQ(text(w, QStringLiteral("txtImporto01")), QStringLiteral("1350,00"));
        ASSERT_EQ(totals(w), (QStringList{"1360,00", "299,20", "1659,20", "0,00", "1659,20"}));

        // A pick into a calculated line: the line reads 1 x 12,00 and shows no stale amount.
        pickArticle(w, QStringLiteral("impMag01"), QStringLiteral("medicazione"));
        EXPECT_EQ(text(w, QStringLiteral("txtCodice01")), QStringLiteral("M12"));
        EXPECT_EQ(text(w, QStringLiteral("txtDesc01")), QStringLiteral("Medicazione semplice"));
        EXPECT_EQ(text(w, QStringLiteral("txtPrezzo01")), QStringLiteral("12,00"));
        EXPECT_EQ(text(w, QStringLiteral("txtQuant01")), QStringLiteral("1"));
        EXPECT_EQ(text(w, QStringLiteral("txtPercSconto01")), QStringLiteral("10"));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QString());
        EXPECT_EQ(text(w, QStringLiteral("txtImporto02")), QStringLiteral("10,00")) << "another line keeps its amount";
        EXPECT_EQ(totals(w), empty);
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QStringLiteral("10,80"));
        EXPECT_EQ(totals(w), (QStringList{"20,80", "4,58", "25,38", "0,00", "25,38"}));

        // A pick into an empty line adds to the document: the totals are emptied too.
        w->ShowPage(2, false);
        pickArticle(w, QStringLiteral("impMag07"), QStringLiteral("medicazione"));
        EXPECT_EQ(text(w, QStringLiteral("txtPrezzo07")), QStringLiteral("12,00"));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto07")), QString());
        EXPECT_EQ(totals(w), empty);
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        EXPECT_EQ(totals(w), (QStringList{"32,80", "7,22", "40,02", "0,00", "40,02"}));

        // A lookup closed without a pick changes nothing.
        pickArticle(w, QStringLiteral("impMag07"), QStringLiteral("medicazione"), false);
        EXPECT_EQ(text(w, QStringLiteral("txtImporto07")), QStringLiteral("12,00"));
        EXPECT_EQ(totals(w), (QStringList{"32,80", "7,22", "40,02", "0,00", "40,02"}));
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

struct StopCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> values;
    const char* message;
    const char* focus;
};

// "Calcola" stops where the save's calculation stops, with the same warning naming the field and
// the focus on it; the totals read 0,00 and the save that follows says the same and writes nothing.
TEST_F(DocumentEditsTest, CalcolaNamesTheFieldWhereItStopsAsTheSaveDoes)
{
    const StopCase cases[] = {
        {"a quantity with two commas", {{"txtQuant07", "1,2,3"}, {"txtPrezzo07", "5"}},
         "Attenzione: la quantità della riga 7 non è un numero valido.\n\r\n\r"
         "Correggere il valore indicato e ripetere il salvataggio.", "txtQuant07"},
        {"a rate with two commas", {{"txtPercIva", "2,2,"}},
         "Attenzione: l'aliquota IVA non è un numero valido.\n\r\n\r"
         "Correggere il valore indicato e ripetere il salvataggio.", "txtPercIva"},
        {"a line amount too long for its field", {{"txtQuant03", "999"}, {"txtPrezzo03", "99999,99"}},
         "Attenzione: l'importo della riga 3 è troppo grande per essere archiviato.\n\r\n\r"
         "Correggere la quantità o il prezzo e ripetere il salvataggio.", "txtQuant03"},
        {"a taxable total too long for its field",
         {{"txtQuant01", "1"}, {"txtPrezzo01", "9999999,00"}, {"txtQuant02", "1"}, {"txtPrezzo02", "9999999,00"}},
         "Attenzione: il totale imponibile è troppo grande per essere archiviato.\n\r\n\r"
         "Correggere le quantità o i prezzi e ripetere il salvataggio.", "txtPercIva"},
    };
    for (const bool invoice : {true, false}) {
        TDocumentWindow* w = open(invoice);
        const QString file = invoice ? QStringLiteral("2025.fat") : QStringLiteral("2025.pre");
        for (const StopCase& c : cases) {
            SCOPED_TRACE(std::string(invoice ? "invoice, " : "estimate, ") + c.what);
            Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
            set(w, QStringLiteral("txtCliente"), QStringLiteral("Alfa srl"));
            set(w, QStringLiteral("txtData"), QStringLiteral("03/02/2025"));
            set(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
            for (const auto& v : c.values)
                set(w, QLatin1String(v.first), QLatin1String(v.second));
            w->ShowPage(1, false);
            dialogs.clear();
            QTest::mouseClick(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")), Qt::LeftButton);
            Process();
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
            EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
            EXPECT_EQ(QApplication::focusWidget(), Ctl<QWidget>(w, QLatin1String(c.focus)));
            EXPECT_EQ(totals(w), QStringList(5, QStringLiteral("0,00")));

            dialogs.clear();
            Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
            EXPECT_EQ(QApplication::focusWidget(), Ctl<QWidget>(w, QLatin1String(c.focus)));
            EXPECT_TRUE(readFile(file).isEmpty());
        }
    }
}

// A document marked "IVA esente" prints the exemption sentence: its save is refused while it
// charges tax, whatever the rate and lines; the calculation itself is the usual one.
TEST_F(DocumentEditsTest, AVatExemptDocumentIsSavedOnlyWithoutTax)
{
    const QString refused = QStringLiteral(
        "Attenzione: il documento è contrassegnato come IVA esente, ma il totale dell'imposta non è 0,00.\n\r\n\r"
        "Per salvare il documento togliere il segno di spunta da IVA esente oppure contrassegnare come esenti gli "
        "articoli (o indicare l'aliquota IVA 0) e ripetere il salvataggio.");
    const QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    for (const bool invoice : {true, false}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice);
        const QString file = invoice ? QStringLiteral("2025.fat") : QStringLiteral("2025.pre");
        auto* saldata = Ctl<QCheckBox>(w, QStringLiteral("chkSaldata"));
        auto save = [&] {
            dialogs.clear();
            Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
            return dialogs.messages.size() == 1 ? dialogs.lastText() : QStringLiteral("(%1 messages)").arg(dialogs.messages.size());
        };
        Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
        set(w, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
        set(w, QStringLiteral("txtData"), QStringLiteral("03/02/2025"));
        set(w, QStringLiteral("txtQuant01"), QStringLiteral("1"));
        set(w, QStringLiteral("txtPrezzo01"), QStringLiteral("1500,00"));
        set(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
        saldata->setChecked(true);
        EXPECT_EQ(save(), refused);
        EXPECT_EQ(QApplication::focusWidget(), saldata);
        EXPECT_TRUE(readFile(file).isEmpty());
        EXPECT_EQ(totals(w), (QStringList{"1500,00", "330,00", "1830,00", "0,00", "1830,00"})) << "calculated as usual";

        // The line marked exempt: no tax, the save goes through with the flag.
        Ctl<QCheckBox>(w, QStringLiteral("chkEs01"))->setChecked(true);
        EXPECT_EQ(save(), appended);
        EXPECT_EQ(totals(w), (QStringList{"0,00", "0,00", "0,00", "1500,00", "1500,00"}));
        EXPECT_EQ(DocField(readFile(file), 1, QStringLiteral("Saldata")), QStringLiteral("Sì"));

        // A stored document is rewritten only without tax as well: the file stays as it was.
        Ctl<QCheckBox>(w, QStringLiteral("chkEs01"))->setChecked(false);
        const QByteArray stored = readFile(file);
        EXPECT_EQ(save(), refused);
        EXPECT_EQ(readFile(file), stored);
        // Unticked, the taxed document is saved; a rate of 0 with the flag too.
        saldata->setChecked(false);
        EXPECT_EQ(save(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        saldata->setChecked(true);
        set(w, QStringLiteral("txtPercIva"), QStringLiteral("0"));
        EXPECT_EQ(save(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        EXPECT_EQ(DocField(readFile(file), 1, QStringLiteral("TotImposta")), QStringLiteral("0,00"));
    }
}

// A line's exemption box moves its amount between the taxed and the exempt totals: changing it by
// click, Space or Enter empties the totals as a key in the line does (the amount stays), so neither
// the window nor its print shows totals the lines no longer give. A card that is loaded does not.
TEST_F(DocumentEditsTest, ChangingALinesExemptionBoxEmptiesTheTotalsButNotItsAmount)
{
    const QStringList empty(5, QString());
    const QStringList taxed = {"50,00", "11,00", "61,00", "0,00", "61,00"};
    const QStringList exempt = {"0,00", "0,00", "0,00", "50,00", "50,00"};
    for (const bool invoice : {true, false}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice);
        auto* box = Ctl<QCheckBox>(w, QStringLiteral("chkEs01"));
        auto calculate = [&] { Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola"))); };
        Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
        set(w, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
        set(w, QStringLiteral("txtData"), QStringLiteral("03/02/2025"));
        set(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
        set(w, QStringLiteral("txtQuant01"), QStringLiteral("1"));
        set(w, QStringLiteral("txtPrezzo01"), QStringLiteral("50"));
        calculate();
        ASSERT_EQ(totals(w), taxed);

        struct Change { const char* how; std::function<void()> act; bool ticked; };
        const Change changes[] = {
            {"a click", [&] { Click(box); }, true},
            {"Space", [&] { PressKey(box, Qt::Key_Space); }, false},
            {"Enter", [&] { PressKey(box, Qt::Key_Return); }, true},
            {"a click again", [&] { Click(box); }, false},
        };
        for (const Change& c : changes) {
            SCOPED_TRACE(c.how);
            calculate();
            ASSERT_EQ(totals(w), c.ticked ? taxed : exempt);
            c.act();
            EXPECT_EQ(box->isChecked(), c.ticked);
            EXPECT_EQ(totals(w), empty);
            EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QStringLiteral("50,00"));
            // The print shows no stale totals either.
            reports.clear();
            dialogs.modalHandlers.push_back([](QDialog* d) {
                Click(Ctl<QWidget>(d, QStringLiteral("btnStampa")));
                return int(mrOk);
            });
            Click(Ctl<QWidget>(w, QStringLiteral("cmdAnteprima")));
            dialogs.modalHandlers.clear();
            ASSERT_EQ(reports.jobs.size(), 1u);
            for (const char* total : {"txtTotImposta", "txtTotEsente", "txtTotFattura"})
                EXPECT_EQ(varnholt::Trim(reports.jobs[0].Text(QLatin1String(total))), QString()) << total;
        }

        // Saved exempt, then unticked after the save: the totals go again, and a save stores the
        // taxed ones.
        Click(box);
        ASSERT_TRUE(box->isChecked());
        dialogs.clear();
        Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
        ASSERT_EQ(dialogs.lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
        EXPECT_EQ(totals(w), exempt);
        Click(box);
        EXPECT_EQ(totals(w), empty);
        dialogs.clear();
        Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
        EXPECT_EQ(totals(w), taxed);
        const QString file = invoice ? QStringLiteral("2025.fat") : QStringLiteral("2025.pre");
        EXPECT_EQ(DocField(readFile(file), 1, QStringLiteral("TotFattura")), QStringLiteral("61,00"));

        // A card loaded onto the window keeps its stored totals, whatever its boxes.
        writeYear(file, {DocRecord({{"NumFatt", "1"}, {"Cliente", "Rossi"}, {"Quant01", "1"}, {"Prezzo01", "50,00"},
                                    {"Importo01", "50,00"}, {"Es01", "Sì"}, {"TotEsente", "50,00"},
                                    {"TotFattura", "50,00"}}),
                         DocRecord({{"NumFatt", "2"}, {"Cliente", "Bianchi"}, {"Quant01", "1"}, {"Prezzo01", "50,00"},
                                    {"Importo01", "50,00"}, {"TotImponibile", "50,00"}, {"TotFattura", "50,00"}})});
        Click(Ctl<QWidget>(w, QStringLiteral("cmdPrimo")));
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(text(w, QStringLiteral("txtTotEsente")), QStringLiteral("50,00"));
        Click(Ctl<QWidget>(w, QStringLiteral("cmdAvanti")));
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(text(w, QStringLiteral("txtTotImponibile")), QStringLiteral("50,00"));
        EXPECT_EQ(text(w, QStringLiteral("txtTotFattura")), QStringLiteral("50,00"));
    }
}

// A year register takes only dates of its year: a new document or a stored one dated in another
// year is refused, naming the date and the year, with the focus on the date; nothing is written.
TEST_F(DocumentEditsTest, ARegisterTakesOnlyDatesOfItsYear)
{
    const QString appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    for (const bool invoice : {true, false}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice, QStringLiteral("2026"));
        const QString file = invoice ? QStringLiteral("2026.fat") : QStringLiteral("2026.pre");
        auto save = [&] {
            dialogs.clear();
            Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
            return dialogs.messages.size() == 1 ? dialogs.lastText() : QStringLiteral("(%1 messages)").arg(dialogs.messages.size());
        };
        Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
        EXPECT_EQ(text(w, QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
        set(w, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
        for (const char* date : {"15/01/2025", "01/01/2027", "31/12/1926"}) {
            SCOPED_TRACE(date);
            set(w, QStringLiteral("txtData"), QLatin1String(date));
            EXPECT_EQ(save(), QStringLiteral("Attenzione: la data %1 non appartiene all'anno 2026 dell'archivio aperto."
                                             "\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
                                             "dell'anno 2026, oppure aprire l'archivio dell'anno %2.")
                                  .arg(QLatin1String(date), QLatin1String(date).mid(6)));
            EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
            EXPECT_EQ(QApplication::focusWidget(), Ctl<QWidget>(w, QStringLiteral("txtData")));
            EXPECT_FALSE(QFile::exists(path(file)) && !readFile(file).isEmpty());
            EXPECT_EQ(text(w, QStringLiteral("lblPosizione")), QString());
        }
        set(w, QStringLiteral("txtData"), QStringLiteral("01/01/2026"));
        EXPECT_EQ(save(), appended);
        // A stored document moved to another year is refused as well: the file stays as it was.
        const QByteArray stored = readFile(file);
        set(w, QStringLiteral("txtData"), QStringLiteral("31/12/2025"));
        EXPECT_NE(save(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        EXPECT_EQ(readFile(file), stored);
    }
}

// The price and quantity of a line take Ctrl+A and the clipboard as any field does; a paste goes in
// only as a number the field can hold, and empties the line's amount and the totals as a key does.
TEST_F(DocumentEditsTest, LineFieldsTakeTheEditingKeysAndOnlyPastesTheyCanHold)
{
    for (const bool invoice : {true, false}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice, QStringLiteral("2026"));
        const QString file = invoice ? QStringLiteral("2026.fat") : QStringLiteral("2026.pre");
        Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
        set(w, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
        set(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
        auto* quant = Ctl<QLineEdit>(w, QStringLiteral("txtQuant01"));
        auto* price = Ctl<QLineEdit>(w, QStringLiteral("txtPrezzo01"));
        set(w, QStringLiteral("txtQuant01"), QStringLiteral("1"));
        set(w, QStringLiteral("txtPrezzo01"), QStringLiteral("4,90"));
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        ASSERT_EQ(text(w, QStringLiteral("txtImporto01")), QStringLiteral("4,90"));

        // Ctrl+A and typing replace what the field holds.
        PressKey(price, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(price, QStringLiteral("3,2"));
        PressKey(quant, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(quant, QStringLiteral("3"));
        Focus(Ctl<QLineEdit>(w, QStringLiteral("txtPercSconto01")));
        EXPECT_EQ(price->text(), QStringLiteral("3,20"));
        EXPECT_EQ(quant->text(), QStringLiteral("3"));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QString());
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QStringLiteral("9,60"));

        // Pastes the price cannot hold change nothing; one it can is an edit of the line.
        for (const char* refused : {"abc", "-5", "1.500,00", "12345678901"}) {
            SCOPED_TRACE(refused);
            QApplication::clipboard()->setText(QLatin1String(refused));
            PressKey(price, Qt::Key_A, Qt::ControlModifier);
            PressKey(price, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(price->text(), QStringLiteral("3,20"));
            EXPECT_FALSE(PasteByMenu(price)) << "Incolla offered";
            EXPECT_EQ(price->text(), QStringLiteral("3,20"));
        }
        Click(Ctl<QWidget>(w, QStringLiteral("cmdCalcola")));
        QApplication::clipboard()->setText(QStringLiteral("12,5"));
        price->selectAll();
        EXPECT_TRUE(PasteByMenu(price));
        EXPECT_EQ(price->text(), QStringLiteral("12,5"));
        EXPECT_EQ(text(w, QStringLiteral("txtImporto01")), QString());
        EXPECT_EQ(text(w, QStringLiteral("txtTotFattura")), QString());

        dialogs.clear();
        Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
        EXPECT_EQ(DocField(readFile(file), 1, QStringLiteral("Quant01")), QStringLiteral("3"));
        EXPECT_EQ(DocField(readFile(file), 1, QStringLiteral("Importo01")), QStringLiteral("37,50"));
    }
}

} // namespace
