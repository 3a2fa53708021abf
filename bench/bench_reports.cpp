// Report search (the patient), emergency list and export over a year of 20,000 reports (about
// 550 MB of "<yyyy>.ref"). Every action as BenchSupport.h says.
//
// Usage: bench_reports [records]   (default 20000)
#include "reports/ReportRecord.h"
#include "reports/TfrmExpReferti.h"
#include "reports/TfrmRefertiEmergenze.h"
#include "reports/TfrmTrovaReferti.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace bench;

namespace {

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("ecografia addome controllo visita esame referto terapia "), room, seed, 17);
}

void writeYear(const QString& path, int count)
{
    const RecordLayout& layout = SchedaRefertoLayout();
    // Every field is filled with long text first, then the fields below overwrite their share of
    // it.
    writeRecords(path, layout, count, [&](Record& r, int i) {
        // Every text as full as a well-written report.
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        // Numbers start at 1, e.g. i = 0 gives "1/2024".
        r.Set(QStringLiteral("NumFatt"), QStringLiteral("%1/2024").arg(i + 1));
        r.Set(QStringLiteral("Data"), QStringLiteral("03/05/2024"));
        // Ignoring case, "rossi mario 1" begins the names for i = 1, 10–19, 100–199, 1,000–1,999
        // and 10,000–19,999, which is 11,111 of 20,000 reports.
        r.Set(QStringLiteral("Paziente"), QStringLiteral("Rossi Mario %1").arg(i));
        r.Set(QStringLiteral("CodFisc"), QStringLiteral("RSSMRA70A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.Set(QStringLiteral("Importo"), QStringLiteral("120,00"));
        // Every tenth report (i % 10 == 0) is an emergency, 2,000 of 20,000.
        r.Set(QStringLiteral("Emergenza"), FlagText(i % 10 == 0));
    });
}

} // namespace

int main(int argc, char** argv)
{
    Program program(argc, argv);
    // Text that is not a number gives 0 from atoi, which std::max raises to 1; with no argument
    // 20,000 reports are written.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    // The year in the file name matches the dates written and the register opened below.
    const QString year = program.Folder() + QStringLiteral("/2024.ref");
    writeYear(year, count);
    PrintFile(year, count);
    OpenRegister("frmReferti", year, QStringLiteral("2024"));
    const std::string n = "." + std::to_string(count);
    // The export gets its limit of 1.3 times the floor only from 10,000 reports up.
    MeasureAll({
        Search<TfrmTrovaReferti>("reports.search.patient" + n, year, {{"txtPaziente", "rossi mario 1"}}),
        ShownList<TfrmRefertiEmergenze>("reports.emergencies" + n, year),
        Export<TfrmExpReferti>("reports.export" + n, year, "Referti.xls", count >= 10000 ? 1.3 : 0),
    });
    return 0;
}
