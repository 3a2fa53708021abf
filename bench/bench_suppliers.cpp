// Supplier and price-list lists against 50,000 cards each: the two lookups, the suppliers to call
// back, the items to reorder and the two exports. Prints each one's time over a plain sequential
// read of its file; the exports as BenchExport.h says (grid over the read, file over a flushed write).
// Times are the best of five runs with the files in the page cache.
//
// Usage: bench_suppliers [records]   (default 50000)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/Heap.h"
#include "framework/ExportWindow.h"
#include "framework/ListWindow.h"
#include "pricelist/PriceListRecord.h"
#include "pricelist/TfrmExpServizi.h"
#include "pricelist/TfrmSottoscorta.h"
#include "pricelist/TfrmTrovaServizi.h"
#include "storage/ProgramFolder.h"
#include "suppliers/SupplierRecord.h"
#include "suppliers/TfrmExpFornitori.h"
#include "suppliers/TfrmRicontattaFor.h"
#include "suppliers/TfrmTrovaFornitori.h"

#include "BenchExport.h"

using namespace varnholt;

namespace {
using namespace bench;

QString filler(int room, int seed)
{
    return fillText(QStringLiteral("garze cerotti consegna lunedì sconto listino ordine fattura "), room, seed, 13);
}

template <class Fill>
void writeArchive(const QString& path, const RecordLayout& layout, int count, Fill fill)
{
    writeRecords(path, layout, count, [&](Record& r, int i) {
        for (int k = 0; k < layout.FieldCount(); ++k)
            r.Set(k, filler(layout.Field(k).room, i + k));
        fill(r, i);
    });
}

void list(const char* name, const TListDef& def, const QString& file, const QStringList& filters, double readMs)
{
    size_t listed = 0;
    const double ms = bestOf(5, [&] { listed = ScanList(def, file, filters).size(); });
    std::printf("%-34s %8.1f ms  (%zu listed)  ratio %.2f (limit 1.30)\n", name, ms, listed, ms / readMs);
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
    const QString folder = dir.path() + QLatin1Char('/');
    SetProgramFolder(folder);

    std::printf("writing %d suppliers and %d price-list items...\n", count, count);
    writeArchive(FornitoriFile(), SchedaFornitoreLayout(), count, [](Record& r, int i) {
        r.Set(QStringLiteral("Ditta"), QStringLiteral("Ditta %1").arg(i));
        r.Set(QStringLiteral("Ricontatta"), i % 10 == 0 ? QStringLiteral("Sì") : QStringLiteral("No"));
    });
    writeArchive(MagazzinoFile(), SchedaArticoloLayout(), count, [](Record& r, int i) {
        r.Set(QStringLiteral("Descrizione"), QStringLiteral("Articolo %1").arg(i));
        r.Set(QStringLiteral("Prezzo"), QStringLiteral("%1,50").arg(i % 500));
        r.Set(QStringLiteral("Giacenza"), QString::number(i % 40));
        r.Set(QStringLiteral("Sottoscorta"), QString::number(5));
        r.Set(QStringLiteral("Costo"), QStringLiteral("1,25"));
        r.Set(QStringLiteral("Valore"), QStringLiteral("10,00"));
    });
    for (const QString& f : {FornitoriFile(), MagazzinoFile()})
        plainRead(f, 1 << 20);

    const double readSuppliers = bestOf(5, [] { plainRead(FornitoriFile(), SchedaFornitoreLayout().Size()); });
    const double readItems = bestOf(5, [] { plainRead(MagazzinoFile(), SchedaArticoloLayout().Size()); });
    std::printf("plain read Fornitori.qrv: %8.1f ms (%.1f MB)\n", readSuppliers,
                QFile(FornitoriFile()).size() / 1e6);
    std::printf("plain read Magazzino.qrv: %8.1f ms (%.1f MB)\n", readItems, QFile(MagazzinoFile()).size() / 1e6);

    const TListDef suppliers = FornitoriLookupDef();
    QStringList supplierFilters(int(suppliers.filters.size()));
    supplierFilters[0] = QStringLiteral("ditta 1");
    list("supplier lookup (company filter)", suppliers, FornitoriFile(), supplierFilters, readSuppliers);
    list("supplier lookup (no filter)", suppliers, FornitoriFile(), QStringList(int(suppliers.filters.size())),
         readSuppliers);
    list("suppliers to call back", RicontattaForDef(), FornitoriFile(), QStringList(), readSuppliers);

    const TListDef items = ServiziLookupDef();
    QStringList itemFilters(int(items.filters.size()));
    itemFilters[0] = QStringLiteral("articolo 1");
    list("price-list lookup (description)", items, MagazzinoFile(), itemFilters, readItems);
    list("items to reorder", SottoscortaDef(), MagazzinoFile(), QStringList(), readItems);

    printExport("supplier export", measureExport(FornitoriExportDef(), FornitoriFile(), SchedaFornitoreLayout().Size(), folder, 5));
    printExport("price-list export", measureExport(ServiziExportDef(), MagazzinoFile(), SchedaArticoloLayout().Size(), folder, 5));
    return 0;
}
