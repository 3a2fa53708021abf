// The storage layer's parts against the floor of BenchSupport.h (one read of the whole file, 1 MB a
// call, into one buffer), in pairs; for tuning the scan and the whole-file writer, not a user's
// action:
//  - TRecordFile::ReadNext: one locked read per record, two decoded fields per record.
//  - TRecordScan for a few block sizes: with two decoded fields per record (a filtered search), and
//    with a list line built per record (a list with no filter); and over small files.
//  - TWholeFile: 160 MB in 64 kB pieces, each prepared first (about what an export spends on its
//    rows), then the commit with its flush to the disk; the same pieces prepared and written with
//    plain write() calls and fsync beside it.
#include "heap/Heap.h"
#include "storage/RecordFile.h"
#include "storage/RecordLayout.h"
#include "storage/WholeFile.h"

#include "BenchSupport.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace varnholt;

namespace {

int kRecords = 20000;
int kRecordSize = 46020;
constexpr qint64 kWriteBytes = qint64(160) << 20;
constexpr int kPiece = 64 << 10;

long recordScan(const QString& path, const RecordLayout& layout, long& checksum)
{
    TRecordFile f(layout.Size());
    Record r(layout, f.Buffer());
    f.OpenOrCreate(path);
    long count = 0;
    while (!f.AtEnd()) {
        f.ReadNext();
        checksum += r.Get(0).size() + r.Get(1).size();
        ++count;
    }
    f.Close();
    return count;
}

// Two decoded fields per record, or (lines) a list line kept per record.
long blockScan(const QString& path, const RecordLayout& layout, qint64 blockBytes, bool lines, long& checksum)
{
    TRecordFile f(layout.Size());
    f.OpenOrCreate(path);
    long count = 0;
    std::vector<QString> kept;
    {
        TRecordScan scan(f, blockBytes);
        Record r(layout, scan.Buffer());
        while (scan.Next()) {
            if (lines) {
                kept.push_back(r.Get(0).trimmed() + QStringLiteral(" ") + r.Get(1).trimmed() + QStringLiteral(" ") +
                               r.Get(2, 1).trimmed());
                checksum += kept.back().size();
            } else {
                checksum += r.Get(0).size() + r.Get(1).size();
            }
            ++count;
        }
    }
    f.Close();
    return count;
}

void check(long got, const char* what)
{
    if (got != kRecords) {
        std::fprintf(stderr, "%s counted %ld records\n", what, got);
        std::exit(2);
    }
}

// The caller's work for the next piece of a file, about what an export spends on its rows
// (0.5-1 ms a MB): cells of a fixed text with a number written into each.
void prepare(QByteArray& piece, qint64 at)
{
    static const char cell[] = "<td>Riga numero 0000000000 di prova</td>";
    constexpr int kCell = int(sizeof cell) - 1;
    piece.resize(kPiece);
    char* out = piece.data();
    for (int i = 0; i + kCell <= kPiece; i += kCell) {
        std::memcpy(out + i, cell, kCell);
        unsigned long long n = (unsigned long long)(at + i);
        for (int d = 25; d >= 16; --d, n /= 10)
            out[i + d] = char('0' + n % 10);
    }
    std::memset(out + kPiece - kPiece % kCell, ' ', kPiece % kCell);
}

// Writes kWriteBytes in 64 kB pieces prepared one by one: with plain write() calls (and fsync),
// or through TWholeFile.
enum class Writer { Plain, Whole };
void writeFile(const QString& path, Writer how)
{
    QByteArray piece;
    piece.reserve(kPiece + 64);
    if (how == Writer::Plain) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (qint64 done = 0; done < kWriteBytes; done += kPiece) {
            prepare(piece, done);
            if (::write(fd, piece.constData(), size_t(piece.size())) != piece.size())
                std::exit(2);
        }
        ::fsync(fd);
        ::close(fd);
        return;
    }
    TWholeFile f(path);
    bool ok = f.Open();
    for (qint64 done = 0; ok && done < kWriteBytes; done += kPiece) {
        prepare(piece, done);
        ok = f.Write(piece);
    }
    if (!ok || !f.Commit()) {
        std::fprintf(stderr, "write failed: %s\n", qPrintable(f.ErrorText()));
        std::exit(2);
    }
}

// Scans the file of count records of the layout with every variant.
void scanFile(const QTemporaryDir& dir, const RecordLayout& layout, int count, int noteRows)
{
    kRecords = count;
    kRecordSize = layout.Size();
    const QString path = dir.filePath(QStringLiteral("Archivio.qrv"));
    bench::writeRecords(path, layout, kRecords, [&](Record& r, int i) {
        r.Set(0, bench::fillText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 50, i, 9));
        r.Set(1, bench::fillText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 50, i, 11));
        for (int row = 1; row <= noteRows; ++row)
            r.Set(2, bench::fillText(QStringLiteral("nota di prova "), 254, i + row, 13), row);
    });

    static long sink = 0;
    struct Variant { const char* name; qint64 block; };
    const Variant variants[] = {
        {"block-64k", qint64(64) << 10},
        {"block-128k", qint64(128) << 10},
        {"block-256k", qint64(256) << 10},
        {"block-1m", qint64(1) << 20},
    };
    const std::string file = "scan." + std::to_string(kRecords) + "x" + std::to_string(kRecordSize) + ".";
    bench::Action perRecord(file + "readnext", path);
    perRecord.act = [path, &layout] { check(recordScan(path, layout, sink), "ReadNext"); };
    bench::Measure(perRecord);
    for (bool lines : {false, true})
        for (const Variant& v : variants) {
            bench::Action a(file + (lines ? "lines." : "fields.") + v.name, path);
            a.act = [path, &layout, v, lines] { check(blockScan(path, layout, v.block, lines, sink), v.name); };
            bench::Measure(a);
        }
    QFile::remove(path);
}

} // namespace

int main()
{
    varnholt::KeepFreedMemory(); // as the program does first
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    // A patient-sized archive (two short texts, then filler rows up to the patient record size) and
    // a drug-sized one (as many records as the largest archives, a few kB each).
    scanFile(dir, RecordLayout(FieldKind::ShortString, {{QStringLiteral("Cognome"), 50},
                                                        {QStringLiteral("Nome"), 50},
                                                        {QStringLiteral("Note"), 254, 180},
                                                        {QStringLiteral("Coda"), 17}}),
             20000, 180);
    scanFile(dir, RecordLayout(FieldKind::ShortString, {{QStringLiteral("Nome"), 50},
                                                        {QStringLiteral("Ditta"), 50},
                                                        {QStringLiteral("Note"), 254, 15}}),
             50000, 15);

    // Small files (a list line per record).
    {
        const RecordLayout small(FieldKind::ShortString, {{QStringLiteral("Nome"), 50},
                                                          {QStringLiteral("Ditta"), 50},
                                                          {QStringLiteral("Note"), 254, 15}});
        const QString path = dir.filePath(QStringLiteral("Piccolo.qrv"));
        for (int kb : {256, 1024, 4096}) {
            kRecords = int(qint64(kb) * 1024 / small.Size());
            kRecordSize = small.Size();
            bench::writeRecords(path, small, kRecords, [&](Record& r, int i) {
                r.Set(0, bench::fillText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 50, i, 9));
                r.Set(1, bench::fillText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 50, i, 11));
            });
            bench::Action a("scan.small-" + std::to_string(kb) + "k.lines", path);
            a.act = [path, &small] {
                static long sink = 0;
                check(blockScan(path, small, 0, true, sink), "scan");
            };
            bench::Measure(a);
        }
        QFile::remove(path);
    }

    // Whole-file writes of 160 MB in 64 kB pieces, in milliseconds.
    const QString out = dir.filePath(QStringLiteral("Esportazione.xls"));
    struct Variant { const char* name; Writer how; };
    const Variant writes[] = {
        {"scan.write-160m.plain-fsync", Writer::Plain},
        {"scan.write-160m.wholefile", Writer::Whole},
    };
    for (const Variant& v : writes) {
        bench::Action a(v.name);
        a.act = [out, v] { writeFile(out, v.how); };
        bench::Measure(a);
    }
    QFile::remove(out);
    return 0;
}
