#pragma once
// How the benchmarks measure an export. An export is two actions of the user, each with its own
// baseline:
// - showing the window fills the grid from the file: compared with a plain read of the file
//   record by record, like a list;
// - "Esporta" writes the file from the grid: compared with a plain write of the same number of
//   bytes FLUSHED to the disk. The checked whole-file writer must fsync before the new file
//   replaces the old one (a failed flush keeps the old file), so a write left in the page cache
//   is not what the user can be given; the flushed write is the least any safe export costs.
// The whole export (fill and file) is then compared with the read plus the flushed write.
// Each time is the best of a few runs; every fill starts from a new grid (made and dropped
// outside the clock), as when the window is shown.
#include <QFile>
#include <QString>
#include <cstdio>
#include <memory>

#include "framework/ExportWindow.h"

#include "BenchSupport.h"

namespace bench {

struct ExportTimes {
    double fill = 0;           // grid filled from the file
    double read = 0;           // plain read of the file
    double write = 0;          // spreadsheet file written from the grid
    double flushedWrite = 0;   // plain write of as many bytes, flushed to the disk
    double total = 0;          // fill and file in one go
    qint64 bytes = 0;          // size of the spreadsheet file
    int rows = 0;
};

inline ExportTimes measureExport(const TExportDef& def, const QString& file, int recordSize, const QString& folder,
                                 int runs)
{
    ExportTimes t;
    runs = benchRuns(runs);
    const QString xls = folder + QLatin1Char('/') + def.fileName;
    plainRead(file, 1 << 20); // into the page cache
    t.read = bestOf(runs, [&] { plainRead(file, recordSize); });
    t.fill = 1e300;
    for (int i = 0; i < runs; ++i) {
        auto grid = std::make_unique<TExportGrid>(def);
        t.fill = std::min(t.fill, bestOf(1, [&] { FillExportGrid(def, *grid); }));
        t.rows = grid->rowCount();
    }
    {
        TExportGrid grid(def);
        FillExportGrid(def, grid);
        t.write = bestOf(runs, [&] { WriteExportFile(def, grid, xls); });
    }
    t.bytes = QFile(xls).size();
    const QString plain = folder + QStringLiteral("/plain.bin");
    t.flushedWrite = bestOf(runs, [&] { plainWrite(plain, t.bytes, true); });
    QFile::remove(plain);
    t.total = 1e300;
    for (int i = 0; i < runs; ++i) {
        auto grid = std::make_unique<TExportGrid>(def);
        t.total = std::min(t.total, bestOf(1, [&] {
                               FillExportGrid(def, *grid);
                               WriteExportFile(def, *grid, xls);
                           }));
    }
    return t;
}

inline void printExport(const char* name, const ExportTimes& t)
{
    std::printf("%s: %d rows, %.1f MB file\n", name, t.rows, t.bytes / 1e6);
    std::printf("  grid fill  %8.1f ms / plain read     %8.1f ms = %.2f (limit 1.30)\n", t.fill, t.read,
                t.fill / t.read);
    std::printf("  file write %8.1f ms / flushed write  %8.1f ms = %.2f (limit 1.30)\n", t.write, t.flushedWrite,
                t.write / t.flushedWrite);
    std::printf("  whole      %8.1f ms / read + flushed %8.1f ms = %.2f (limit 1.30)\n", t.total,
                t.read + t.flushedWrite, t.total / (t.read + t.flushedWrite));
}

} // namespace bench
