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
    s.path = [] { return PazientiFile(); };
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
        col("colCognome", "Cognome Paziente", 200, {"Cognome"}, ro, 250),
        col("colNome", "Nome Paziente", 200, {"Nome"}, ro, 250),
        col("colCodFisc", "Codice fiscale", 150, {"CodFisc"}, ro, 250),
        col("colSesso", "Sesso", 80, {"Sesso"}, rw, 120),
        col("colDataNasc", "Data di nascita", 120, {"DataNasc"}, ro, 200),
        col("colComuneNasc", "Comune di nascita", 250, {"ComuneNasc", "ProvNasc"}, ro, 250),
        col("colIva", "Partita IVA", 150, {"Iva"}, rw, 250),
        col("colIndirizzo", "Via e numero civico", 250, {"Indirizzo"}, ro, 300),
        col("colCap", "CAP", 100, {"Cap"}, rw, 120),
        col("colComuneRes", "Comune di residenza", 250, {"ComuneRes", "ProvRes"}, rw, 250),
        col("colTelCasa", "Tel. casa", 200, {"TelCasa"}, ro, 250),
        col("colTelUff", "Tel. ufficio", 200, {"TelUff"}, ro, 250),
        col("colTelCel", "Tel. cellulare", 200, {"TelCel"}, ro, 250),
        col("colFax", "Fax", 200, {"Fax"}, ro, 250),
        col("colRecapito", "Recapito preferenziale", 200, {"Recapito"}, ro, 250),
        col("colEmail", "E-mail", 250, {"Email"}, ro, 250),
        col("colOrari", "Giorni e orari preferiti", 250, {"Orari"}, ro, 300),
        col("colTessera", "Tessera sanitaria n.", 200, {"Tessera"}, ro, 250),
        col("colPagamento", "Modalità di pagamento", 250, {"Pagamento"}, rw, 250),
        col("colNote", "Note", 300, {"Note"}, rw, 300),
        col("colProtesi", "Protesi", 250, {"Protesi"}, rw, 300),
        col("colHandicap", "Handicap psicomotori", 300, {"Handicap"}, rw, 300),
        col("colMalattie", "Malattie infettive", 300, {"Malattie"}, ro, 300),
        col("colAllergie", "Allergie accertate", 300, {"Allergie"}, ro, 300),
        col("colRaccomandazioni", "Raccomandazioni mediche", 300, {"Raccomandazioni"}, rw, 300),
    };
    return s;
}

TfrmExpPazienti::TfrmExpPazienti(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpPazienti"), PazientiExportDef(), owner)
{
}
