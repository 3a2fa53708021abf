/*
 * Describes the export of the patient archive to a spreadsheet. PazientiExportDef fills a
 * TExportDef with the file and sheet names, the patient record layout, a function that yields the
 * archive path, and the exported columns. The window constructor passes that description to the
 * shared export window. Each call builds a fresh description.
 */
#include "patients/TfrmExpPazienti.h"

#include "patients/PatientRecord.h"

TfrmExpPazienti* frmExpPazienti = nullptr;

TExportDef PazientiExportDef()
{
    TExportDef s;
    s.caption = QStringLiteral(" Esporta archivio Pazienti in Microsoft Excel");
    s.fileName = QStringLiteral("Pazienti.xls");
    s.sheetName = QStringLiteral("Riepilogo Pazienti");
    s.helpTitle = QStringLiteral("Esportazione archivio Pazienti in Microsoft Excel.");
    s.layout = &SchedaPazienteLayout();
    // A function rather than a fixed string, so the path is computed from ProgramFolder() whenever
    // the export asks for it.
    s.path = [] { return PazientiFile(); };
    // Named forms of true and false for the fifth ExportColumn argument, so each row reads as a
    // word rather than a bare flag.
    const bool rw = true, ro = false;
    // Each column gives its control name, header, width, the record fields it draws on, the flag
    // above and a second number; two columns draw on two fields each: a town with its province,
    // for birth and for residence.
    s.columns = {
        ExportColumn("colCognome", "Cognome Paziente", 200, {"Cognome"}, ro, 250),
        ExportColumn("colNome", "Nome Paziente", 200, {"Nome"}, ro, 250),
        ExportColumn("colCodFisc", "Codice fiscale", 150, {"CodFisc"}, ro, 250),
        ExportColumn("colSesso", "Sesso", 80, {"Sesso"}, rw, 120),
        ExportColumn("colDataNasc", "Data di nascita", 120, {"DataNasc"}, ro, 200),
        ExportColumn("colComuneNasc", "Comune di nascita", 250, {"ComuneNasc", "ProvNasc"}, ro, 250),
        ExportColumn("colIva", "Partita IVA", 150, {"Iva"}, rw, 250),
        ExportColumn("colIndirizzo", "Via e numero civico", 250, {"Indirizzo"}, ro, 300),
        ExportColumn("colCap", "CAP", 100, {"Cap"}, rw, 120),
        ExportColumn("colComuneRes", "Comune di residenza", 250, {"ComuneRes", "ProvRes"}, rw, 250),
        ExportColumn("colTelCasa", "Tel. casa", 200, {"TelCasa"}, ro, 250),
        ExportColumn("colTelUff", "Tel. ufficio", 200, {"TelUff"}, ro, 250),
        ExportColumn("colTelCel", "Tel. cellulare", 200, {"TelCel"}, ro, 250),
        ExportColumn("colFax", "Fax", 200, {"Fax"}, ro, 250),
        ExportColumn("colRecapito", "Recapito preferenziale", 200, {"Recapito"}, ro, 250),
        ExportColumn("colEmail", "E-mail", 250, {"Email"}, ro, 250),
        ExportColumn("colOrari", "Giorni e orari preferiti", 250, {"Orari"}, ro, 300),
        ExportColumn("colTessera", "Tessera sanitaria n.", 200, {"Tessera"}, ro, 250),
        ExportColumn("colPagamento", "Modalità di pagamento", 250, {"Pagamento"}, rw, 250),
        ExportColumn("colNote", "Note", 300, {"Note"}, rw, 300),
        ExportColumn("colProtesi", "Protesi", 250, {"Protesi"}, rw, 300),
        ExportColumn("colHandicap", "Handicap psicomotori", 300, {"Handicap"}, rw, 300),
        ExportColumn("colMalattie", "Malattie infettive", 300, {"Malattie"}, ro, 300),
        ExportColumn("colAllergie", "Allergie accertate", 300, {"Allergie"}, ro, 300),
        ExportColumn("colRaccomandazioni", "Raccomandazioni mediche", 300, {"Raccomandazioni"}, rw, 300),
    };
    return s;
}

TfrmExpPazienti::TfrmExpPazienti(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpPazienti"), PazientiExportDef(), owner)
{
}
