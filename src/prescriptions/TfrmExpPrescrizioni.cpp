/*
 * Describes the prescription export and opens it as a window. PrescrizioniExportDef lists the grid
 * and file columns, each tied to a record field of SchedaPrescrizioneLayout. The constructor hands
 * that description to TExportWindow, then points the path at the year file of the window that
 * opened it.
 */
#include "prescriptions/TfrmExpPrescrizioni.h"

#include "prescriptions/PrescriptionRecord.h"

TfrmExpPrescrizioni* frmExpPrescrizioni = nullptr;

TExportDef PrescrizioniExportDef()
{
    TExportDef s;
    s.caption = QStringLiteral(" Esporta Archivio Prescrizioni in Microsoft Excel");
    s.fileName = QStringLiteral("Archivio_Prescrizioni.xls");
    s.sheetName = QStringLiteral("Archivio Prescrizioni");
    s.helpTitle = QStringLiteral("Esportazione Archivio Prescrizioni in Microsoft Excel.");
    s.layout = &SchedaPrescrizioneLayout();
    // With no owner, this default finds the start-up prescription window. The constructor replaces
    // it when the export runs as a window.
    s.path = [] { return PrescrizioniFile(); };
    // Named flags keep the editable column of the table readable.
    const bool rw = true, ro = false;
    // Per field: record field, column title, grid width, whether the grid cell can be edited, and
    // file width. Each column is named "col" plus the field, for example colNumFatt.
    const struct { const char* field; const char* title; int grid; bool editable; int file; } table[] = {
        {"NumFatt", "Prescrizione n.", 200, ro, 200},
        {"Data", "Data emissione", 150, ro, 180},
        {"Luogo", "Luogo", 250, ro, 250},
        {"Medico", "Cognome e nome Medico", 250, rw, 250},
        {"CodFiscMed", "Codice fiscale Medico", 200, rw, 250},
        {"Tipologia", "Tipologia prescrizione", 300, ro, 300},
        {"Priorita", "Priorità", 250, ro, 250},
        {"Quesito", "Quesito diagnostico", 300, ro, 300},
        {"Paziente", "Cognome e nome Paziente", 250, ro, 250},
        {"Sesso", "Sesso", 100, rw, 100},
        {"DataNasc", "Data di nascita", 180, ro, 180},
        {"CodFisc", "Codice fiscale", 200, ro, 200},
        {"Recapito", "Recapito preferenziale", 250, ro, 250},
        {"Tessera", "Tessera sanitaria n.", 250, rw, 250},
        {"Asl", "ASL di provenienza", 250, ro, 250},
        {"Indirizzo", "Indirizzo di residenza", 300, ro, 300},
        {"Esenzione", "Esenzione", 250, ro, 250},
    };
    for (const auto& t : table)
        s.columns.push_back(ExportColumn(QStringLiteral("col") + QLatin1String(t.field), QString::fromUtf8(t.title),
                                         t.grid, {QLatin1String(t.field)}, t.editable, t.file));
    // Adds one column per prescription row, colPresc01 to colPresc07, each reading its own Presc
    // field. This makes 24 columns with the 17 above. The quantity, note and attachment fields are
    // not exported.
    for (int k = 1; k <= PrescrizioniRows; ++k)
        s.columns.push_back(ExportColumn(varnholt::RowField(QStringLiteral("colPresc"), k),
                                         QStringLiteral("Prescrizione %1").arg(k), 300,
                                         {varnholt::RowField(QStringLiteral("Presc"), k)}, k != 5, 300));
    return s;
}

// PrescrizioniExportDef() runs before the base class is constructed, while parentWidget() is only
// valid once the window exists. That is why the path is replaced inside the constructor body.
TfrmExpPrescrizioni::TfrmExpPrescrizioni(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpPrescrizioni"), PrescrizioniExportDef(), owner)
{
    // The year file of the prescription window that opened this window.
    m_def.path = [this] { return PrescrizioniFile(parentWidget()); };
}
