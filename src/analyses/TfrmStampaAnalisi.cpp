/*
 * Defines the printed sheet of the analysis card: the card to read, a title, and one row per card
 * field with its label. TCardSheetWindow does the reading and printing.
 */
#include "analyses/TfrmStampaAnalisi.h"

TfrmStampaAnalisi* frmStampaAnalisi = nullptr;

TCardSheetDef StampaAnalisiDef()
{
    TCardSheetDef d;
    d.card = QStringLiteral("frmAnalisi");
    d.title = QStringLiteral("SCHEDA ANALISI CLINICA");
    // Each pair is the card control's object name and its printed label. Labels go through
    // fromUtf8 because some carry accented letters; names are plain ASCII.
    const char* const rows[][2] = {
        {"txtLaboratorio", "Laboratorio analisi:"}, {"txtDirettore", "Direttore:"},
        {"txtCitta", "Città:"},                     {"txtVia", "Via / Piazza:"},
        {"txtTel", "Telefono:"},                    {"txtEmail", "E-mail:"},
        {"txtOrario", "Orario al pubblico:"},       {"txtRitiro", "Ritiro referti:"},
        {"txtContatto", "Contatto:"},               {"txtEsame", "Nome esame:"},
        {"txtValori", "Valori normali:"},           {"txtUM", "Unità di misura:"},
        {"txtMateriali", "Materiali:"},             {"txtProcedura", "Procedura:"},
        {"txtTempi", "Tempi richiesti:"},           {"txtResponsabile", "Responsabile analisi:"},
        {"txtCosto", "Costo in euro:"},             {"txtPreparazione", "Preparazione:"},
        {"txtControindicazioni", "Controindicazioni:"}, {"txtCollaterali", "Esami collaterali:"},
        {"txtConsigli", "Consigli utili:"},         {"txtAnnotazioni", "Annotazioni:"},
    };
    for (const auto& r : rows)
        d.rows.push_back({QLatin1String(r[0]), QString::fromUtf8(r[1]), QString()});
    // Mutuabile comes last and is the only row with a third entry, the check box chkMutuabile;
    // every other row leaves that entry empty.
    d.rows.push_back({QStringLiteral("txtMutuabile"), QStringLiteral("Mutuabile:"), QStringLiteral("chkMutuabile")});
    return d;
}

TfrmStampaAnalisi::TfrmStampaAnalisi(QWidget* owner)
    : TCardSheetWindow(QStringLiteral("TfrmStampaAnalisi"), StampaAnalisiDef(), owner)
{
}
