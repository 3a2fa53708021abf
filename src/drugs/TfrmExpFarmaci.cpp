/*
 * Describes the drug archive's export: the drug file read with the drug layout, and twenty-five
 * columns in grid and sheet order. Each column copies one stored field, except the Minsan column,
 * which copies two joined by a text. TfrmExpFarmaci hands this table to TExportWindow, and it is
 * the table that FillExportGrid and WriteExportFile read.
 */
#include "drugs/TfrmExpFarmaci.h"

#include "framework/ListWindow.h"
#include "drugs/DrugRecord.h"

TfrmExpFarmaci* frmExpFarmaci = nullptr;

TExportDef FarmaciExportDef()
{
    TExportDef s;
    s.caption = QStringLiteral(" Esporta Archivio Farmaci in Microsoft Excel");
    s.fileName = QStringLiteral("Archivio_Farmaci.xls");
    s.sheetName = QStringLiteral("Archivio Farmaci");
    s.helpTitle = QStringLiteral("Esportazione Archivio Farmaci in Microsoft Excel.");
    s.layout = &SchedaFarmacoLayout();
    s.path = [] { return FarmaciFile(); };
    // Named values for the editable argument: ro cells stay read-only in the grid, while rw cells
    // can be edited there, and an edit is written to the sheet in place of the stored bytes.
    const bool rw = true, ro = false;
    // Arguments in order: control name, grid title, grid width, fields, editable, sheet width. No
    // sheet title is given, so it falls back to the grid title.
    TExportColumn minsan = ExportColumn("colCodMin", "Codice Minsan", 250, {}, ro, 250);
    // The class has no column of its own: it follows the Minsan code.
    minsan.fields = QStringList{QStringLiteral("CodMin"), QStringLiteral("Classe")};
    // Written between the two fields of the cell, each taken as StoredField::Trimmed returns it;
    // CodMin "012345" and Classe "A" give "012345 - Classe: A".
    minsan.joiner = QStringLiteral(" - Classe: ");
    // This order is the column order of grid and sheet, after the row-number column the grid puts
    // first. Every column here has a sheet title, so all of them are written.
    s.columns = {
        ExportColumn("colFarmaco", "Nome farmaco", 250, {"Farmaco"}, ro, 250),
        ExportColumn("colProduttore", "Produttore", 250, {"Produttore"}, ro, 250),
        ExportColumn("colPrincipio", "Principio attivo", 250, {"Principio"}, ro, 250),
        ExportColumn("colComposizione", "Composizione", 250, {"Composizione"}, rw, 250),
        ExportColumn("colCategoria", "Categoria", 250, {"Categoria"}, rw, 250),
        ExportColumn("colTipoRic", "Tipo ricetta", 250, {"TipoRic"}, ro, 250),
        minsan,
        ExportColumn("colNotaAifa", "Nota AIFA", 180, {"NotaAifa"}, ro, 200),
        ExportColumn("colAtc", "ATC", 180, {"Atc"}, ro, 200),
        ExportColumn("colForma", "Forma farmaceutica", 250, {"Forma"}, rw, 250),
        ExportColumn("colRegime", "Regime S.S.N.", 250, {"Regime"}, ro, 250),
        ExportColumn("colDurata", "Durata trattamento", 250, {"Durata"}, ro, 250),
        ExportColumn("colPeriodo", "Periodo validità", 250, {"Periodo"}, ro, 250),
        ExportColumn("colDosaggioBam", "Dosaggio bambini", 250, {"DosaggioBam"}, rw, 250),
        ExportColumn("colDosaggioAdu", "Dosaggio adulti", 250, {"DosaggioAdu"}, ro, 250),
        ExportColumn("colDosaggioAnz", "Dosaggio anziani", 250, {"DosaggioAnz"}, ro, 250),
        ExportColumn("colConservazione", "Conservazione", 250, {"Conservazione"}, ro, 250),
        ExportColumn("colConfezione", "Confezione", 250, {"Confezione"}, rw, 250),
        AmountColumn(ExportColumn("colPrezzo", "Prezzo in euro", 200, {"Prezzo"}, rw, 200)),
        ExportColumn("colIndicazioni", "Indicazioni", 300, {"Indicazioni"}, rw, 300),
        ExportColumn("colControindicazioni", "Controindicazioni", 300, {"Controindicazioni"}, rw, 300),
        ExportColumn("colInterazioni", "Interazioni", 300, {"Interazioni"}, ro, 300),
        ExportColumn("colAvvertenze", "Avvertenze speciali", 300, {"Avvertenze"}, rw, 300),
        ExportColumn("colAnnotazioni", "Annotazioni", 300, {"Annotazioni"}, rw, 300),
        ExportColumn("colDaOrdinare", "Da ordinare", 100, {"DaOrdinare"}, rw, 120),
    };
    return s;
}

TfrmExpFarmaci::TfrmExpFarmaci(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpFarmaci"), FarmaciExportDef(), owner)
{
}
