// Drug and analysis archives: the lookup with no filter and with one, the flag list and the export,
// for 1,000, 10,000 and 50,000 drugs and 10,000 analyses; then the peak memory of the program idle,
// after the lookup with no filter and after the export of the 50,000 drugs (each in a new process).
// Every action as BenchSupport.h says.
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmExpAnalisi.h"
#include "analyses/TfrmMutuabili.h"
#include "analyses/TfrmTrovaAnalisi.h"
#include "drugs/DrugRecord.h"
#include "drugs/TfrmDaOrdinare.h"
#include "drugs/TfrmExpFarmaci.h"
#include "drugs/TfrmTrovaFarmaci.h"

#include "BenchSupport.h"

using namespace varnholt;
using namespace bench;

namespace {

const char* const kNames[] = {"Aspirina", "Tachipirina", "Moment", "Brufen", "Augmentin", "Zitromax",
                              "Emocromo", "Glicemia", "Colesterolo", "Transaminasi", "Èmogas", "àcido urico"};

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("compresse sciroppo flacone conservare lontano dal calore città "), room, seed, 23);
}

void writeArchive(const QString& path, const RecordLayout& layout, int count, const QString& nameField,
                  const QString& flagField, const QString& amountField)
{
    writeRecords(path, layout, count, [&](Record& r, int i) {
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        r.Set(nameField, QString::fromUtf8(kNames[i % 12]) + QLatin1Char(' ') + QString::number(i));
        r.Set(flagField, i % 3 == 0 ? QStringLiteral("Sì") : QStringLiteral("No"));
        r.Set(amountField, QStringLiteral("%1,50").arg(i % 1000));
    });
}

// The limits: lookups and flag lists of 10,000 cards 3 times their floor, of 1,000 cards a quarter
// of a frame; exports of 10,000 rows or more 1.3 times theirs.
void limitBySize(Action& a, int count, bool isExport)
{
    if (isExport) {
        a.limit = count >= 10000 ? 1.3 : 0;
    } else if (count == 10000) {
        a.limit = 3;
    } else if (count == 1000) {
        a.limit = 1000.0 / 60 / 4;
        a.limitMs = true;
    }
}

std::vector<Action> drugs(int count)
{
    const QString file = FarmaciFile();
    const std::string s = "." + std::to_string(count);
    std::vector<Action> t = {
        Search<TfrmTrovaFarmaci>("drugs.lookup.nofilter" + s, file),
        Search<TfrmTrovaFarmaci>("drugs.lookup.name" + s, file, {{"txtFarmaco", "aspi"}}),
        ShownList<TfrmDaOrdinare>("drugs.to-order" + s, file),
        Export<TfrmExpFarmaci>("drugs.export" + s, file, "Archivio_Farmaci.xls"),
    };
    limitBySize(t[0], count, false);
    limitBySize(t[2], count, false);
    limitBySize(t[3], count, true);
    return t;
}

void writeDrugs(int count)
{
    writeArchive(FarmaciFile(), SchedaFarmacoLayout(), count, QStringLiteral("Farmaco"), QStringLiteral("DaOrdinare"),
                 QStringLiteral("Prezzo"));
    PrintFile(FarmaciFile(), count);
}

// In a new process over the program folder given: the program started, then nothing, the lookup
// with no filter or the export; prints the peak resident memory in kB.
int memoryRun(const QString& what)
{
    if (what == QLatin1String("list"))
        RunOnce(drugs(0)[0]);
    else if (what == QLatin1String("export"))
        RunOnce(drugs(0)[3]);
    std::printf("peak %ld\n", StatusKb("VmHWM"));
    return 0;
}

long peakOf(const QString& folder, const char* what)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--memory"), folder, QString::fromLatin1(what)});
    long kb = 0;
    if (!p.waitForFinished(300000) || std::sscanf(p.readAllStandardOutput().constData(), "peak %ld", &kb) != 1)
        Fail("no memory figure for", QString::fromLatin1(what));
    return kb;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--memory") == 0) {
        Program program(argc, argv, QString::fromLocal8Bit(argv[2]));
        return memoryRun(QString::fromLatin1(argv[3]));
    }
    Program program(argc, argv);
    QString largest;
    for (const int count : {1000, 10000, 50000}) {
        largest = program.Subfolder(QStringLiteral("drugs-%1").arg(count));
        Program::UseFolder(largest);
        writeDrugs(count);
        MeasureAll(drugs(count));
    }

    Program::UseFolder(program.Subfolder(QStringLiteral("analyses")));
    const int analyses = 10000;
    writeArchive(AnalisiFile(), SchedaAnalisiLayout(), analyses, QStringLiteral("Esame"), QStringLiteral("Mutuabile"),
                 QStringLiteral("Costo"));
    PrintFile(AnalisiFile(), analyses);
    const std::string s = "." + std::to_string(analyses);
    MeasureAll({
        Search<TfrmTrovaAnalisi>("analyses.lookup.nofilter" + s, AnalisiFile()),
        Search<TfrmTrovaAnalisi>("analyses.lookup.laboratory" + s, AnalisiFile(), {{"txtLaboratorio", "lab"}}),
        ShownList<TfrmMutuabili>("analyses.covered" + s, AnalisiFile()),
        Export<TfrmExpAnalisi>("analyses.export" + s, AnalisiFile(), "Analisi_Cliniche.xls", 1.3),
    });

    const long idle = peakOf(largest, "idle"), list = peakOf(largest, "list"), exported = peakOf(largest, "export");
    std::printf("memory drugs.idle peak %.1f MB\n", idle / 1024.0);
    std::printf("memory drugs.lookup.nofilter.50000 peak %.1f MB, %.1f MB over idle\n", list / 1024.0,
                (list - idle) / 1024.0);
    std::printf("memory drugs.export.50000 peak %.1f MB, %.1f MB over idle\n", exported / 1024.0,
                (exported - idle) / 1024.0);
    return 0;
}
