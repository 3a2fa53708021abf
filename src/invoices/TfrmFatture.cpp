#include "invoices/TfrmFatture.h"

#include "checks/CheckDialogs.h"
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
    k.className = QStringLiteral("TfrmFatture");
    k.caption = QStringLiteral(" Varnholt 3.0 - Archivio fatture");
    k.tag = QStringLiteral("fatture");
    k.articleTagPrefix = QStringLiteral("fat_art_");
    k.numberCaption = QStringLiteral("Fattura n.");
    k.totalCaption = QStringLiteral("TOTALE FATTURA:");
    k.msgCustomer = QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
    k.msgNumber = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
    k.msgDate = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
    k.customerPickHint = QStringLiteral("Importa i dati del Paziente dall'archivio anagrafico.");
    k.toolbar = {
        {own("cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di una nuova fattura."),
         own("cmdSalva", "Salva", "Salva o aggiorna la fattura corrente."),
         opens("cmdTrova", "Trova", "Trova una fattura in archivio.", factory<TfrmTrovaFatture>(), ToolPass::Tag),
         opens("cmdSospese", "Soggette a IVA",
               "Visualizza il riepilogo delle fatture emesse per prestazioni soggette a IVA.", factory<TfrmSospese>())},
        {opens("cmdImporta", "Importa", "Importa dati da preventivo.", factory<TfrmImportaPreventivi>(),
               ToolPass::Tag)},
        {opens("cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della fattura corrente.",
               factory<TfrmAnteprimaFat>()),
         opens("cmdStampa", "Stampa", "Stampa la fattura corrente.", factory<TfrmStampaFat>()),
         opens("cmdPDF", "PDF", "Esporta la fattura corrente in formato PDF.", factory<TfrmCrea_PDF_Fat>())},
        {own("cmdPrimo", "|<", "Visualizza la prima fattura in archivio."),
         own("cmdIndietro", "<", "Visualizza la fattura precedente in archivio."),
         own("cmdAvanti", ">", "Visualizza la fattura successiva in archivio."),
         own("cmdUltimo", ">|", "Visualizza l'ultima fattura in archivio.")},
        {own("cmdNumerazione", "Numerazione", "Imposta il numero iniziale per la numerazione delle fatture.")},
        {opens("cmdEsporta", "Esporta", "Esporta le fatture in archivio in un file di Microsoft Excel.",
               factory<TfrmExpFatture>())},
        {opens("cmdRiepMensile", "Mensile", "Visualizza il riepilogo mensile delle fatture emesse.",
               factory<TfrmRiepMensile>(), ToolPass::Year),
         opens("cmdRiepTrimestrale", "Trimestrale", "Visualizza il riepilogo trimestrale delle fatture emesse.",
               factory<TfrmRiepTrimestrale>(), ToolPass::Year),
         opens("cmdRiepAnnuale", "Annuale", "Visualizza il riepilogo annuale delle fatture emesse.",
               factory<TfrmRiepAnnuale>())},
        {own("cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."),
         own("cmdEsci", "Esci", "Esci da questa schermata di lavoro.")},
    };
    k.vatCheck = [](QWidget* owner, const QString& text) { OpenVatCheck(owner, text); };
    k.taxCodeCheck = [](QWidget* owner, const QString& text) { OpenTaxCodeCheck(owner, text); };
    return k;
}

} // namespace

const DocumentKind& InvoiceKind()
{
    static const DocumentKind kind = makeKind();
    return kind;
}

TfrmFatture::TfrmFatture(QWidget* owner) : TDocumentWindow(InvoiceKind(), owner) {}

TfrmFatture::~TfrmFatture()
{
    if (frmFatture == this)
        frmFatture = nullptr;
}
