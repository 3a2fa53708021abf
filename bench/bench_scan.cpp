// Full scans of a patient-sized archive against plain read() calls of one record each (the
// baseline), and the checked whole-file writer against plain write() calls. Target: ratio <= 1.3.
//
//  - TRecordFile::ReadNext: one locked read per record, two decoded fields per record.
//  - TRecordScan, read in the caller's thread and read ahead by a second thread, for a few block
//    sizes: with two decoded fields per record (a filtered search), and with a list line built per
//    record (a list with no filter: there the reading can hide behind the caller's work).
//  - TWholeFile: 160 MB in 64 kB pieces (as the spreadsheet writer hands them over), each prepared
//    first (about what an export spends on its rows), then the commit with its flush to the disk,
//    against the same pieces prepared and written with plain write() calls and fsync; plain
//    write() with and without fsync alone are shown too.
#include "platform/Heap.h"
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
constexpr int kRepeats = 5;
using Mode = TRecordScan::ReadAhead;
constexpr qint64 kWriteBytes = qint64(160) << 20;
constexpr int kPiece = 64 << 10;

// Reads the whole file with plain read() calls of one record each; returns the records read.
long plainScan(const QByteArray& name, long& checksum)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::vector<char> buf(kRecordSize);
    long count = 0;
    ssize_t n;
    while ((n = ::read(fd, buf.data(), buf.size())) == kRecordSize) {
        checksum += buf[1] + buf[52];
        ++count;
    }
    ::close(fd);
    return count;
}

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
long blockScan(const QString& path, const RecordLayout& layout, qint64 blockBytes, TRecordScan::ReadAhead mode,
               bool lines, long& checksum)
{
    TRecordFile f(layout.Size());
    f.OpenOrCreate(path);
    long count = 0;
    std::vector<QString> kept;
    {
        TRecordScan scan(f, blockBytes, mode);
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

double ratioLine(const char* what, double ms, double base)
{
    const double ratio = ms / base;
    std::printf("%-52s %8.1f ms  ratio %.3f %s\n", what, ms, ratio, ratio <= 1.3 ? "OK" : "ABOVE TARGET");
    return ratio;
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
// or through TWholeFile, written behind or not.
enum class Writer { Plain, Whole };
void writeFile(const QString& path, Writer how, bool behind)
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
    f.SetWriteBehind(behind);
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
    const QByteArray name = QFile::encodeName(path);
    bench::writeRecords(path, layout, kRecords, [&](Record& r, int i) {
        r.Set(0, bench::fillText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 50, i, 9));
        r.Set(1, bench::fillText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 50, i, 11));
        for (int row = 1; row <= noteRows; ++row)
            r.Set(2, bench::fillText(QStringLiteral("nota di prova "), 254, i + row, 13), row);
    });

    long sink = 0;
    check(plainScan(name, sink), "plain read");   // brings the file into the page cache
    struct Variant { const char* name; qint64 block; Mode mode; };
    const Variant variants[] = {
        {"TRecordScan, caller's thread, 128 kB blocks", qint64(128) << 10, Mode::Never},
        {"TRecordScan, read ahead, 64 kB blocks", qint64(64) << 10, Mode::Always},
        {"TRecordScan, read ahead, 128 kB blocks", qint64(128) << 10, Mode::Always},
        {"TRecordScan, read ahead, 256 kB blocks", qint64(256) << 10, Mode::Always},
        {"TRecordScan, read ahead, 1 MB blocks", qint64(1) << 20, Mode::Always},
        {"TRecordScan, as the lists scan (default)", 0, Mode::Auto},
    };
    const double plain = bench::bestOf(kRepeats, [&] { check(plainScan(name, sink), "plain read"); });
    const double perRecord = bench::bestOf(kRepeats, [&] { check(recordScan(path, layout, sink), "ReadNext"); });
    std::printf("== records: %d x %d bytes (%.0f MB)\n", kRecords, kRecordSize, double(kRecords) * kRecordSize / 1e6);
    std::printf("%-52s %8.1f ms\n", "plain read() scan", plain);
    ratioLine("TRecordFile scan (ReadNext + 2 fields)", perRecord, plain);
    for (bool lines : {false, true}) {
        std::printf("-- %s\n", lines ? "a list line built and kept per record" : "two fields decoded per record");
        for (const Variant& v : variants) {
            const double ms = bench::bestOf(kRepeats, [&] {
                check(blockScan(path, layout, v.block, v.mode, lines, sink), v.name);
            });
            ratioLine(v.name, ms, plain);
        }
    }
    QFile::remove(path);
    std::printf("checksum %ld\n", sink);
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

    // Small files around the size where reading ahead starts (a list line per record): the thread
    // must not cost more than it gains.
    {
        const RecordLayout small(FieldKind::ShortString, {{QStringLiteral("Nome"), 50},
                                                          {QStringLiteral("Ditta"), 50},
                                                          {QStringLiteral("Note"), 254, 15}});
        const QString path = dir.filePath(QStringLiteral("Piccolo.qrv"));
        std::printf("-- small files, a list line per record, best of 50 (caller's thread / read ahead)\n");
        for (int kb : {256, 512, 1024, 2048, 4096, 8192}) {
            kRecords = int(qint64(kb) * 1024 / small.Size());
            kRecordSize = small.Size();
            bench::writeRecords(path, small, kRecords, [&](Record& r, int i) {
                r.Set(0, bench::fillText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 50, i, 9));
                r.Set(1, bench::fillText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 50, i, 11));
            });
            long sink = 0;
            const double plain = bench::bestOf(50, [&] { check(plainScan(QFile::encodeName(path), sink), "plain"); });
            double ms[2];
            int k = 0;
            for (Mode mode : {Mode::Never, Mode::Always})
                ms[k++] = bench::bestOf(50, [&] { check(blockScan(path, small, 0, mode, true, sink), "scan"); });
            std::printf("%5d kB (%5d records): plain read %6.2f ms, scan %6.2f / %6.2f ms, ratio %.2f / %.2f%s\n",
                        kb, kRecords, plain, ms[0], ms[1], ms[0] / plain, ms[1] / plain,
                        qint64(kb) << 10 >= TRecordScan::ReadAheadBytes ? "  (read ahead)" : "");
        }
        QFile::remove(path);
    }

    std::printf("-- whole-file writes of %lld MB in %d kB pieces\n", kWriteBytes >> 20, kPiece >> 10);
    const QString out = dir.filePath(QStringLiteral("Esportazione.xls"));
    const double plainW = bench::bestOf(kRepeats, [&] { bench::plainWrite(out, kWriteBytes); });
    const double plainWS = bench::bestOf(kRepeats, [&] { bench::plainWrite(out, kWriteBytes, true); });
    std::printf("%-52s %8.1f ms\n", "plain write()", plainW);
    std::printf("%-52s %8.1f ms\n", "plain write() + fsync", plainWS);
    const double prepared = bench::bestOf(kRepeats, [&] { writeFile(out, Writer::Plain, false); });
    std::printf("%-52s %8.1f ms\n", "pieces prepared + plain write() + fsync", prepared);
    struct Variant { const char* name; Writer how; bool behind; };
    const Variant variants[] = {
        {"TWholeFile, written in the caller's thread", Writer::Whole, false},
        {"TWholeFile, written behind (the default)", Writer::Whole, true},
    };
    std::printf("   (pieces prepared, then commit; ratio to the prepared plain write + fsync)\n");
    for (const Variant& v : variants)
        ratioLine(v.name, bench::bestOf(kRepeats, [&] { writeFile(out, v.how, v.behind); }), prepared);
    QFile::remove(out);
    return 0;
}
