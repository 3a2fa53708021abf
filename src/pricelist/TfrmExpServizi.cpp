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
    auto col = [](const char* name, const char* title, int gridWidth, const char* field, bool editable,
                  const char* fileTitle, int fileWidth) {
        TExportColumn c;
        c.name = QLatin1String(name);
        c.gridTitle = QString::fromUtf8(title);
        c.gridWidth = gridWidth;
        c.fields = QStringList{QLatin1String(field)};
        c.editable = editable;
        c.fileTitle = QString::fromUtf8(fileTitle);
        c.fileWidth = fileWidth;
        return c;
    };
    const bool rw = true, ro = false;
    s.columns = {
        col("colDescrizione", "Descrizione prodotto o servizio", 300, "Descrizione", ro,
            "Descrizione prodotto o servizio", 300),
        col("colPrezzo", "Prezzo", 120, "Prezzo", rw, "Importo", 200),
        col("colTipologia", "Tipologia", 200, "Tipologia", ro, "Tipologia", 250),
        col("colTempi", "Tempi e orari di erogazione", 300, "Tempi", ro, "Tempi e orari di erogazione:", 300),
        col("colSupplementi", "Codice articolo", 200, "Supplementi", ro, "Codice articolo", 200),
        col("colPersonale", "Personale addetto", 300, "Personale", ro, "Personale addetto", 300),
        col("colNote", "Note", 300, "Note", rw, "Note", 300),
        col("colMarca", "Marca e modello", 250, "Marca", ro, "Marca e modello", 250),
        col("colCollocazione", "Collocazione in magazzino", 250, "Collocazione", ro, "Collocazione in magazzino", 250),
        col("colGiacenza", "Giacenza", 180, "Giacenza", ro, "Giacenza", 200),
        col("colCosto", "Costo", 120, "Costo", ro, "Costo", 200),
        col("colValore", "Valore (costo x giacenza)", 180, "Valore", ro, "Valore (costo x giacenza)", 220),
        col("colFornitore", "Fornitore", 250, "Fornitore", ro, "Fornitore", 250),
        col("colOrdine", "Modalità ordine merce", 300, "Ordine", ro, "Modalità ordine merce", 300),
    };
    return s;
}

TfrmExpServizi::TfrmExpServizi(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpServizi"), ServiziExportDef(), owner)
{
}
