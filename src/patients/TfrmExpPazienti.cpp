#include "patients/TfrmExpPazienti.h"

#include "patients/PatientRecord.h"
#include "storage/Text.h"

#include <stdexcept>

TfrmExpPazienti* frmExpPazienti = nullptr;

namespace {

int indexOf(const char* name)
{
    const int i = SchedaPazienteLayout().IndexOf(QLatin1String(name));
    if (i < 0)
        throw std::logic_error(std::string("unknown field: ") + name);
    return i;
}

std::function<QString(const Record&)> fieldOf(const char* name)
{
    const int f = indexOf(name);
    return [f](const Record& r) { return Trim(r.Get(f)); };
}

// Town, one blank, province: with no province the cell ends in the blank.
std::function<QString(const Record&)> townOf(const char* town, const char* province)
{
    const int t = indexOf(town), p = indexOf(province);
    return [t, p](const Record& r) { return Trim(r.Get(t)) + QLatin1Char(' ') + Trim(r.Get(p)); };
}

} // namespace

TExportSpec PazientiExportSpec()
{
    TExportSpec s;
    s.caption = QStringLiteral(" Esporta archivio Pazienti in Microsoft Excel");
    s.fileName = QStringLiteral("Pazienti.xls");
    s.sheetName = QStringLiteral("Riepilogo Pazienti");
    s.helpTitle = QStringLiteral("Esportazione archivio Pazienti in Microsoft Excel.");
    s.layout = &SchedaPazienteLayout();
    s.path = [] { return PazientiFile(); };
    const bool rw = true, ro = false;
    auto col = [](const char* name, const char* title, int gridWidth, std::function<QString(const Record&)> source,
                  bool editable, int fileWidth) {
        TExportColumn c;
        c.name = QLatin1String(name);
        c.gridTitle = QString::fromUtf8(title);
        c.gridWidth = gridWidth;
        c.source = std::move(source);
        c.editable = editable;
        c.fileTitle = c.gridTitle;
        c.fileWidth = fileWidth;
        return c;
    };
    s.columns = {
        col("colCognome", "Cognome Paziente", 200, fieldOf("Cognome"), ro, 250),
        col("colNome", "Nome Paziente", 200, fieldOf("Nome"), ro, 250),
        col("colCodFisc", "Codice fiscale", 150, fieldOf("CodFisc"), ro, 250),
        col("colSesso", "Sesso", 80, fieldOf("Sesso"), rw, 120),
        col("colDataNasc", "Data di nascita", 120, fieldOf("DataNasc"), ro, 200),
        col("colComuneNasc", "Comune di nascita", 250, townOf("ComuneNasc", "ProvNasc"), ro, 250),
        col("colIva", "Partita IVA", 150, fieldOf("Iva"), rw, 250),
        col("colIndirizzo", "Via e numero civico", 250, fieldOf("Indirizzo"), ro, 300),
        col("colCap", "CAP", 100, fieldOf("Cap"), rw, 120),
        col("colComuneRes", "Comune di residenza", 250, townOf("ComuneRes", "ProvRes"), rw, 250),
        col("colTelCasa", "Tel. casa", 200, fieldOf("TelCasa"), ro, 250),
        col("colTelUff", "Tel. ufficio", 200, fieldOf("TelUff"), ro, 250),
        col("colTelCel", "Tel. cellulare", 200, fieldOf("TelCel"), ro, 250),
        col("colFax", "Fax", 200, fieldOf("Fax"), ro, 250),
        col("colRecapito", "Recapito preferenziale", 200, fieldOf("Recapito"), ro, 250),
        col("colEmail", "E-mail", 250, fieldOf("Email"), ro, 250),
        col("colOrari", "Giorni e orari preferiti", 250, fieldOf("Orari"), ro, 300),
        col("colTessera", "Tessera sanitaria n.", 200, fieldOf("Tessera"), ro, 250),
        col("colPagamento", "Modalità di pagamento", 250, fieldOf("Pagamento"), rw, 250),
        col("colNote", "Note", 300, fieldOf("Note"), rw, 300),
        col("colProtesi", "Protesi", 250, fieldOf("Protesi"), rw, 300),
        col("colHandicap", "Handicap psicomotori", 300, fieldOf("Handicap"), rw, 300),
        col("colMalattie", "Malattie infettive", 300, fieldOf("Malattie"), ro, 300),
        col("colAllergie", "Allergie accertate", 300, fieldOf("Allergie"), ro, 300),
        col("colRaccomandazioni", "Raccomandazioni mediche", 300, fieldOf("Raccomandazioni"), rw, 300),
    };
    return s;
}

TfrmExpPazienti::TfrmExpPazienti(QWidget* owner)
    : TExportWindow(QStringLiteral("TfrmExpPazienti"), PazientiExportSpec(), owner)
{
}
