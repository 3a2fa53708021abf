/*
 * Gives the fixed record layout of one medical report as a single NUL-string RecordLayout, shared
 * by the report card, the lists and the export.
 */
#include "reports/ReportRecord.h"

using namespace varnholt;

const RecordLayout& SchedaRefertoLayout()
{
    // Built once on first call and kept for the program's lifetime, so the references and pointers
    // handed out stay valid. The rooms add up to 27,264; with one extra byte for each of the 35
    // fields, that is 27,299, kSchedaRefertoSize. Field names are the control names without their
    // prefix, which CreateScheme relies on when binding.
    static const RecordLayout layout(FieldKind::NulString, {
        {QStringLiteral("StudioMedico"), 250},
        {QStringLiteral("IntRigo02"), 250},
        {QStringLiteral("IntRigo03"), 250},
        {QStringLiteral("IntRigo04"), 250},
        {QStringLiteral("NumFatt"), 30},
        {QStringLiteral("Data"), 10},
        {QStringLiteral("Luogo"), 50},
        {QStringLiteral("OraInizio"), 5},
        {QStringLiteral("OraFine"), 5},
        {QStringLiteral("EstremiRic"), 120},
        {QStringLiteral("MedicoRic"), 50},
        {QStringLiteral("Tipologia"), 120},
        {QStringLiteral("Importo"), 15},
        {QStringLiteral("Paziente"), 50},
        {QStringLiteral("Sesso"), 1},
        {QStringLiteral("DataNasc"), 10},
        {QStringLiteral("CodFisc"), 16},
        {QStringLiteral("Recapito"), 30},
        {QStringLiteral("Tessera"), 50},
        {QStringLiteral("Asl"), 30},
        {QStringLiteral("Pagamento"), 120},
        {QStringLiteral("MedicoRef"), 50},
        {QStringLiteral("Sintomi"), kRefertoLongText},
        {QStringLiteral("Referto"), kRefertoLongText},
        {QStringLiteral("Esami"), kRefertoLongText},
        {QStringLiteral("Interventi"), kRefertoLongText},
        {QStringLiteral("Farmaci"), kRefertoLongText},
        {QStringLiteral("Diagnosi"), kRefertoLongText},
        {QStringLiteral("Emergenza"), 2},
        {QStringLiteral("File01"), 250},
        {QStringLiteral("File02"), 250},
        {QStringLiteral("File03"), 250},
        {QStringLiteral("Desc01"), 250},
        {QStringLiteral("Desc02"), 250},
        {QStringLiteral("Desc03"), 250},
    });
    return layout;
}
