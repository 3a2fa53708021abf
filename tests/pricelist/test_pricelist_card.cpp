// The price-list card driven through its controls: the save that fills blanks, rounds the
// quantities and computes the value, refusing numbers it cannot read; the exit rules and key
// filters; the stock dialog; the supplier picker; the card print.
#include "CardWindowTest.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include "framework/ListWindow.h"
#include <QPushButton>
#include <QTest>

#include "framework/CardScheme.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/TfrmGiacenza.h"
#include "pricelist/TfrmServizi.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmTrovaFornitori.h"

using namespace varnholt;

namespace {

// Size in bytes of a Magazzino.qrv holding one record, as the save tests expect after their first
// append.
constexpr int kSize = 3136;

using Values = FieldList;

// The bytes of one price-list record built from field/value pairs; written to a file, it is a
// one-record archive.
QByteArray item(const Values& values) { return RecordOf(SchedaArticoloLayout(), values); }

// Reads one field of record number (1 for the first) of an archive's raw bytes.
QString fieldOf(const QByteArray& archive, int number, const QString& field)
{
    return FieldOf(SchedaArticoloLayout(), archive, number, field);
}

// Fixture around a TfrmServizi card. set() puts text in with setText, so no key filter runs; the
// tidying done on leaving a field happens only when focus moves, as the Focus calls do below.
class PriceCardTest : public CardWindowTest<TfrmServizi> {
protected:
    void set(const QString& name, const QString& value) { ed(name)->setText(value); }
    // Reads the whole file on each call, so a call after a save sees the bytes that save wrote.
    QByteArray archive() const { return readFile(QStringLiteral("Magazzino.qrv")); }
};

// A new card shows zeros in the number fields, an empty description and supplier, and waits in the
// description.
TEST_F(PriceCardTest, ANewCardShowsItsDefaults)
{
    EXPECT_EQ(card->windowTitle(), QStringLiteral(" Varnholt 3.0 - Tariffario Prodotti e Servizi"));
    const Values defaults = {{"txtDescrizione", ""}, {"txtPrezzo", "0,00"}, {"txtGiacenza", "0"},
                             {"txtSottoscorta", "0"}, {"txtCosto", "0,00"}, {"txtValore", "0,00"},
                             {"txtFornitore", ""}};
    for (const auto& d : defaults)
        EXPECT_EQ(text(d.first), d.second) << d.first.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), ed(QStringLiteral("txtDescrizione")));
    EXPECT_EQ(ed(QStringLiteral("txtDescrizione"))->maxLength(), 55);
    EXPECT_EQ(ed(QStringLiteral("txtSupplementi"))->maxLength(), 20);
    EXPECT_EQ(ed(QStringLiteral("txtGiacenza"))->maxLength(), 15);
}

// The first save trims the description, turns the empty threshold into "0" and ignores the typed
// value of 999. It recomputes the value as cost × stock: 2,50 × 7 gives "17,50" on screen and in
// the file. The price "12" is stored as typed, not as "12,00". The second save, with the position
// at 1, turns blanks into "0" or "0,00" on screen and in the file and rewrites record 1, so the
// archive keeps one record's size.
TEST_F(PriceCardTest, SaveFillsBlanksRoundsQuantitiesAndComputesTheValue)
{
    set(QStringLiteral("txtDescrizione"), QStringLiteral(" Garza sterile 10x10 "));
    set(QStringLiteral("txtPrezzo"), QStringLiteral("12"));
    set(QStringLiteral("txtGiacenza"), QStringLiteral("7"));
    set(QStringLiteral("txtSottoscorta"), QStringLiteral(""));
    set(QStringLiteral("txtCosto"), QStringLiteral("2,50"));
    set(QStringLiteral("txtValore"), QStringLiteral("999"));
    set(QStringLiteral("txtSupplementi"), QStringLiteral("A-112"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(pos(), QStringLiteral("1"));
    const QByteArray a = archive();
    ASSERT_EQ(a.size(), kSize);
    const Values stored = {{"Descrizione", "Garza sterile 10x10"}, {"Prezzo", "12"}, {"Giacenza", "7"},
                           {"Sottoscorta", "0"}, {"Costo", "2,50"}, {"Valore", "17,50"}, {"Supplementi", "A-112"}};
    for (const auto& s : stored)
        EXPECT_EQ(fieldOf(a, 1, s.first), s.second) << s.first.toStdString();
    EXPECT_EQ(text(QStringLiteral("txtValore")), QStringLiteral("17,50"));
    EXPECT_EQ(text(QStringLiteral("txtSottoscorta")), QStringLiteral("0"));
    // Blanks become zeros on screen and in the file; the next save rewrites record 1.
    for (const char* f : {"txtGiacenza", "txtCosto", "txtValore"})
        set(QLatin1String(f), QStringLiteral(" "));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    ASSERT_EQ(archive().size(), kSize);
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Giacenza")), QStringLiteral("0"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Costo")), QStringLiteral("0,00"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Valore")), QStringLiteral("0,00"));
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("0,00"));
}

// The checks run in this order: description, price present, then whether price, stock, threshold
// and cost can be read ("1,2,3" has two commas), and last whether cost × stock fits the value
// field. 999999999999999 × 999999999, 1E20 × 1 and even 1E308 × 10 all get the same "too long"
// warning on txtValore. Each refusal shows one warning, writes no file and changes nothing on the
// card.
TEST_F(PriceCardTest, SaveChecksDescriptionThenPriceAndRefusesNumbersItCannotRead)
{
    const struct { const char* desc; const char* price; const char* stock; const char* threshold; const char* cost;
                   const char* message; const char* focus; } cases[] = {
        {"  ", " ", "1", "1", "1", "Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio.", "txtDescrizione"},
        {"Garza", " ", "1", "1", "1", "Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio.", "txtPrezzo"},
        {"Garza", "1,2,3", "1", "1", "1", "Attenzione: il campo \"Importo\" non contiene un numero valido. Correggerlo e ripetere il salvataggio.", "txtPrezzo"},
        {"Garza", "5", "7a", "1", "1", "Attenzione: il campo \"Giacenza\" non contiene un numero valido. Correggerlo e ripetere il salvataggio.", "txtGiacenza"},
        {"Garza", "5", "7", "x", "1", "Attenzione: il campo \"Avviso sottoscorta n.\" non contiene un numero valido. Correggerlo e ripetere il salvataggio.", "txtSottoscorta"},
        {"Garza", "5", "7", "1", "due", "Attenzione: il campo \"Costo\" non contiene un numero valido. Correggerlo e ripetere il salvataggio.", "txtCosto"},
        {"Garza", "5", "999999999999999", "1", "999999999", "Attenzione: il valore del campo \"Valore (costo x giacenza)\" è troppo lungo per essere archiviato. Correggerlo e ripetere il salvataggio.", "txtValore"},
        {"Garza", "5", "1", "1", "1E20", "Attenzione: il valore del campo \"Valore (costo x giacenza)\" è troppo lungo per essere archiviato. Correggerlo e ripetere il salvataggio.", "txtValore"},
        {"Garza", "5", "10", "1", "1E308", "Attenzione: il valore del campo \"Valore (costo x giacenza)\" è troppo lungo per essere archiviato. Correggerlo e ripetere il salvataggio.", "txtValore"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        set(QStringLiteral("txtDescrizione"), QString::fromUtf8(c.desc));
        set(QStringLiteral("txtPrezzo"), QLatin1String(c.price));
        set(QStringLiteral("txtGiacenza"), QLatin1String(c.stock));
        set(QStringLiteral("txtSottoscorta"), QLatin1String(c.threshold));
        set(QStringLiteral("txtCosto"), QLatin1String(c.cost));
        set(QStringLiteral("txtValore"), QStringLiteral("3"));
        // Cleared so the count below sees only this save's dialogs.
        dialogs.clear();
        click(QStringLiteral("cmdSalva"));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
        EXPECT_EQ(QApplication::focusWidget(), ed(QLatin1String(c.focus)));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Magazzino.qrv"))));
        // Nothing on the card changed either.
        EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QLatin1String(c.stock));
        // The typed "3" survives: the value is not recomputed on screen when the save is refused.
        EXPECT_EQ(text(QStringLiteral("txtValore")), QStringLiteral("3"));
        EXPECT_EQ(pos(), QString());
    }
}

// Leaving an amount field keeps at least two decimals and at most four, rounding "12,34567" to
// "12,3457". Leaving a quantity rounds to a whole number: "12,5" gives 13 and ",5" gives 1. Empty
// or unreadable text becomes "0,00" or "0". A minus sign that arrives through setText is kept
// ("-2,00"), even though the key filter drops a typed one.
TEST_F(PriceCardTest, LeavingAmountAndQuantityFieldsNormalisesThem)
{
    const struct { const char* typed; const char* amount; const char* quantity; } cases[] = {
        {"12", "12,00", "12"}, {"12,5", "12,50", "13"}, {"12,34567", "12,3457", "12"}, {",5", "0,50", "1"},
        {"5,", "5,00", "5"},   {",", "0,00", "0"},      {"1,2,3", "0,00", "0"},       {"", "0,00", "0"},
        {"-2", "-2,00", "-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const char* f : {"txtPrezzo", "txtCosto", "txtValore", "txtGiacenza", "txtSottoscorta"}) {
            set(QLatin1String(f), QLatin1String(c.typed));
            // Focus goes into the field and then out to the description, so the field's exit
            // handling runs once.
            Focus(ed(QLatin1String(f)));
            Focus(ed(QStringLiteral("txtDescrizione")));
            const bool quantity = QLatin1String(f) == QLatin1String("txtGiacenza") ||
                                  QLatin1String(f) == QLatin1String("txtSottoscorta");
            EXPECT_EQ(text(QLatin1String(f)), QLatin1String(quantity ? c.quantity : c.amount)) << f;
        }
    }
}

// Pasted numbers: an amount that would print with an exponent, or not fit its field, becomes
// "0,00" on leaving, never a text no reader takes or a number cut to another value.
TEST_F(PriceCardTest, LeavingAnAmountNeverLeavesAnUnreadableOrCutNumber)
{
    // Pasted text that does not suit the field becomes "0,00": "1E15", "1E14" and "9E999" in the
    // price. The limit depends on the field: the same "1E14" is kept in the cost as
    // "100000000000000". A large value that is kept is shown without padding, so "1E9" becomes
    // "1000000000" and not "1000000000,00".
    const struct { const char* field; const char* pasted; const char* shown; } cases[] = {
        {"txtPrezzo", "1E15", "0,00"},             {"txtPrezzo", "1E14", "0,00"},
        {"txtPrezzo", "9E999", "0,00"},            {"txtPrezzo", "1E9", "1000000000"},
        {"txtPrezzo", "12345678,5", "12345678,5"}, {"txtCosto", "1E14", "100000000000000"},
        {"txtValore", "1E20", "0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.pasted);
        set(QLatin1String(c.field), QLatin1String(c.pasted));
        Focus(ed(QLatin1String(c.field)));
        Focus(ed(QStringLiteral("txtDescrizione")));
        EXPECT_EQ(text(QLatin1String(c.field)), QLatin1String(c.shown));
    }
}

// Entering an amount that shows "0,00" by a click or by Enter selects it: typing replaces it.
TEST_F(PriceCardTest, TypingIntoAZeroAmountReplacesIt)
{
    // Clicking into the zero price selects it, so "120,50" replaces it instead of joining "0,00".
    // Return from txtCollocazione walks through the stock and the threshold to the cost, whose
    // "0,00" is selected on the way in; "80" replaces it and becomes "80,00" on leaving.
    Click(ed(QStringLiteral("txtPrezzo")));
    TypeText(ed(QStringLiteral("txtPrezzo")), QStringLiteral("120,50"));
    Focus(ed(QStringLiteral("txtCollocazione")));
    PressKey(ed(QStringLiteral("txtCollocazione")), Qt::Key_Return); // on to the stock
    PressKey(ed(QStringLiteral("txtGiacenza")), Qt::Key_Return);
    PressKey(ed(QStringLiteral("txtSottoscorta")), Qt::Key_Return); // on to the cost
    TypeText(ed(QStringLiteral("txtCosto")), QStringLiteral("80"));
    Focus(ed(QStringLiteral("txtDescrizione")));
    EXPECT_EQ(text(QStringLiteral("txtPrezzo")), QStringLiteral("120,50"));
    EXPECT_EQ(text(QStringLiteral("txtCosto")), QStringLiteral("80,00"));
}

TEST_F(PriceCardTest, NumberFieldsTakeDigitsAndTheAmountsACommaAndEnterWalksTheRing)
{
    for (const char* f : {"txtPrezzo", "txtCosto", "txtValore", "txtGiacenza", "txtSottoscorta"}) {
        set(QLatin1String(f), QString());
        // "1a2,5-" is typed key by key: letters and the minus are dropped, amounts keep the comma
        // ("12,5") and quantities keep digits only ("125").
        TypeText(ed(QLatin1String(f)), QStringLiteral("1a2,5-"));
        const bool quantity = QLatin1String(f) == QLatin1String("txtGiacenza") ||
                              QLatin1String(f) == QLatin1String("txtSottoscorta");
        EXPECT_EQ(text(QLatin1String(f)), quantity ? QStringLiteral("125") : QStringLiteral("12,5")) << f;
    }
    // The notes have no filter: every key typed reaches the text.
    TypeText(ed(QStringLiteral("txtNote")), QStringLiteral("a,b-1"));
    EXPECT_EQ(text(QStringLiteral("txtNote")), QStringLiteral("a,b-1"));
    // The Return order of the card's edits, ending where it began so the wrap from txtOrdine back
    // to the description is checked too.
    const QStringList ring = {"txtDescrizione", "txtPrezzo", "txtTipologia", "txtTempi", "txtSupplementi",
                              "txtPersonale", "txtNote", "txtMarca", "txtCollocazione", "txtGiacenza",
                              "txtSottoscorta", "txtCosto", "txtValore", "txtFornitore", "txtOrdine",
                              "txtDescrizione"};
    for (int i = 0; i + 1 < ring.size(); ++i) {
        Focus(ed(ring[i]));
        // The focused edit's companion widget, named "eff" plus the edit's name without "txt"
        // (txtPrezzo gives effPrezzo), must be visible.
        EXPECT_TRUE(Ctl<QWidget>(card.get(), QStringLiteral("eff") + ring[i].mid(3))->isVisible());
        PressKey(ed(ring[i]), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ed(ring[i + 1])) << ring[i].toStdString();
    }
}

// The value button sets value = cost × stock, rounded to two decimals: 0,3333 × 3 = 0,9999 gives
// "1,00", and 12,3456 × 7 = 86,4192 gives "86,42"; the cost keeps its four decimals. When cost or
// stock is empty or unreadable, both are reset ("0,00" and "0"), the readable stock "3" included,
// and the value becomes "0,00". It only works on screen: no box and no file.
TEST_F(PriceCardTest, CalcolaValoreComputesOnScreenAndResetsWhatItCannotRead)
{
    const struct { const char* cost; const char* stock; const char* value; const char* costAfter;
                   const char* stockAfter; } cases[] = {
        {"2,50", "3", "7,50", "2,50", "3"},     {"0,3333", "3", "1,00", "0,3333", "3"},
        {"12,3456", "7", "86,42", "12,3456", "7"}, {"", "", "0,00", "0,00", "0"},
        {"a", "3", "0,00", "0,00", "0"},
    };
    for (const auto& c : cases) {
        set(QStringLiteral("txtCosto"), QLatin1String(c.cost));
        set(QStringLiteral("txtGiacenza"), QLatin1String(c.stock));
        set(QStringLiteral("txtValore"), QStringLiteral("5"));
        click(QStringLiteral("btnValore"));
        EXPECT_EQ(text(QStringLiteral("txtValore")), QLatin1String(c.value)) << c.cost;
        EXPECT_EQ(text(QStringLiteral("txtCosto")), QLatin1String(c.costAfter));
        EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QLatin1String(c.stockAfter));
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Magazzino.qrv"))));
}

// ---------------------------------------------------------------- stock dialog

class StockDialogTest : public PriceCardTest {
protected:
    // Opens the dialog with the card's button, lets act work on it, and returns what it showed.
    void withDialog(const QString& button, std::function<void(TfrmGiacenza*)> act)
    {
        // The handler queued here handles the next modal dialog the button opens; it runs act only
        // when that dialog really is a TfrmGiacenza.
        dialogs.modalHandlers.push_back([act](QDialog* d) {
            auto* g = qobject_cast<TfrmGiacenza*>(d);
            EXPECT_NE(g, nullptr);
            if (g)
                act(g);
            return 0;
        });
        click(button);
    }
};

// The dialog starts with the card's stock as its total and an addend of "0". btnTotale computes
// the total and btnAggiorna puts it on the card. The second case starts from the 15 left by the
// first, so subtracting 17 gives -2. The file keeps 10 until the card is saved, and a second save
// writes -2 again.
TEST_F(StockDialogTest, AddAndSubtractPutTheTotalOnTheCardOnly)
{
    writeFile(QStringLiteral("Magazzino.qrv"), item({{"Descrizione", "Garza"}, {"Prezzo", "1"}, {"Giacenza", "10"}}));
    click(QStringLiteral("cmdPrimo"));
    const struct { const char* button; const char* quantity; const char* total; const char* label; } cases[] = {
        {"btnAggiungi", "5", "15", "Quantità da aggiungere:"},
        {"btnSottrai", "17", "-2", "Quantità da sottrarre:"},
    };
    for (const auto& c : cases) {
        QString shown;
        withDialog(QLatin1String(c.button), [&](TfrmGiacenza* g) {
            EXPECT_EQ(g->windowTitle(), QStringLiteral(" Aggiornamento giacenza"));
            EXPECT_EQ(g->lblAggiunta->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(g->txtAggiunta->text(), QStringLiteral("0"));
            EXPECT_EQ(g->txtTotale->text(), g->txtGiacenza->text());
            g->txtAggiunta->setText(QLatin1String(c.quantity));
            Click(g->btnTotale);
            shown = g->txtTotale->text();
            Click(g->btnAggiorna);
        });
        EXPECT_EQ(shown, QLatin1String(c.total));
        EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QLatin1String(c.total));
    }
    // The file keeps its stock until the card is saved; a negative stock is saved as it is.
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Giacenza")), QStringLiteral("10"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Giacenza")), QStringLiteral("-2"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Giacenza")), QStringLiteral("-2"));
}

// A blank stock reaches the dialog as "0". A stock edited in the dialog counts in the total (20 +
// 5 = 25), but btnChiudi puts nothing on the card. An empty addend confirmed with btnAggiorna
// leaves the stock at 0.
TEST_F(StockDialogTest, EditedStockCountsAndCancelWritesNothing)
{
    set(QStringLiteral("txtGiacenza"), QStringLiteral(" "));
    withDialog(QStringLiteral("btnAggiungi"), [](TfrmGiacenza* g) {
        EXPECT_EQ(g->txtGiacenza->text(), QStringLiteral("0"));
        g->txtGiacenza->setText(QStringLiteral("20"));
        g->txtAggiunta->setText(QStringLiteral("5"));
        Click(g->btnTotale);
        EXPECT_EQ(g->txtTotale->text(), QStringLiteral("25"));
        Click(g->btnChiudi);
    });
    EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QStringLiteral("0"));
    withDialog(QStringLiteral("btnAggiungi"), [](TfrmGiacenza* g) {
        g->txtAggiunta->setText(QString());
        Click(g->btnAggiorna);
    });
    EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QStringLiteral("0"));
}

// The addend takes digits only and at most 16 of them; a 17th key replaces the text, leaving "7".
// Return moves focus from the addend to btnTotale without computing, and from the dialog's stock
// to the addend. A total of 1234567890123456 + 1 has 16 digits, one more than the card's
// 15-character stock edit holds, so btnAggiorna warns, the dialog stays open and the card keeps
// "3".
TEST_F(StockDialogTest, KeysAreDigitsEnterMovesOnAndTheSeventeenthKeyStartsAfresh)
{
    set(QStringLiteral("txtGiacenza"), QStringLiteral("3"));
    withDialog(QStringLiteral("btnAggiungi"), [](TfrmGiacenza* g) {
        g->txtAggiunta->clear();
        TypeText(g->txtAggiunta, QStringLiteral("1a2-"));
        EXPECT_EQ(g->txtAggiunta->text(), QStringLiteral("12"));
        PressKey(g->txtAggiunta, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), g->btnTotale);
        EXPECT_EQ(g->txtTotale->text(), QStringLiteral("3")); // Enter does not compute
        g->txtAggiunta->clear();
        TypeText(g->txtAggiunta, QStringLiteral("1234567890123456"));
        EXPECT_EQ(g->txtAggiunta->text().size(), 16);
        TypeText(g->txtAggiunta, QStringLiteral("7"));
        EXPECT_EQ(g->txtAggiunta->text(), QStringLiteral("7"));
        Focus(g->txtGiacenza);
        PressKey(g->txtGiacenza, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), g->txtAggiunta);
        // A total the card's stock cannot hold is refused rather than cut.
        g->txtGiacenza->setText(QStringLiteral("1234567890123456"));
        g->txtAggiunta->setText(QStringLiteral("1"));
        Click(g->btnAggiorna);
        EXPECT_TRUE(g->isVisible());
        Click(g->btnChiudi);
    });
    EXPECT_EQ(text(QStringLiteral("txtGiacenza")), QStringLiteral("3"));
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
}

// ---------------------------------------------------------------- other windows of the card

TEST_F(PriceCardTest, SupplierPickerChangesOnlyTheSupplierFields)
{
    // A supplier archive of one zero-filled record with a company name and an order method.
    QByteArray s(SchedaFornitoreLayout().Size(), '\0');
    Record r(SchedaFornitoreLayout(), s);
    r.Set(QStringLiteral("Ditta"), QStringLiteral("Garze Srl"));
    r.Set(QStringLiteral("Ordine"), QStringLiteral("telefono"));
    writeFile(QStringLiteral("Fornitori.qrv"), s);
    writeFile(QStringLiteral("Magazzino.qrv"), item({{"Descrizione", "Garza"}, {"Prezzo", "1"}, {"Fornitore", "Vecchio"}}));
    click(QStringLiteral("cmdPrimo"));
    // The handler checks that the picker carries the "servizi" tag, searches with no criteria so
    // the single supplier is listed, and picks it by double-click.
    dialogs.modalHandlers.push_back([](QDialog* d) {
        auto* f = qobject_cast<TfrmTrovaFornitori*>(d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return 0;
        EXPECT_EQ(f->lblMemory->text(), QStringLiteral("servizi"));
        Click(f->btnCerca);
        f->lstRecords->setCurrentRow(0);
        f->lstRecordsDblClick();
        return 0;
    });
    click(QStringLiteral("impFornitore"));
    // Exactly one window opened, and it was the supplier lookup.
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmTrovaFornitori")});
    EXPECT_EQ(text(QStringLiteral("txtFornitore")), QStringLiteral("Garze Srl"));
    EXPECT_EQ(text(QStringLiteral("txtOrdine")), QStringLiteral("telefono"));
    EXPECT_EQ(text(QStringLiteral("txtDescrizione")), QStringLiteral("Garza"));
    EXPECT_EQ(pos(), QStringLiteral("1"));
    // The pick changes only the screen; the file keeps the old supplier until the card is saved.
    EXPECT_EQ(fieldOf(archive(), 1, QStringLiteral("Fornitore")), QStringLiteral("Vecchio"));
}

// The print takes the card's text as it stands: the description is trimmed to "Visita", while the
// price stays "80,5" and is not made "80,50". Stock and threshold are printed inside fixed
// phrases, and the footer carries the fixture's fixed date and time. With an empty stock the
// phrase keeps both blanks: "N.  pezzi disponibili".
TEST_F(PriceCardTest, CardPrintShowsTheCardAsTyped)
{
    set(QStringLiteral("txtDescrizione"), QStringLiteral(" Visita "));
    set(QStringLiteral("txtPrezzo"), QStringLiteral("80,5"));
    set(QStringLiteral("txtGiacenza"), QStringLiteral("12"));
    set(QStringLiteral("txtSottoscorta"), QStringLiteral("3"));
    dialogs.modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral(" Stampa scheda corrente"));
        Click(d->findChild<QPushButton*>(QStringLiteral("btnStampa")));
        return 0;
    });
    click(QStringLiteral("cmdStampa"));
    // One confirmed print dialog gives exactly one recorded report job, of the Print kind.
    ASSERT_EQ(reports.jobs.size(), 1u);
    const auto& job = reports.jobs[0];
    EXPECT_EQ(job.op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(job.Text(QStringLiteral("txtTitolo")), QStringLiteral("TARIFFA PRODOTTO O SERVIZIO"));
    EXPECT_EQ(job.Text(QStringLiteral("txtDescrizione")), QStringLiteral("Visita"));
    EXPECT_EQ(job.Text(QStringLiteral("txtPrezzo")), QStringLiteral("80,5"));
    EXPECT_EQ(job.Text(QStringLiteral("txtGiacenza")), QStringLiteral("N. 12 pezzi disponibili"));
    EXPECT_EQ(job.Text(QStringLiteral("txtSottoscorta")), QStringLiteral("Avviso a n. 3 pezzi rimasti"));
    EXPECT_EQ(job.Text(QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    set(QStringLiteral("txtGiacenza"), QString());
    dialogs.modalHandlers.push_back([](QDialog* d) {
        Click(d->findChild<QPushButton*>(QStringLiteral("btnStampa")));
        return 0;
    });
    click(QStringLiteral("cmdStampa"));
    ASSERT_EQ(reports.jobs.size(), 2u);
    EXPECT_EQ(reports.jobs[1].Text(QStringLiteral("txtGiacenza")), QStringLiteral("N.  pezzi disponibili"));
}

// Each toolbar button must open at least one window of the listed class, owned by the card.
TEST_F(PriceCardTest, ToolbarOpensTheWindowsOfTheCard)
{
    const struct { const char* button; const char* window; } windows[] = {
        {"cmdTrova", "TfrmTrovaServizi"}, {"cmdSottoscorta", "TfrmSottoscorta"}, {"cmdEsporta", "TfrmExpServizi"},
        {"cmdFile", "TfrmAllegaCartella"}, {"cmdGuida", "TfrmGuida"}, {"cmdStampa", "TfrmStampaServizi"},
    };
    for (const auto& w : windows) {
        const OpenedWindow opened = OpenedBy(dialogs, [&] { click(QLatin1String(w.button)); });
        ASSERT_GE(opened.count, 1) << w.button;
        EXPECT_EQ(opened.className, QLatin1String(w.window)) << w.button;
        EXPECT_EQ(opened.owner, card.get()) << w.button;
    }
}

} // namespace
