#include "estimates/TfrmPreventivi.h"

#include "checks/CheckDialogs.h"
#include "estimates/TfrmAnteprimaPrev.h"
#include "estimates/TfrmCrea_PDF_Prev.h"
#include "estimates/TfrmExpPreventivi.h"
#include "estimates/TfrmSospesi.h"
#include "estimates/TfrmStampaPrev.h"
#include "estimates/TfrmTrovaPreventivi.h"

using namespace varnholt::documents;

TfrmPreventivi* frmPreventivi = nullptr;

namespace {

template <class T> WindowFactory factory()
{
    return [](QWidget* owner) -> TForm* { return new T(owner); };
}

DocumentTool own(const char* name, const char* caption, const char* hint)
{
    return {QLatin1String(name), QString::fromUtf8(caption), QString::fromUtf8(hint), {}, ToolPass::Nothing, {}};
}

DocumentTool opens(const char* name, const char* caption, const char* hint, WindowFactory w,
                   ToolPass pass = ToolPass::Nothing)
{
    return {QLatin1String(name), QString::fromUtf8(caption), QString::fromUtf8(hint), std::move(w), pass, {}};
}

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
    k.toolbar = {
        {own("cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."),
         own("cmdSalva", "Salva", "Salva o aggiorna il preventivo corrente."),
         opens("cmdTrova", "Trova", "Trova un preventivo in archivio.", factory<TfrmTrovaPreventivi>(), ToolPass::Tag),
         opens("cmdSospese", "Soggetti a IVA",
               "Visualizza il riepilogo dei preventivi emessi per prestazioni soggette a IVA.", factory<TfrmSospesi>())},
        {opens("cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa del preventivo corrente.",
               factory<TfrmAnteprimaPrev>()),
         opens("cmdStampa", "Stampa", "Stampa il preventivo corrente.", factory<TfrmStampaPrev>()),
         opens("cmdPDF", "PDF", "Esporta il preventivo corrente in formato PDF.", factory<TfrmCrea_PDF_Prev>())},
        {own("cmdPrimo", "|<", "Visualizza il primo preventivo in archivio."),
         own("cmdIndietro", "<", "Visualizza il preventivo precedente in archivio."),
         own("cmdAvanti", ">", "Visualizza il preventivo successivo in archivio."),
         own("cmdUltimo", ">|", "Visualizza l'ultimo preventivo in archivio.")},
        {own("cmdNumerazione", "Numerazione", "Imposta il numero iniziale per la numerazione dei preventivi.")},
        {opens("cmdEsporta", "Esporta", "Esporta i preventivi in archivio in un file di Microsoft Excel.",
               factory<TfrmExpPreventivi>())},
        {own("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."),
         own("cmdEsci", "Esci", "Esci da questa schermata di lavoro.")},
    };
    k.vatCheck = [](QWidget* owner, const QString& text) { OpenVatCheck(owner, text); };
    k.taxCodeCheck = [](QWidget* owner, const QString& text) { OpenTaxCodeCheck(owner, text); };
    return k;
}

} // namespace

const DocumentKind& EstimateKind()
{
    static const DocumentKind kind = makeKind();
    return kind;
}

TfrmPreventivi::TfrmPreventivi(QWidget* owner) : TDocumentWindow(EstimateKind(), owner) {}

TfrmPreventivi::~TfrmPreventivi()
{
    if (frmPreventivi == this)
        frmPreventivi = nullptr;
}
