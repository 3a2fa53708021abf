/*
 * Describes the export of the clinical-analysis archive as one table: caption, file and sheet
 * names, help title, record layout, file path and columns. The constructor hands that table to
 * TExportWindow, which builds the grid and writes the spreadsheet.
 */
#include "analyses/TfrmExpAnalisi.h"

#include "analyses/AnalysisRecord.h"

TfrmExpAnalisi* frmExpAnalisi = nullptr;

// Builds the table anew on each call. The path is a lambda, so AnalisiFile() is asked each time
// the export reads the archive, not once here.
TExportDef AnalisiExportDef()
{
    TExportDef s;
    s.caption = QStringLiteral(" Esporta archivio Analisi Cliniche in Microsoft Excel");
    s.fileName = QStringLiteral("Analisi_Cliniche.xls");
    s.sheetName = QStringLiteral("Analisi Cliniche");
    s.helpTitle = QStringLiteral("Esportazione archivio Analisi Cliniche in Microsoft Excel.");
    s.layout = &SchedaAnalisiLayout();
    s.path = [] { return AnalisiFile(); };
    const bool rw = true, ro = false;
    // Each column is ExportColumn(object name, title, grid width, stored fields, editable, file
    // width), and rw marks the editable ones. Grid and file widths mostly match, but Preparazione
    // (300, 250) and Mutuabile (100, 120) differ. Costo is the only column wrapped in
    // AmountColumn.
    s.columns = {
        ExportColumn("colLaboratorio", "Laboratorio analisi", 250, {"Laboratorio"}, ro, 250),
        ExportColumn("colDirettore", "Direttore", 250, {"Direttore"}, ro, 250),
        ExportColumn("colCitta", "Città", 250, {"Citta"}, ro, 250),
        ExportColumn("colVia", "Via o Piazza", 250, {"Via"}, rw, 250),
        ExportColumn("colTel", "Telefono", 200, {"Tel"}, rw, 200),
        ExportColumn("colEmail", "E-mail", 250, {"Email"}, ro, 250),
        ExportColumn("colOrario", "Orario al pubblico", 300, {"Orario"}, ro, 300),
        ExportColumn("colRitiro", "Ritiro referti", 250, {"Ritiro"}, ro, 250),
        ExportColumn("colContatto", "Contatto", 250, {"Contatto"}, ro, 250),
        ExportColumn("colEsame", "Nome esame", 250, {"Esame"}, rw, 250),
        ExportColumn("colValori", "Valori normali", 250, {"Valori"}, ro, 250),
        ExportColumn("colUM", "Unità di misura", 250, {"UM"}, ro, 250),
        ExportColumn("colMateriali", "Materiali", 250, {"Materiali"}, ro, 250),
        ExportColumn("colProcedura", "Procedura", 250, {"Procedura"}, rw, 250),
        ExportColumn("colTempi", "Tempi richiesti", 250, {"Tempi"}, ro, 250),
        ExportColumn("colResponsabile", "Responsabile analisi", 250, {"Responsabile"}, ro, 250),
        AmountColumn(ExportColumn("colCosto", "Costo in euro", 200, {"Costo"}, ro, 200)),
        ExportColumn("colPreparazione", "Preparazione", 300, {"Preparazione"}, rw, 250),
        ExportColumn("colControindicazioni", "Controindicazioni", 300, {"Controindicazioni"}, rw, 300),
        ExportColumn("colCollaterali", "Esami collaterali", 300, {"Collaterali"}, rw, 300),
        ExportColumn("colConsigli", "Consigli utili", 300, {"Consigli"}, rw, 300),
        ExportColumn("colAnnotazioni", "Annotazioni", 300, {"Annotazioni"}, rw, 300),
        ExportColumn("colMutuabile", "Mutuabile", 100, {"Mutuabile"}, rw, 120),
    };
    return s;
}

TfrmExpAnalisi::TfrmExpAnalisi(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpAnalisi"), AnalisiExportDef(), owner)
{
}
