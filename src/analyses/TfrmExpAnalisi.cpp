#include "analyses/TfrmExpAnalisi.h"

#include "analyses/AnalysisRecord.h"

TfrmExpAnalisi* frmExpAnalisi = nullptr;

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
    auto col = [](const char* name, const char* title, int gridWidth, const char* field, bool editable,
                  int fileWidth) {
        TExportColumn c;
        c.name = QLatin1String(name);
        c.gridTitle = QString::fromUtf8(title);
        c.gridWidth = gridWidth;
        c.fields = QStringList{QLatin1String(field)};
        c.editable = editable;
        c.fileTitle = c.gridTitle;
        c.fileWidth = fileWidth;
        return c;
    };
    s.columns = {
        col("colLaboratorio", "Laboratorio analisi", 250, "Laboratorio", ro, 250),
        col("colDirettore", "Direttore", 250, "Direttore", ro, 250),
        col("colCitta", "Città", 250, "Citta", ro, 250),
        col("colVia", "Via o Piazza", 250, "Via", rw, 250),
        col("colTel", "Telefono", 200, "Tel", rw, 200),
        col("colEmail", "E-mail", 250, "Email", ro, 250),
        col("colOrario", "Orario al pubblico", 300, "Orario", ro, 300),
        col("colRitiro", "Ritiro referti", 250, "Ritiro", ro, 250),
        col("colContatto", "Contatto", 250, "Contatto", ro, 250),
        col("colEsame", "Nome esame", 250, "Esame", rw, 250),
        col("colValori", "Valori normali", 250, "Valori", ro, 250),
        col("colUM", "Unità di misura", 250, "UM", ro, 250),
        col("colMateriali", "Materiali", 250, "Materiali", ro, 250),
        col("colProcedura", "Procedura", 250, "Procedura", rw, 250),
        col("colTempi", "Tempi richiesti", 250, "Tempi", ro, 250),
        col("colResponsabile", "Responsabile analisi", 250, "Responsabile", ro, 250),
        col("colCosto", "Costo in euro", 200, "Costo", ro, 200),
        col("colPreparazione", "Preparazione", 300, "Preparazione", rw, 250),
        col("colControindicazioni", "Controindicazioni", 300, "Controindicazioni", rw, 300),
        col("colCollaterali", "Esami collaterali", 300, "Collaterali", rw, 300),
        col("colConsigli", "Consigli utili", 300, "Consigli", rw, 300),
        col("colAnnotazioni", "Annotazioni", 300, "Annotazioni", rw, 300),
        col("colMutuabile", "Mutuabile", 100, "Mutuabile", rw, 120),
    };
    return s;
}

TfrmExpAnalisi::TfrmExpAnalisi(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpAnalisi"), AnalisiExportDef(), owner)
{
}
