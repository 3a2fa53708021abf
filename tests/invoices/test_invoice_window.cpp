// The invoice window: the invoice kind's values on the one document window, its four extra
// buttons, its own numbering and year file, and the issuer block shared with estimates.
#include "DocumentFixture.h"

#include <QApplication>
#include <QDialog>
#include <QToolButton>

#include "storage/IniFile.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace {

// Drives the shared document window in its invoice kind and checks what sets that kind apart. It
// covers the invoice captions and the toolbar order, the ten toolbar buttons that open owned modal
// windows, and the save warnings. It also covers numbering taken from the invoice section and the
// .fat year file, and the issuer block that the estimate window reads back. Each test opens the
// window through the fixture's open(true), clicks controls by object name, and checks the dialogs,
// message boxes and year files the fixture records. The pasted-amount check and the 1024x768 width
// check run on both kinds.
class InvoiceWindowTest : public DocumentFixture {};

TEST_F(InvoiceWindowTest, CarriesTheInvoiceTextsAndToolbarInOrder)
{
    TDocumentWindow* w = open(true);
    EXPECT_EQ(text(w, QStringLiteral("titNumFatt")), QStringLiteral("Fattura n."));
    EXPECT_EQ(text(w, QStringLiteral("titTotFattura")), QStringLiteral("TOTALE FATTURA:"));
    QStringList order;
    for (QToolButton* b : Ctl<QWidget>(w, QStringLiteral("panToolbar"))->findChildren<QToolButton*>())
        order << b->objectName();
    // The list keeps the buttons in the toolbar's child order, so a reordered toolbar fails here
    // as well as a missing or extra button.
    EXPECT_EQ(order, (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdImporta", "cmdAnteprima",
                                  "cmdStampa", "cmdPDF", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo",
                                  "cmdNumerazione", "cmdEsporta", "cmdRiepMensile", "cmdRiepTrimestrale",
                                  "cmdRiepAnnuale", "cmdGuida", "cmdEsci"}));
}

// Each toolbar window is created owned by the invoice window and shown modally, with what it needs.
TEST_F(InvoiceWindowTest, ToolbarButtonsOpenTheInvoiceWindows)
{
    TDocumentWindow* w = open(true);
    // memory is the expected text of the dialog's lblMemory label: nullptr skips that check, while
    // an empty string requires the label to be empty, as for TfrmSospese.
    const struct { const char* button; const char* window; const char* memory; } table[] = {
        {"cmdTrova", "TfrmTrovaFatture", "fatture"},
        {"cmdSospese", "TfrmSospese", ""},
        {"cmdImporta", "TfrmImportaPreventivi", "fatture"},
        {"cmdAnteprima", "TfrmAnteprimaFat", nullptr},
        {"cmdStampa", "TfrmStampaFat", nullptr},
        {"cmdPDF", "TfrmCrea_PDF_Fat", nullptr},
        {"cmdEsporta", "TfrmExpFatture", nullptr},
        {"cmdRiepMensile", "TfrmRiepMensile", nullptr},
        {"cmdRiepTrimestrale", "TfrmRiepTrimestrale", nullptr},
        {"cmdRiepAnnuale", "TfrmRiepAnnuale", nullptr},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.button);
        // Cleared on each row so that modalClasses holds only the window this button opened.
        dialogs.clear();
        QString memory;
        QWidget* owner = nullptr;
        // The handler answers the next modal dialog, recording its parent and its lblMemory text
        // while the dialog is still open.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            owner = d->parentWidget();
            memory = TextOf(d, QStringLiteral("lblMemory"));
            // Returning mrCancel closes each window without acting on it, so every row starts from
            // the same invoice window.
            return int(mrCancel);
        });
        Click(Ctl<QWidget>(w, QLatin1String(row.button)));
        EXPECT_EQ(dialogs.modalClasses, QStringList{QLatin1String(row.window)});
        // The parent must be the invoice window itself, not some other top-level window.
        EXPECT_EQ(owner, w);
        if (row.memory) {
            EXPECT_EQ(memory, QLatin1String(row.memory));
        }
    }
    // None of the ten openings may show a message box.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(InvoiceWindowTest, SaveMessagesSpeakOfTheInvoice)
{
    TDocumentWindow* w = open(true);
    // A new card is started first, so each warning below comes from a card with exactly one
    // required field empty.
    Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
    set(w, QStringLiteral("txtCliente"), QString());
    dialogs.clear();
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
    // The client is checked first; each later save refills the field just reported and empties the
    // next one, proving the order client, number, date.
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o "
                                                 "la ragione sociale del cliente."));
    set(w, QStringLiteral("txtCliente"), QStringLiteral("Alfa Servizi srl"));
    set(w, QStringLiteral("txtNumFatt"), QString());
    dialogs.clear();
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura."));
    set(w, QStringLiteral("txtNumFatt"), QStringLiteral("1"));
    set(w, QStringLiteral("txtData"), QString());
    dialogs.clear();
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura."));
    // Passes if 2025.fat is absent or empty: none of the three refused saves wrote a record.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2025.fat"))) && !readFile(QStringLiteral("2025.fat")).isEmpty());
}

// Invoices are numbered from "Numerazione Fatture" and the ".fat" file only.
TEST_F(InvoiceWindowTest, NumberingIsTheInvoicesOwn)
{
    // The two sections get different starts, so a number drawn from the estimate settings or from
    // the three .pre records would not match.
    writeFile(QStringLiteral("Varnholt.ini"),
              QStringLiteral("[Numerazione Fatture]\r\nInizio=10\r\nIndicazione Anno Solare=No\r\n"
                             "[Numerazione Preventivi]\r\nInizio=500\r\nIndicazione Anno Solare=No\r\n")
                  .toUtf8());
    writeYear(QStringLiteral("2025.pre"), {DocRecord({}), DocRecord({}), DocRecord({})});
    writeYear(QStringLiteral("2025.fat"), {DocRecord({})});
    TDocumentWindow* w = open(true);
    Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
    // 11 matches Inizio 10 plus the single record in 2025.fat; the estimate start of 500 and its
    // three records play no part.
    EXPECT_EQ(text(w, QStringLiteral("txtNumFatt")), QStringLiteral("11"));
    EXPECT_EQ(text(w, QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
}

TEST_F(InvoiceWindowTest, SavedInvoiceGoesToTheInvoiceYearFile)
{
    TDocumentWindow* w = open(true);
    Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
    set(w, QStringLiteral("txtCliente"), QStringLiteral("Alfa Servizi srl"));
    set(w, QStringLiteral("txtData"), QStringLiteral("15/06/2025")); // the register's year
    dialogs.clear();
    // No number is typed: the save keeps the one that cmdNuovo proposed.
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
    const QByteArray fat = readFile(QStringLiteral("2025.fat"));
    // The file is exactly one record long, so the save appended a single record and nothing more.
    ASSERT_EQ(fat.size(), kRecordSize);
    EXPECT_EQ(DocField(fat, 1, QStringLiteral("Cliente")), QStringLiteral("Alfa Servizi srl"));
    EXPECT_EQ(DocField(fat, 1, QStringLiteral("NumFatt")), QStringLiteral("1"));
    // Saving an invoice must not create the estimates' year file.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2025.pre"))));
}

// One paste case: the field that receives the text, the text, the expected warning, and the
// control that must hold focus afterwards.
struct PastedCase {
    const char* field;   // where the text is pasted, over what it holds
    const char* text;
    const char* message;
    const char* focus;
};

// A pasted text passes the key filter: numbers beyond a double, or amounts that would print with
// an exponent or not fit their ten characters, are refused by the save of either kind with a
// warning naming the field, and nothing is written. Once corrected, the same card is saved.
TEST_F(InvoiceWindowTest, PastedNumbersThatGiveNoStorableAmountAreRefused)
{
    // Three warnings are shared by several cases: an unreadable rate, a tax total too large to
    // store, and a first line whose amount is too large. The line warning puts focus on the line's
    // quantity, whichever field was pasted.
    const char* const rateNaN = "Attenzione: l'aliquota IVA non è un numero valido.\n\r\n\r"
                                "Correggere il valore indicato e ripetere il salvataggio.";
    const char* const taxTooLarge = "Attenzione: il totale dell'imposta è troppo grande per essere archiviato.\n\r\n\r"
                                    "Correggere l'aliquota IVA e ripetere il salvataggio.";
    const char* const lineTooLarge = "Attenzione: l'importo della riga 1 è troppo grande per essere archiviato.\n\r\n\r"
                                     "Correggere la quantità o il prezzo e ripetere il salvataggio.";
    const PastedCase cases[] = {
        {"txtPercIva", "9E999", rateNaN, "txtPercIva"},
        {"txtPercIva", "inf", rateNaN, "txtPercIva"},
        {"txtPercIva", "nan", rateNaN, "txtPercIva"},
        {"txtPercIva", "1E308", taxTooLarge, "txtPercIva"},
        {"txtPercIva", "12345678901234567", taxTooLarge, "txtPercIva"}, // its first ten digits
        {"txtPrezzo01", "1E308", lineTooLarge, "txtQuant01"},
        {"txtPrezzo01", "12345678901234567", lineTooLarge, "txtQuant01"},
        {"txtPercSconto01", "-1E300", lineTooLarge, "txtQuant01"},
        {"txtPrezzo01", "9E999",
         "Attenzione: il prezzo della riga 1 non è un numero valido.\n\r\n\r"
         "Correggere il valore indicato e ripetere il salvataggio.", "txtPrezzo01"},
        {"txtQuant01", "1E309",
         "Attenzione: la quantità della riga 1 non è un numero valido.\n\r\n\r"
         "Correggere il valore indicato e ripetere il salvataggio.", "txtQuant01"},
    };
    // The same cases run on the invoice kind, then on the estimate kind, each checking its own
    // year file.
    for (bool invoice : {true, false}) {
        const QString file = invoice ? QStringLiteral("2025.fat") : QStringLiteral("2025.pre");
        TDocumentWindow* w = open(invoice);
        for (const PastedCase& c : cases) {
            SCOPED_TRACE(std::string(invoice ? "invoice, " : "estimate, ") + c.field + " " + c.text);
            // Every case starts from a new valid card (rate 22, one unit at 24), so only the
            // pasted field is wrong.
            Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
            set(w, QStringLiteral("txtCliente"), QStringLiteral("Alfa srl"));
            set(w, QStringLiteral("txtData"), QStringLiteral("15/06/2025")); // the register's year
            set(w, QStringLiteral("txtPercIva"), QStringLiteral("22"));
            set(w, QStringLiteral("txtQuant01"), QStringLiteral("1"));
            set(w, QStringLiteral("txtPrezzo01"), QStringLiteral("24"));
            // selectAll then insert replaces the whole field in one step, as a paste over a
            // selection does, instead of typing key by key.
            auto* pasted = Ctl<QLineEdit>(w, QLatin1String(c.field));
            pasted->selectAll();
            pasted->insert(QLatin1String(c.text));
            dialogs.clear();
            Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
            // Exactly one message, so a refused save raises no second box.
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
            EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
            EXPECT_EQ(QApplication::focusWidget(), Ctl<QWidget>(w, QLatin1String(c.focus)));
            // All five totals still read 0,00 after the refusal, so no partial or overflowing
            // figure is left on the card.
            for (const char* total : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
                EXPECT_EQ(text(w, QLatin1String(total)), QStringLiteral("0,00"));
            // An empty read means the year file is missing or empty; any byte would mean a record
            // was written.
            EXPECT_TRUE(readFile(file).isEmpty());
            // The position label stays empty, matching the fact that nothing was stored.
            EXPECT_EQ(text(w, QStringLiteral("lblPosizione")), QString());
        }
        // The card is still there: with the pasted text corrected it is saved.
        set(w, QStringLiteral("txtQuant01"), QStringLiteral("1"));
        // The last case left only txtQuant01 wrong, and each case refilled the other fields, so
        // resetting it makes the card valid again.
        dialogs.clear();
        Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
        const QByteArray bytes = readFile(file);
        ASSERT_EQ(bytes.size(), kRecordSize);
        EXPECT_EQ(DocField(bytes, 1, QStringLiteral("Cliente")), QStringLiteral("Alfa srl"));
        // The tax is 22% of 1 × 24 = 5,28, and the invoice total is 24 + 5,28 = 29,28.
        EXPECT_EQ(DocField(bytes, 1, QStringLiteral("TotImposta")), QStringLiteral("5,28"));
        EXPECT_EQ(DocField(bytes, 1, QStringLiteral("TotFattura")), QStringLiteral("29,28"));
        w->hide();
    }
}

// Closing the invoice window writes the issuer block that the estimate window shows next.
TEST_F(InvoiceWindowTest, IssuerBlockIsSharedWithEstimates)
{
    // The issuer name is typed on the invoice window and read back on the estimate window.
    TDocumentWindow* inv = open(true);
    set(inv, QStringLiteral("txtDitta"), QStringLiteral("Studio Medico Nuovo"));
    inv->close();
    // Process runs the pending events, so the close, which writes the issuer block, has finished
    // before the estimate window opens.
    Process();
    TDocumentWindow* est = open(false);
    EXPECT_EQ(text(est, QStringLiteral("txtDitta")), QStringLiteral("Studio Medico Nuovo"));
    est->close();
    Process();
}

} // namespace

namespace {

// On the smallest screen the program supports the window fills 1024x768: every tool of both kinds
// keeps the width its caption needs, and the white panel fits.
TEST_F(InvoiceWindowTest, BothToolbarsShowEveryCaptionWholeAt1024x768)
{
    for (bool invoice : {false, true}) {
        SCOPED_TRACE(invoice ? "invoice" : "estimate");
        TDocumentWindow* w = open(invoice);
        w->setGeometry(0, 0, 1024, 768);
        // Process lets the layout settle at the new size before any geometry is read.
        Process();
        auto* container = Ctl<QWidget>(w, QStringLiteral("panContainer"));
        // geometry().right() is the last pixel column, so 1023 is the screen's right edge.
        EXPECT_LE(container->geometry().right(), 1023);
        // A button narrower than its sizeHint would clip its caption; the object name in the
        // failure output identifies the button.
        for (QToolButton* b : Ctl<QWidget>(w, QStringLiteral("panToolbar"))->findChildren<QToolButton*>())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        w->hide();
    }
}

} // namespace
