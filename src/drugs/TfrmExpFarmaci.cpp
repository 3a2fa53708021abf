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
    TExportColumn minsan = col("colCodMin", "Codice Minsan", 250, "CodMin", ro, 250);
    minsan.fields.clear();
    // The class has no column of its own: it follows the Minsan code.
    minsan.source = [](const Record& r) {
        return FieldText(r, QStringLiteral("CodMin")) + QStringLiteral(" - Classe: ") +
               FieldText(r, QStringLiteral("Classe"));
    };
    s.columns = {
        col("colFarmaco", "Nome farmaco", 250, "Farmaco", ro, 250),
        col("colProduttore", "Produttore", 250, "Produttore", ro, 250),
        col("colPrincipio", "Principio attivo", 250, "Principio", ro, 250),
        col("colComposizione", "Composizione", 250, "Composizione", rw, 250),
        col("colCategoria", "Categoria", 250, "Categoria", rw, 250),
        col("colTipoRic", "Tipo ricetta", 250, "TipoRic", ro, 250),
        minsan,
        col("colNotaAifa", "Nota AIFA", 180, "NotaAifa", ro, 200),
        col("colAtc", "ATC", 180, "Atc", ro, 200),
        col("colForma", "Forma farmaceutica", 250, "Forma", rw, 250),
        col("colRegime", "Regime S.S.N.", 250, "Regime", ro, 250),
        col("colDurata", "Durata trattamento", 250, "Durata", ro, 250),
        col("colPeriodo", "Periodo validità", 250, "Periodo", ro, 250),
        col("colDosaggioBam", "Dosaggio bambini", 250, "DosaggioBam", rw, 250),
        col("colDosaggioAdu", "Dosaggio adulti", 250, "DosaggioAdu", ro, 250),
        col("colDosaggioAnz", "Dosaggio anziani", 250, "DosaggioAnz", ro, 250),
        col("colConservazione", "Conservazione", 250, "Conservazione", ro, 250),
        col("colConfezione", "Confezione", 250, "Confezione", rw, 250),
        col("colPrezzo", "Prezzo in euro", 200, "Prezzo", rw, 200),
        col("colIndicazioni", "Indicazioni", 300, "Indicazioni", rw, 300),
        col("colControindicazioni", "Controindicazioni", 300, "Controindicazioni", rw, 300),
        col("colInterazioni", "Interazioni", 300, "Interazioni", ro, 300),
        col("colAvvertenze", "Avvertenze speciali", 300, "Avvertenze", rw, 300),
        col("colAnnotazioni", "Annotazioni", 300, "Annotazioni", rw, 300),
        col("colDaOrdinare", "Da ordinare", 100, "DaOrdinare", rw, 120),
    };
    return s;
}

TfrmExpFarmaci::TfrmExpFarmaci(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpFarmaci"), FarmaciExportDef(), owner)
{
}
