#pragma once
// Measuring helpers the benchmarks share: a plain read and a plain write of a file with the
// system calls alone (the baselines every ratio is taken against), and the best time of a few runs.
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "storage/RecordLayout.h"

namespace bench {

inline qint64 plainRead(const QString& path, int chunk)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    std::vector<char> buf(static_cast<size_t>(chunk));
    qint64 total = 0;
    ssize_t n;
    while ((n = ::read(fd, buf.data(), buf.size())) > 0)
        total += n;
    ::close(fd);
    return total;
}

// sync: flush the file to the disk before closing it, as the checked whole-file writer does.
inline void plainWrite(const QString& path, qint64 size, bool sync = false)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> buf(65536, 'x');
    for (qint64 done = 0; done < size;) {
        const size_t n = size_t(std::min<qint64>(qint64(buf.size()), size - done));
        if (::write(fd, buf.data(), n) != ssize_t(n))
            break;
        done += qint64(n);
    }
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

// A text as long as the field's room less a varying tail, made of the given words: every field of a
// benchmark file as full as in real use.
inline QString fillText(const QString& words, int room, int seed, int cut)
{
    QString s;
    s.reserve(room);
    for (int i = 0; s.size() < room; ++i)
        s += words.at((seed + i * 7) % words.size());
    return s.left(room - (seed % cut));
}

// Writes count records of the layout to path, each cleared and then filled by fill(record, i);
// a file that cannot be written ends the benchmark.
template <class Fill>
void writeRecords(const QString& path, const varnholt::RecordLayout& layout, int count, Fill&& fill)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    QByteArray buf(layout.Size(), '\0');
    varnholt::Record r(layout, buf);
    for (int i = 0; i < count; ++i) {
        r.Clear();
        fill(r, i);
        if (f.write(buf) != buf.size()) {
            std::fprintf(stderr, "short write\n");
            std::exit(1);
        }
    }
}

// BENCH_RUNS=n in the environment takes at most n runs of every measure (BENCH_RUNS=1: the first
// run alone, with the heap as the earlier measures of the program left it).
inline int benchRuns(int runs)
{
    if (const char* env = std::getenv("BENCH_RUNS"))
        runs = std::min(runs, std::max(1, std::atoi(env)));
    return runs;
}

template <class F> double bestOf(int runs, F&& f)
{
    runs = benchRuns(runs);
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace bench
