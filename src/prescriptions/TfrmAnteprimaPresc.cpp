/*
 * Creates the preview window of the prescription. It takes the shared prescription sheet design,
 * adds the window's caption, title, help texts and button text, and sets the preview flag.
 */
#include "prescriptions/TfrmAnteprimaPresc.h"

TfrmAnteprimaPresc* frmAnteprimaPresc = nullptr;

namespace {
// Copies the shared design, so the build, fill and source callbacks stay those of
// PrescriptionSheetDesign.
TPrintSheetDesign design()
{
    TPrintSheetDesign d = PrescriptionSheetDesign();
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

TfrmAnteprimaPresc::TfrmAnteprimaPresc(QWidget* owner)
    : TPrintSheetWindow(QStringLiteral("TfrmAnteprimaPresc"), design(), owner)
{
}
