/*
 * Sets up the print dialog for the current prescription. It takes the shared prescription sheet
 * design, overrides its caption, title, help texts and action button, turns preview off, and hands
 * the result to the generic print-sheet window under this window's name.
 */
#include "prescriptions/TfrmStampaPresc.h"

TfrmStampaPresc* frmStampaPresc = nullptr;

namespace {
TPrintSheetDesign design()
{
    // Starting from the shared prescription sheet means only the texts and the preview flag differ
    // from the other prescription sheets.
    TPrintSheetDesign d = PrescriptionSheetDesign();
    d.caption = QStringLiteral(" Stampa prescrizione");
    d.title = QStringLiteral("Stampa prescrizione");
    d.about = {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
               QStringLiteral("con i dati immessi dall'utente.")};
    d.howTo = {QStringLiteral("Premere il pulsante Stampa per"), QStringLiteral("dare avvio alla stampa oppure"),
               QStringLiteral("premere Annulla per annullare"), QStringLiteral("l'operazione.")};
    d.actionText = QStringLiteral("Stampa");
    d.preview = false;
    return d;
}
} // namespace

TfrmStampaPresc::TfrmStampaPresc(QWidget* owner) : TPrintSheetWindow(QStringLiteral("TfrmStampaPresc"), design(), owner) {}
