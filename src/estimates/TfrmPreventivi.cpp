/*
 * Defines the estimate document kind once and builds the estimate window over it. The kind holds
 * captions, the messages for missing data, the tag, the article tag prefix, and a toolbar in six
 * groups. Each toolbar button either runs one of the window's own actions (Own) or opens another
 * estimate window (Opens). The destructor clears the global pointer so code that reads
 * frmPreventivi, such as the year window's register, finds null rather than a destroyed window.
 */
#include "estimates/TfrmPreventivi.h"

#include "estimates/TfrmAnteprimaPrev.h"
#include "estimates/TfrmCrea_PDF_Prev.h"
#include "estimates/TfrmExpPreventivi.h"
#include "estimates/TfrmSospesi.h"
#include "estimates/TfrmStampaPrev.h"
#include "estimates/TfrmTrovaPreventivi.h"

using namespace varnholt::documents;

TfrmPreventivi* frmPreventivi = nullptr;

namespace {

DocumentKind makeKind()
{
    DocumentKind k;
    k.className = QStringLiteral("TfrmPreventivi");
    k.caption = QStringLiteral(" Varnholt 3.0 - Archivio preventivi");
    k.tag = QStringLiteral("preventivi");
    k.articleTagPrefix = QStringLiteral("pre_art_");
    k.numberCaption = QStringLiteral("Preventivo n.");
    k.totalCaption = QStringLiteral("TOTALE PREVENTIVO:");
    k.msgCustomer = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.");
    k.msgNumber = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
    k.msgDate = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
    k.customerPickHint = QStringLiteral("Importa i dati dall'archivio anagrafico dei Pazienti.");
    // Six groups: editing, output, browsing, numbering, export, and help with exit. Only the Trova
    // button is given ToolPass::Tag.
    k.toolbar = {
        {Own("cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."),
         Own("cmdSalva", "Salva", "Salva o aggiorna il preventivo corrente."),
         Opens<TfrmTrovaPreventivi>("cmdTrova", "Trova", "Trova un preventivo in archivio.", ToolPass::Tag),
         Opens<TfrmSospesi>("cmdSospese", "Soggetti a IVA",
                            "Visualizza il riepilogo dei preventivi emessi per prestazioni soggette a IVA.")},
        {Opens<TfrmAnteprimaPrev>("cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa del preventivo corrente."),
         Opens<TfrmStampaPrev>("cmdStampa", "Stampa", "Stampa il preventivo corrente."),
         Opens<TfrmCrea_PDF_Prev>("cmdPDF", "PDF", "Esporta il preventivo corrente in formato PDF.")},
        {Own("cmdPrimo", "|<", "Visualizza il primo preventivo in archivio."),
         Own("cmdIndietro", "<", "Visualizza il preventivo precedente in archivio."),
         Own("cmdAvanti", ">", "Visualizza il preventivo successivo in archivio."),
         Own("cmdUltimo", ">|", "Visualizza l'ultimo preventivo in archivio.")},
        {Own("cmdNumerazione", "Numerazione", "Imposta il numero iniziale per la numerazione dei preventivi.")},
        {Opens<TfrmExpPreventivi>("cmdEsporta", "Esporta", "Esporta i preventivi in archivio in un file di Microsoft Excel.")},
        {Own("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."),
         Own("cmdEsci", "Esci", "Esci da questa schermata di lavoro.")},
    };
    return k;
}

} // namespace

const DocumentKind& EstimateKind()
{
    // Made on the first call; later calls return the same object, so the reference stays valid for
    // the rest of the run.
    static const DocumentKind kind = makeKind();
    return kind;
}

TfrmPreventivi::TfrmPreventivi(QWidget* owner) : TDocumentWindow(EstimateKind(), owner) {}

TfrmPreventivi::~TfrmPreventivi()
{
    // Cleared only when the global still points at this window, since another one may have been
    // assigned to it in the meantime.
    if (frmPreventivi == this)
        frmPreventivi = nullptr;
}
