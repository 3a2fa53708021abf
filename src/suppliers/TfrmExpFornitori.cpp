/*
 * Describes the supplier export for the shared export window: the archive and layout to read, the
 * spreadsheet file and sheet names, and one column per exported field. TfrmExpFornitori only hands
 * this description to TExportWindow.
 */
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
    // A function rather than a fixed path, so the program folder is looked up when the path is
    // needed, not when the definition is made.
    s.path = [] { return FornitoriFile(); };
    // Named flags for the fifth ExportColumn argument, so each column below reads as ro or rw.
    const bool rw = true, ro = false;
    // The 22 columns cover 23 of the 30 record fields, because Città joins ComuneRes and ProvRes.
    // Ricontatta and the File and Desc fields are not exported.
    s.columns = {
        ExportColumn("colDitta", "Denominazione Ditta", 250, {"Ditta"}, ro, 250),
        ExportColumn("colTitolare", "Titolare o responsabile", 250, {"Titolare"}, ro, 250),
        ExportColumn("colRecapito", "Recapito preferenziale", 200, {"Recapito"}, ro, 250),
        ExportColumn("colIndirizzoRes", "Indirizzo", 250, {"IndirizzoRes"}, ro, 300),
        ExportColumn("colComuneRes", "Città", 250, {"ComuneRes", "ProvRes"}, rw, 250),
        ExportColumn("colCapRes", "CAP", 100, {"CapRes"}, rw, 150),
        ExportColumn("colPagamento", "Modalità di pagamento", 250, {"Pagamento"}, ro, 250),
        ExportColumn("colTelCasa", "Tel. casa", 200, {"TelCasa"}, ro, 250),
        ExportColumn("colTelUff", "Tel. ufficio", 200, {"TelUff"}, ro, 250),
        ExportColumn("colTelCel", "Tel. cellulare", 200, {"TelCel"}, ro, 250),
        ExportColumn("colFax", "Fax", 200, {"Fax"}, ro, 250),
        ExportColumn("colEmail", "E-mail", 250, {"Email"}, ro, 250),
        ExportColumn("colCodFisc", "Codice fiscale", 150, {"CodFisc"}, ro, 250),
        ExportColumn("colPartitaIva", "Partita IVA", 150, {"PartitaIva"}, rw, 250),
        ExportColumn("colCarta", "Carta di credito n.", 250, {"Carta"}, ro, 300),
        ExportColumn("colScadeCarta", "Scadenza", 160, {"ScadeCarta"}, rw, 150),
        ExportColumn("colIban", "IBAN", 250, {"Iban"}, rw, 300),
        ExportColumn("colArticoli", "Articoli forniti", 300, {"Articoli"}, rw, 300),
        ExportColumn("colOfferte", "Offerte e sconti", 300, {"Offerte"}, rw, 300),
        ExportColumn("colOrdine", "Modalità di ordine merce", 250, {"Ordine"}, ro, 300),
        ExportColumn("colQuestioni", "Questioni in sospeso", 300, {"Questioni"}, rw, 300),
        ExportColumn("colNote", "Note", 350, {"Note"}, rw, 300),
    };
    return s;
}

// Each window gets a fresh definition from FornitoriExportDef.
TfrmExpFornitori::TfrmExpFornitori(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpFornitori"), FornitoriExportDef(), owner)
{
}
