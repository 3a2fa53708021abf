/*
 * Builds the field list of the patient card record and serves it as one shared layout, together
 * with the archive path. Fields go in a fixed order: the 29 personal fields, then the therapy,
 * service and analysis columns, then the medical history, then the attachment paths and
 * descriptions, 538 in all. Each repeated column is written from row 1 to its last row before the
 * next column starts, so moving any push shifts every field after it.
 */
#include "patients/PatientRecord.h"

#include "storage/ProgramFolder.h"

#include <vector>

using namespace varnholt;

namespace {

// Appends one field per row, named by RowField from the column and the row counted from 1; a row
// count of 0 appends nothing.
void addColumn(std::vector<FieldDef>& fields, const char* column, int room, int rows)
{
    for (int row = 1; row <= rows; ++row)
        fields.push_back({RowField(QLatin1String(column), row), room, 1});
}

std::vector<FieldDef> schedaPazienteFields()
{
    std::vector<FieldDef> f;
    const struct { const char* name; int room; } personal[] = {
        {"Cognome", 50}, {"Nome", 50}, {"CodFisc", 16}, {"Sesso", 1}, {"DataNasc", 10},
        {"ComuneNasc", 50}, {"ProvNasc", 2}, {"Iva", 11}, {"Indirizzo", 50}, {"Cap", 5},
        {"ComuneRes", 50}, {"ProvRes", 2}, {"TelCasa", 30}, {"TelUff", 30}, {"TelCel", 30},
        {"Fax", 30}, {"Recapito", 30}, {"Email", 50}, {"Orari", 250}, {"Iban", 27},
        {"Intestatario", 50}, {"Professione", 50}, {"Carta", 50}, {"ScadeCarta", 30},
        {"Pagamento", 120}, {"Medico", 50}, {"Tessera", 50}, {"Note", 250}, {"Privacy", 50},
    };
    for (const auto& p : personal)
        f.push_back({QLatin1String(p.name), p.room, 1});

    addColumn(f, "InizioTerap", 10, PazientiTherapyRows);
    addColumn(f, "FineTerap", 10, PazientiTherapyRows);
    addColumn(f, "Terapia", 250, PazientiTherapyRows);
    addColumn(f, "Costo", 12, PazientiTherapyRows);
    addColumn(f, "DataPrest", 10, PazientiServiceRows);
    addColumn(f, "OraPrest", 5, PazientiServiceRows);
    addColumn(f, "TipoPrest", 250, PazientiServiceRows);
    addColumn(f, "ImpPrest", 12, PazientiServiceRows);
    addColumn(f, "Dente", 250, PazientiAnalysisRows);

    const char* history[] = {"Disfunzioni", "Protesi", "Handicap", "Interventi", "Vaccinazioni",
                             "Malattie", "Patologie", "Terapie", "Farmaci", "Allergie",
                             "Raccomandazioni"};
    f.push_back({QStringLiteral("Peso"), 20, 1});
    f.push_back({QStringLiteral("Altezza"), 20, 1});
    f.push_back({QStringLiteral("Gruppo"), 20, 1});
    f.push_back({QStringLiteral("Asl"), 30, 1});
    for (const char* name : history)
        f.push_back({QLatin1String(name), 250, 1});

    addColumn(f, "File", 250, PazientiAttachments);
    addColumn(f, "Desc", 250, PazientiAttachments);
    return f;
}

} // namespace

const RecordLayout& SchedaPazienteLayout()
{
    // A function-local static, so the list is built on the first call only and every caller shares
    // the same layout.
    static const RecordLayout layout(FieldKind::ShortString, schedaPazienteFields());
    return layout;
}

QString PazientiFile()
{
    // The file name is appended directly to ProgramFolder(); no separator is added here.
    return ProgramFolder() + QStringLiteral("Pazienti.qrv");
}
