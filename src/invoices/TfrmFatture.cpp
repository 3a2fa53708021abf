/*
 * Defines the invoice kind that the shared document window runs on: its caption, tags, save
 * messages and toolbar. makeKind fills the table, InvoiceKind keeps it in a function-local static
 * so every invoice window shares one instance, and the constructor passes it to TDocumentWindow.
 * Opens entries name the window class a button opens, some with a ToolPass value. Own entries
 * carry only a name, caption and hint.
 */
#include "invoices/TfrmFatture.h"

#include "invoices/TfrmAnteprimaFat.h"
#include "invoices/TfrmCrea_PDF_Fat.h"
#include "invoices/TfrmExpFatture.h"
#include "invoices/TfrmImportaPreventivi.h"
#include "invoices/TfrmRiepAnnuale.h"
#include "invoices/TfrmRiepMensile.h"
#include "invoices/TfrmRiepTrimestrale.h"
#include "invoices/TfrmSospese.h"
#include "invoices/TfrmStampaFat.h"
#include "invoices/TfrmTrovaFatture.h"

using namespace varnholt::documents;

TfrmFatture* frmFatture = nullptr;

namespace {

DocumentKind makeKind()
{
    DocumentKind k;
    k.className = QStringLiteral("TfrmFatture");
    k.caption = QStringLiteral(" Varnholt 3.0 - Archivio fatture");
    // ImportEstimate checks for this tag and does nothing for any other.
    k.tag = QStringLiteral("fatture");
    k.articleTagPrefix = QStringLiteral("fat_art_");
    k.numberCaption = QStringLiteral("Fattura n.");
    k.totalCaption = QStringLiteral("TOTALE FATTURA:");
    k.msgCustomer = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
    k.msgNumber = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
    k.msgDate = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
    k.customerPickHint = QStringLiteral("Importa i dati del Paziente dall'archivio anagrafico.");
    // Each inner brace list is one group of buttons. Only the monthly and quarterly summaries get
    // ToolPass::Year; the yearly summary reads the year from this window's lblAnno itself.
    k.toolbar = {
        {Own("cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di una nuova fattura."),
         Own("cmdSalva", "Salva", "Salva o aggiorna la fattura corrente."),
         Opens<TfrmTrovaFatture>("cmdTrova", "Trova", "Trova una fattura in archivio.", ToolPass::Tag),
         Opens<TfrmSospese>("cmdSospese", "Soggette a IVA",
                            "Visualizza il riepilogo delle fatture emesse per prestazioni soggette a IVA.")},
        {Opens<TfrmImportaPreventivi>("cmdImporta", "Importa", "Importa dati da preventivo.", ToolPass::Tag)},
        {Opens<TfrmAnteprimaFat>("cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della fattura corrente."),
         Opens<TfrmStampaFat>("cmdStampa", "Stampa", "Stampa la fattura corrente."),
         Opens<TfrmCrea_PDF_Fat>("cmdPDF", "PDF", "Esporta la fattura corrente in formato PDF.")},
        {Own("cmdPrimo", "|<", "Visualizza la prima fattura in archivio."),
         Own("cmdIndietro", "<", "Visualizza la fattura precedente in archivio."),
         Own("cmdAvanti", ">", "Visualizza la fattura successiva in archivio."),
         Own("cmdUltimo", ">|", "Visualizza l'ultima fattura in archivio.")},
        {Own("cmdNumerazione", "Numerazione", "Imposta il numero iniziale per la numerazione delle fatture.")},
        {Opens<TfrmExpFatture>("cmdEsporta", "Esporta", "Esporta le fatture in archivio in un file di Microsoft Excel.")},
        {Opens<TfrmRiepMensile>("cmdRiepMensile", "Mensile", "Visualizza il riepilogo mensile delle fatture emesse.", ToolPass::Year),
         Opens<TfrmRiepTrimestrale>("cmdRiepTrimestrale", "Trimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse.", ToolPass::Year),
         Opens<TfrmRiepAnnuale>("cmdRiepAnnuale", "Annuale", "Visualizza il riepilogo annuale delle fatture emesse.")},
        {Own("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."),
         Own("cmdEsci", "Esci", "Esci da questa schermata di lavoro.")},
    };
    return k;
}

} // namespace

const DocumentKind& InvoiceKind()
{
    // Built on the first call; the returned reference stays valid for the whole run.
    static const DocumentKind kind = makeKind();
    return kind;
}

TfrmFatture::TfrmFatture(QWidget* owner) : TDocumentWindow(InvoiceKind(), owner) {}

// The global is cleared only if it still names this window, so it is not left pointing at a
// destroyed window and another instance's entry is kept.
TfrmFatture::~TfrmFatture()
{
    if (frmFatture == this)
        frmFatture = nullptr;
}
