// Drug and analysis archives: lookups, flag lists and exports against 50,000 cards each.
// Prints each time over a plain sequential read of its file; the exports as BenchExport.h says
// (grid over the read, file over a flushed write of its size). Times are the best of five runs
// with the archive in the page cache.
//
// Usage: bench_drugs [records]   (default 50000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

#include "platform/Heap.h"
#include "analyses/AnalysisRecord.h"
#include "analyses/TfrmExpAnalisi.h"
#include "analyses/TfrmMutuabili.h"
#include "analyses/TfrmTrovaAnalisi.h"
#include "drugs/DrugRecord.h"
#include "drugs/TfrmDaOrdinare.h"
#include "drugs/TfrmExpFarmaci.h"
#include "drugs/TfrmTrovaFarmaci.h"
#include "framework/ExportWindow.h"
#include "framework/ListWindow.h"
#include "storage/ProgramFolder.h"

#include "BenchExport.h"

using namespace varnholt;

namespace {
using namespace bench;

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

struct Archive {
    const char* title;
    const RecordLayout& layout;
    QString path;
    TListDef lookup;
    TListDef flagList;
    TExportDef exportDef;
    QString filter;   // text of the first filter in the one-filter search
};

void run(const Archive& a, const QString& dir, int runs)
{
    plainRead(a.path, 1 << 20); // into the page cache
    const double readMs = bestOf(runs, [&] { plainRead(a.path, a.layout.Size()); });
    std::printf("\n%s: %.1f MB, plain sequential read %.1f ms\n", a.title, QFile(a.path).size() / 1e6, readMs);

    auto list = [&](const char* what, const TListDef& def, const QStringList& filters) {
        size_t n = 0;
        const double ms = bestOf(runs, [&] { n = ScanList(def, a.path, filters).size(); });
        std::printf("  %-34s %8.1f ms  %6zu lines  ratio %.2f (limit 1.30)\n", what, ms, n, ms / readMs);
    };
    list("lookup, no filter (all, sorted)", a.lookup, QStringList(int(a.lookup.filters.size())));
    QStringList one(int(a.lookup.filters.size()));
    one[0] = a.filter;
    list("lookup, one filter", a.lookup, one);
    list("flag list", a.flagList, QStringList());

    printExport("  export", measureExport(a.exportDef, a.path, a.layout.Size(), dir, runs));
}

} // namespace

int main(int argc, char** argv)
{
    varnholt::KeepFreedMemory(); // as the program does first
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 50000;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    SetProgramFolder(dir.path() + QLatin1Char('/'));
    std::printf("writing %d drug and %d analysis cards...\n", count, count);
    writeArchive(FarmaciFile(), SchedaFarmacoLayout(), count, QStringLiteral("Farmaco"), QStringLiteral("DaOrdinare"),
                 QStringLiteral("Prezzo"));
    writeArchive(AnalisiFile(), SchedaAnalisiLayout(), count, QStringLiteral("Esame"), QStringLiteral("Mutuabile"),
                 QStringLiteral("Costo"));
    const int runs = 5;
    run({"Farmaci.qrv", SchedaFarmacoLayout(), FarmaciFile(), FarmaciLookupDef(), DaOrdinareListDef(),
         FarmaciExportDef(), QStringLiteral("aspi")},
        dir.path(), runs);
    run({"Analisi.qrv", SchedaAnalisiLayout(), AnalisiFile(), AnalisiLookupDef(), MutuabiliListDef(),
         AnalisiExportDef(), QStringLiteral("lab")},
        dir.path(), runs);
    return 0;
}
