/*
 * Opens the print window for the clinical analyses sheet. design starts from PatientSheetDesign
 * for TPatientSheet::Analysis and replaces the caption, the title, both explanatory text blocks
 * and the action label, with preview turned off. The constructor hands that design and the window
 * name to TPrintSheetWindow.
 */
#include "patients/TfrmStampaDentale.h"

TfrmStampaDentale* frmStampaDentale = nullptr;

namespace {
TPrintSheetDesign design()
{
    TPrintSheetDesign d = PatientSheetDesign(TPatientSheet::Analysis);
    d.caption = QStringLiteral(" Stampa analisi cliniche");
    d.title = QStringLiteral("Stampa analisi cliniche");
    d.about = {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare su carta le analisi cliniche"),
               QStringLiteral("con i dati immessi nei campi di testo.")};
    d.howTo = {QStringLiteral("Premere il pulsante Stampa per"), QStringLiteral("dare avvio alla stampa su carta"),
               QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")};
    d.actionText = QStringLiteral("Stampa");
    d.preview = false;
    return d;
}
} // namespace

TfrmStampaDentale::TfrmStampaDentale(QWidget* owner) : TPrintSheetWindow(QStringLiteral("TfrmStampaDentale"), design(), owner) {}
