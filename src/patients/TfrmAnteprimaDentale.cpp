/*
 * Preview window for the analysis sheet. It takes the analysis patient-sheet design, replaces its
 * captions, explanatory lines and action text with preview wording, turns preview on, and hands
 * the result to the shared print-sheet window.
 */
#include "patients/TfrmAnteprimaDentale.h"

// Null until a caller assigns it.
TfrmAnteprimaDentale* frmAnteprimaDentale = nullptr;

namespace {
TPrintSheetDesign design()
{
    TPrintSheetDesign d = PatientSheetDesign(TPatientSheet::Analysis);
    d.caption = QStringLiteral(" Anteprima di stampa");
    d.title = QStringLiteral("Anteprima di stampa");
    d.about = {QStringLiteral("Questa operazione consente di"), QStringLiteral("visualizzare in anteprima i dati che"),
               QStringLiteral("appariranno in stampa.")};
    d.howTo = {QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare il documento"),
               QStringLiteral("sullo schermo prima di eseguire"), QStringLiteral("la stampa su carta.")};
    d.actionText = QStringLiteral("Mostra anteprima");
    d.preview = true;
    return d;
}
} // namespace

TfrmAnteprimaDentale::TfrmAnteprimaDentale(QWidget* owner) : TPrintSheetWindow(QStringLiteral("TfrmAnteprimaDentale"), design(), owner) {}
