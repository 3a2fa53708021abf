/*
 * Describes the price-list export for the generic export window: target file and sheet name, help
 * text, the card layout and the price-list path, and one column per exported field. Fourteen of
 * the 21 card fields are exported; Sottoscorta and the File and Desc fields are left out.
 */
#include "pricelist/TfrmExpServizi.h"

#include "pricelist/PriceListRecord.h"

TfrmExpServizi* frmExpServizi = nullptr;

TExportDef ServiziExportDef()
{
    TExportDef s;
    s.caption = QStringLiteral(" Esporta tariffario prodotti e servizi in Microsoft Excel");
    s.fileName = QStringLiteral("Magazzino.xls");
    s.sheetName = QStringLiteral("Tariffario Prodotti e Servizi");
    s.helpTitle = QStringLiteral("Esportazione tariffario prodotti e servizi in Microsoft Excel.");
    s.layout = &SchedaArticoloLayout();
    s.path = [] { return MagazzinoFile(); };
    // Named flags for the argument after each column's field list: Prezzo and Note get rw, every
    // other column gets ro.
    const bool rw = true, ro = false;
    // Prezzo, Costo and Valore are wrapped by AmountColumn. The Supplementi field is exported
    // under the heading "Codice articolo". Columns keep the card's field order.
    s.columns = {
        ExportColumn("colDescrizione", "Descrizione prodotto o servizio", 300, {"Descrizione"}, ro, 300),
        AmountColumn(ExportColumn("colPrezzo", "Prezzo", 120, {"Prezzo"}, rw, 200, "Importo")),
        ExportColumn("colTipologia", "Tipologia", 200, {"Tipologia"}, ro, 250),
        ExportColumn("colTempi", "Tempi e orari di erogazione", 300, {"Tempi"}, ro, 300, "Tempi e orari di erogazione:"),
        ExportColumn("colSupplementi", "Codice articolo", 200, {"Supplementi"}, ro, 200),
        ExportColumn("colPersonale", "Personale addetto", 300, {"Personale"}, ro, 300),
        ExportColumn("colNote", "Note", 300, {"Note"}, rw, 300),
        ExportColumn("colMarca", "Marca e modello", 250, {"Marca"}, ro, 250),
        ExportColumn("colCollocazione", "Collocazione in magazzino", 250, {"Collocazione"}, ro, 250),
        ExportColumn("colGiacenza", "Giacenza", 180, {"Giacenza"}, ro, 200),
        AmountColumn(ExportColumn("colCosto", "Costo", 120, {"Costo"}, ro, 200)),
        AmountColumn(ExportColumn("colValore", "Valore (costo x giacenza)", 180, {"Valore"}, ro, 220)),
        ExportColumn("colFornitore", "Fornitore", 250, {"Fornitore"}, ro, 250),
        ExportColumn("colOrdine", "Modalità ordine merce", 300, {"Ordine"}, ro, 300),
    };
    return s;
}

TfrmExpServizi::TfrmExpServizi(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpServizi"), ServiziExportDef(), owner)
{
}
