#include "suppliers/TfrmExpFornitori.h"

#include "suppliers/SupplierRecord.h"

TfrmExpFornitori* frmExpFornitori = nullptr;

TExportDef FornitoriExportDef()
{
    TExportDef s;
    s.caption = QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel");
    s.fileName = QStringLiteral("Fornitori.xls");
    s.sheetName = QStringLiteral("Riepilogo Fornitori");
    s.helpTitle = QStringLiteral("Esportazione archivio Fornitori in Microsoft Excel.");
    s.layout = &SchedaFornitoreLayout();
    s.path = [] { return FornitoriFile(); };
    const bool rw = true, ro = false;
    auto col = [](const char* name, const char* title, int gridWidth, QStringList fields, bool editable,
                  int fileWidth) {
        TExportColumn c;
        c.name = QLatin1String(name);
        c.gridTitle = QString::fromUtf8(title);
        c.gridWidth = gridWidth;
        c.fields = std::move(fields);
        c.editable = editable;
        c.fileTitle = c.gridTitle;
        c.fileWidth = fileWidth;
        return c;
    };
    s.columns = {
        col("colDitta", "Denominazione Ditta", 250, {"Ditta"}, ro, 250),
        col("colTitolare", "Titolare o responsabile", 250, {"Titolare"}, ro, 250),
        col("colRecapito", "Recapito preferenziale", 200, {"Recapito"}, ro, 250),
        col("colIndirizzoRes", "Indirizzo", 250, {"IndirizzoRes"}, ro, 300),
        col("colComuneRes", "Città", 250, {"ComuneRes", "ProvRes"}, rw, 250),
        col("colCapRes", "CAP", 100, {"CapRes"}, rw, 150),
        col("colPagamento", "Modalità di pagamento", 250, {"Pagamento"}, ro, 250),
        col("colTelCasa", "Tel. casa", 200, {"TelCasa"}, ro, 250),
        col("colTelUff", "Tel. ufficio", 200, {"TelUff"}, ro, 250),
        col("colTelCel", "Tel. cellulare", 200, {"TelCel"}, ro, 250),
        col("colFax", "Fax", 200, {"Fax"}, ro, 250),
        col("colEmail", "E-mail", 250, {"Email"}, ro, 250),
        col("colCodFisc", "Codice fiscale", 150, {"CodFisc"}, ro, 250),
        col("colPartitaIva", "Partita IVA", 150, {"PartitaIva"}, rw, 250),
        col("colCarta", "Carta di credito n.", 250, {"Carta"}, ro, 300),
        col("colScadeCarta", "Scadenza", 160, {"ScadeCarta"}, rw, 150),
        col("colIban", "IBAN", 250, {"Iban"}, rw, 300),
        col("colArticoli", "Articoli forniti", 300, {"Articoli"}, rw, 300),
        col("colOfferte", "Offerte e sconti", 300, {"Offerte"}, rw, 300),
        col("colOrdine", "Modalità di ordine merce", 250, {"Ordine"}, ro, 300),
        col("colQuestioni", "Questioni in sospeso", 300, {"Questioni"}, rw, 300),
        col("colNote", "Note", 350, {"Note"}, rw, 300),
    };
    return s;
}

TfrmExpFornitori::TfrmExpFornitori(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpFornitori"), FornitoriExportDef(), owner)
{
}
