// Full scan of a patient-sized archive: TRecordFile::ReadNext (one locked read per record) and
// TRecordScan (the lists' scan: one lock, large blocks), each with two decoded fields per record,
// against plain read() calls of one record each. Target: ratio <= 1.3.
#include "storage/RecordFile.h"
#include "storage/RecordLayout.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace varnholt;

namespace {

constexpr int kRecords = 20000;
constexpr int kRecordSize = 46020;
constexpr int kRepeats = 5;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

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

long blockScan(const QString& path, const RecordLayout& layout, long& checksum)
{
    TRecordFile f(layout.Size());
    f.OpenOrCreate(path);
    long count = 0;
    {
        TRecordScan scan(f);
        Record r(layout, scan.Buffer());
        while (scan.Next()) {
            checksum += r.Get(0).size() + r.Get(1).size();
            ++count;
        }
    }
    f.Close();
    return count;
}

} // namespace

int main()
{
    // Two short texts first, then filler rows up to the patient record size.
    const RecordLayout layout(FieldKind::ShortString, {{QStringLiteral("Cognome"), 50},
                                                       {QStringLiteral("Nome"), 50},
                                                       {QStringLiteral("Note"), 254, 180},
                                                       {QStringLiteral("Coda"), 17}});
    if (layout.Size() != kRecordSize) {
        std::fprintf(stderr, "layout size %d\n", layout.Size());
        return 2;
    }
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    const QString path = dir.filePath(QStringLiteral("Pazienti.qrv"));
    const QByteArray name = QFile::encodeName(path);

    try {
        TRecordFile f(layout.Size());
        Record r(layout, f.Buffer());
        f.OpenOrCreate(path);
        for (int i = 0; i < kRecords; ++i) {
            f.ClearBuffer();
            r.Set(0, QStringLiteral("Cognome%1").arg(i));
            r.Set(1, QStringLiteral("Nome di prova %1").arg(i));
            r.Set(2, QStringLiteral("nota"), 1 + i % 180);
            f.Append();
        }
        f.Close();
    } catch (const EArchiveError& e) {
        std::fprintf(stderr, "cannot write the test file: %s\n", e.what());
        return 2;
    }

    long warm = 0;
    if (plainScan(name, warm) != kRecords) { // brings the file into the page cache
        std::fprintf(stderr, "short file\n");
        return 2;
    }

    double bestRecord = 1e9, bestPlain = 1e9, bestBlock = 1e9;
    long sink = 0;
    for (int rep = 0; rep < kRepeats; ++rep) {
        long c1 = 0, c2 = 0;
        auto t0 = Clock::now();
        const long n1 = recordScan(path, layout, c1);
        auto t1 = Clock::now();
        const long n2 = plainScan(name, c2);
        auto t2 = Clock::now();
        long c3 = 0;
        const long n3 = blockScan(path, layout, c3);
        auto t3 = Clock::now();
        if (n1 != kRecords || n2 != kRecords || n3 != kRecords) {
            std::fprintf(stderr, "scan counted %ld / %ld / %ld records\n", n1, n2, n3);
            return 2;
        }
        sink += c1 + c2 + c3;
        bestBlock = std::min(bestBlock, seconds(t2, t3));
        bestRecord = std::min(bestRecord, seconds(t0, t1));
        bestPlain = std::min(bestPlain, seconds(t1, t2));
    }
    QFile::remove(path);

    const double ratio = bestRecord / bestPlain;
    std::printf("records: %d x %d bytes (%.0f MB)\n", kRecords, kRecordSize,
                double(kRecords) * kRecordSize / 1e6);
    std::printf("TRecordFile scan (ReadNext + 2 fields): %.1f ms\n", bestRecord * 1e3);
    std::printf("TRecordScan (blocks + 2 fields):        %.1f ms\n", bestBlock * 1e3);
    std::printf("plain read() scan:                      %.1f ms\n", bestPlain * 1e3);
    std::printf("ratio: %.3f (target <= 1.3) %s\n", ratio, ratio <= 1.3 ? "OK" : "ABOVE TARGET");
    const double blockRatio = bestBlock / bestPlain;
    std::printf("TRecordScan ratio: %.3f (target <= 1.3) %s\n", blockRatio, blockRatio <= 1.3 ? "OK" : "ABOVE TARGET");
    std::printf("checksum %ld\n", sink);
    return 0;
}
