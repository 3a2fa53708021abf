// The invoice window: the invoice kind's values on the one document window, its four extra
// buttons, its own numbering and year file, and the issuer block shared with estimates.
#include "DocumentFixture.h"

#include <QDialog>
#include <QToolButton>

#include "storage/IniFile.h"

using namespace varnholt;

using namespace varnholt::documents;

namespace {

class InvoiceWindowTest : public DocumentFixture {};

TEST_F(InvoiceWindowTest, CarriesTheInvoiceTextsAndToolbarInOrder)
{
    TDocumentWindow* w = open(true);
    EXPECT_EQ(text(w, QStringLiteral("titNumFatt")), QStringLiteral("Fattura n."));
    EXPECT_EQ(text(w, QStringLiteral("titTotFattura")), QStringLiteral("TOTALE FATTURA:"));
    QStringList order;
    for (QToolButton* b : Ctl<QWidget>(w, QStringLiteral("panToolbar"))->findChildren<QToolButton*>())
        order << b->objectName();
    EXPECT_EQ(order, (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdImporta", "cmdAnteprima",
                                  "cmdStampa", "cmdPDF", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo",
                                  "cmdNumerazione", "cmdEsporta", "cmdRiepMensile", "cmdRiepTrimestrale",
                                  "cmdRiepAnnuale", "cmdGuida", "cmdEsci"}));
}

// Each toolbar window is created owned by the invoice window and shown modally, with what it needs.
TEST_F(InvoiceWindowTest, ToolbarButtonsOpenTheInvoiceWindows)
{
    TDocumentWindow* w = open(true);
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
        dialogs.clear();
        QString memory;
        QWidget* owner = nullptr;
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            owner = d->parentWidget();
            memory = ControlText(d, QStringLiteral("lblMemory"));
            return int(mrCancel);
        });
        Click(Ctl<QWidget>(w, QLatin1String(row.button)));
        EXPECT_EQ(dialogs.modalClasses, QStringList{QLatin1String(row.window)});
        EXPECT_EQ(owner, w);
        if (row.memory)
            EXPECT_EQ(memory, QLatin1String(row.memory));
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(InvoiceWindowTest, SaveMessagesSpeakOfTheInvoice)
{
    TDocumentWindow* w = open(true);
    Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
    set(w, QStringLiteral("txtCliente"), QString());
    dialogs.clear();
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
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
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2025.fat"))) && !readFile(QStringLiteral("2025.fat")).isEmpty());
}

// Invoices are numbered from "Numerazione Fatture" and the ".fat" file only.
TEST_F(InvoiceWindowTest, NumberingIsTheInvoicesOwn)
{
    writeFile(QStringLiteral("Varnholt.ini"),
              QStringLiteral("[Numerazione Fatture]\r\nInizio=10\r\nIndicazione Anno Solare=No\r\n"
                             "[Numerazione Preventivi]\r\nInizio=500\r\nIndicazione Anno Solare=No\r\n")
                  .toUtf8());
    writeYear(QStringLiteral("2025.pre"), {DocRecord({}), DocRecord({}), DocRecord({})});
    writeYear(QStringLiteral("2025.fat"), {DocRecord({})});
    TDocumentWindow* w = open(true);
    Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
    EXPECT_EQ(text(w, QStringLiteral("txtNumFatt")), QStringLiteral("11"));
    EXPECT_EQ(text(w, QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
}

TEST_F(InvoiceWindowTest, SavedInvoiceGoesToTheInvoiceYearFile)
{
    TDocumentWindow* w = open(true);
    Click(Ctl<QWidget>(w, QStringLiteral("cmdNuovo")));
    set(w, QStringLiteral("txtCliente"), QStringLiteral("Alfa Servizi srl"));
    dialogs.clear();
    Click(Ctl<QWidget>(w, QStringLiteral("cmdSalva")));
    const QByteArray fat = readFile(QStringLiteral("2025.fat"));
    ASSERT_EQ(fat.size(), kRecordSize);
    EXPECT_EQ(DocField(fat, 1, QStringLiteral("Cliente")), QStringLiteral("Alfa Servizi srl"));
    EXPECT_EQ(DocField(fat, 1, QStringLiteral("NumFatt")), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("2025.pre"))));
}

// Closing the invoice window writes the issuer block that the estimate window shows next.
TEST_F(InvoiceWindowTest, IssuerBlockIsSharedWithEstimates)
{
    TDocumentWindow* inv = open(true);
    set(inv, QStringLiteral("txtDitta"), QStringLiteral("Studio Medico Nuovo"));
    inv->close();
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
        Process();
        auto* container = Ctl<QWidget>(w, QStringLiteral("panContainer"));
        EXPECT_LE(container->geometry().right(), 1023);
        for (QToolButton* b : Ctl<QWidget>(w, QStringLiteral("panToolbar"))->findChildren<QToolButton*>())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        w->hide();
    }
}

} // namespace
