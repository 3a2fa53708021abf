// The time of one save, as a card window makes it (the file opened, the record written, the file
// closed), before and after saves were made to survive a crash: "before" is the way the program
// saved until then (the lock, one write, no flush), "after" is TRecordFile today (an append
// flushed; a rewrite through its journal, flushed). In interleaved pairs, median and best, for a
// patient card (46,020 bytes), a medical report (27,299) and an appointment (1,418). Not in
// bench/run-all.
//
// Usage: save_time [pairs, default 15]
#include "storage/RecordFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace varnholt;

namespace {

double timeMs(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(2);
}

// The save as the program made it before: open, the exclusive lock, the size (an append), one
// write, the lock let go, close.
void saveBefore(const QByteArray& path, const QByteArray& bytes, qint64 position)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
        die("cannot open");
    struct stat st;
    if (::fstat(fd, &st) != 0)
        die("cannot read the size");
    const off_t at = position < 0 ? st.st_size / bytes.size() * bytes.size() : off_t(position) * bytes.size();
    if (::pwrite(fd, bytes.constData(), size_t(bytes.size()), at) != bytes.size())
        die("write failed");
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

void saveAfter(const QString& path, const QByteArray& bytes, qint64 position)
{
    TRecordFile f(int(bytes.size()));
    f.OpenOrCreate(path);
    f.Buffer() = bytes;
    if (position < 0)
        f.Append();
    else
        f.WriteAt(position);
    f.Close();
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    QTemporaryDir dir;
    if (!dir.isValid())
        die("no temporary folder");
    struct Kind { const char* name; int size; };
    const Kind kinds[] = {{"a patient card", 46020}, {"a medical report", 27299}, {"an appointment", 1418}};
    for (const Kind& k : kinds) {
        const QString path = dir.filePath(QStringLiteral("Archivio.qrv"));
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(QByteArray(100 * k.size, 'a')) < 0)
                die("cannot write");
            f.flush();
            ::fsync(f.handle());
        }
        const QByteArray name = QFile::encodeName(path);
        for (const bool append : {false, true}) {
            std::vector<double> before, after;
            for (int i = 0; i < pairs; ++i) {
                const QByteArray bytes(k.size, char('b' + i % 20));
                const qint64 position = append ? -1 : 17 + i % 50;
                before.push_back(timeMs([&] { saveBefore(name, bytes, position); }));
                after.push_back(timeMs([&] { saveAfter(path, bytes, position); }));
            }
            std::printf("save %s of %s (%d bytes): before %.2f ms (best %.2f), after %.2f ms (best %.2f), %d pairs\n",
                        append ? "new" : "rewrite", k.name, k.size, median(before),
                        *std::min_element(before.begin(), before.end()), median(after),
                        *std::min_element(after.begin(), after.end()), pairs);
            std::fflush(stdout);
        }
        QFile::remove(path);
    }
    return 0;
}
