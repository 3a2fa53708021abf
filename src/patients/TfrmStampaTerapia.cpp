/*
 * Opens the print window for the therapy history sheet. design takes PatientSheetDesign for
 * TPatientSheet::Therapy, sets its caption, title, explanatory lines and Stampa action, and turns
 * preview off. The constructor passes it with the window name to TPrintSheetWindow.
 */
#include "patients/TfrmStampaTerapia.h"

TfrmStampaTerapia* frmStampaTerapia = nullptr;

namespace {
TPrintSheetDesign design()
{
    TPrintSheetDesign d = PatientSheetDesign(TPatientSheet::Therapy);
    d.caption = QStringLiteral(" Stampa storico terapie");
    d.title = QStringLiteral("Stampa storico terapie");
    d.about = {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare su carta lo storico delle"),
               QStringLiteral("terapie con i dati immessi nei campi.")};
    d.howTo = {QStringLiteral("Premere il pulsante Stampa per"), QStringLiteral("dare avvio alla stampa su carta"),
               QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")};
    d.actionText = QStringLiteral("Stampa");
    d.preview = false;
    return d;
}
} // namespace

TfrmStampaTerapia::TfrmStampaTerapia(QWidget* owner) : TPrintSheetWindow(QStringLiteral("TfrmStampaTerapia"), design(), owner) {}
