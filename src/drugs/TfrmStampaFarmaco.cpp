/*
 * Describes the printed drug sheet: a title and twenty-five rows, each naming a drug card control
 * (the field name with "txt" before it) and its caption, in the card's order. TfrmStampaFarmaco
 * hands this table to TCardSheetWindow.
 */
#include "drugs/TfrmStampaFarmaco.h"

TfrmStampaFarmaco* frmStampaFarmaco = nullptr;

TCardSheetDef StampaFarmacoDef()
{
    TCardSheetDef d;
    d.card = QStringLiteral("frmFarmaci");
    d.title = QStringLiteral("SCHEDA FARMACO");
    // The DaOrdinare flag has no row here, and the price caption reads "Prezzo in euro:" where the
    // card has "Prezzo: €".
    const char* const rows[][2] = {
        {"txtFarmaco", "Nome farmaco:"},           {"txtProduttore", "Produttore:"},
        {"txtPrincipio", "Principio attivo:"},     {"txtComposizione", "Composizione:"},
        {"txtCategoria", "Categoria:"},            {"txtTipoRic", "Tipo ricetta:"},
        {"txtCodMin", "Codice Minsan:"},           {"txtClasse", "Classe:"},
        {"txtNotaAifa", "Nota AIFA:"},             {"txtAtc", "ATC:"},
        {"txtForma", "Forma farmaceutica:"},       {"txtRegime", "Regime S.S.N."},
        {"txtDurata", "Durata trattamento:"},      {"txtPeriodo", "Periodo validità:"},
        {"txtDosaggioBam", "Dosaggio bambini:"},   {"txtDosaggioAdu", "Dosaggio adulti:"},
        {"txtDosaggioAnz", "Dosaggio anziani:"},   {"txtConservazione", "Conservazione:"},
        {"txtConfezione", "Confezione:"},          {"txtPrezzo", "Prezzo in euro:"},
        {"txtIndicazioni", "Indicazioni:"},        {"txtControindicazioni", "Controindicazioni:"},
        {"txtInterazioni", "Interazioni:"},        {"txtAvvertenze", "Avvertenze speciali:"},
        {"txtAnnotazioni", "Annotazioni:"},
    };
    // Captions are decoded as UTF-8 for their accented letters; the third member of each row is
    // left as an empty QString.
    for (const auto& r : rows)
        d.rows.push_back({QLatin1String(r[0]), QString::fromUtf8(r[1]), QString()});
    return d;
}

TfrmStampaFarmaco::TfrmStampaFarmaco(QWidget* owner)
    : TCardSheetWindow(QStringLiteral("TfrmStampaFarmaco"), StampaFarmacoDef(), owner)
{
}
