// Saves killed at random, as a crash or a power cut ends a workstation's save (not a test: it takes
// a minute and only says how often something went wrong; not in bench/run-all).
//
//  - rewrites: a process rewrites cards of patient size (46,020 bytes) at random positions of a
//    file of 20, each save opening, rewriting and closing the file as a card window does; it is
//    killed after a random time, then the file is opened again and every card checked whole (one
//    save's bytes, at its own position). Repeated <kills> times.
//  - appends: two processes append such cards, each telling the parent once its append returned
//    (the moment the user reads "inserita"); both are killed after a random time, then every card
//    told is looked for, whole, in the file. Repeated <kills> times.
// "--plain" rewrites the way the program did before its journal (the lock, one write in place), to
// show that the check finds torn cards when there are some.
//
// Usage: crash_saves [rewrites|appends|both] [kills, default 300] [--plain]
#include "storage/RecordFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using namespace varnholt;

namespace {

constexpr int kCard = 46020;   // a patient card
constexpr int kCards = 20;
constexpr int kWords = kCard / 4;

// A card of one save: its 4-byte words hold in turn the save's owner (a writer, or the card's
// position) and its number.
QByteArray card(quint32 owner, quint32 save)
{
    QByteArray b(kCard, Qt::Uninitialized);
    for (int i = 0; i < kWords; ++i)
        std::memcpy(b.data() + 4 * i, i % 2 ? &save : &owner, 4);
    return b;
}

// The owner and number of a card made by card(); false when its words differ (a card of two saves).
bool stampOf(const char* c, std::pair<quint32, quint32>& stamp)
{
    std::memcpy(&stamp.first, c, 4);
    std::memcpy(&stamp.second, c + 4, 4);
    for (int i = 2; i < kWords; ++i)
        if (std::memcmp(c + 4 * i, i % 2 ? &stamp.second : &stamp.first, 4) != 0)
            return false;
    return true;
}

// True when the card at position is one save whole, of that position.
bool wholeAt(const char* c, qint64 position)
{
    std::pair<quint32, quint32> stamp;
    return stampOf(c, stamp) && stamp.first == quint32(position);
}

void sleepMicroseconds(long us)
{
    timespec t{us / 1000000, (us % 1000000) * 1000};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

bool exists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

[[noreturn]] void die(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(2);
}

// The rewriting process: saves for ever, each at a random position, until killed.
[[noreturn]] void rewriter(const QString& path, unsigned seed, bool plain)
{
    std::mt19937 random(seed);
    for (quint32 save = 1;; ++save) {
        const int position = int(random() % kCards);
        const QByteArray bytes = card(quint32(position), save);
        if (plain) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
            ::flock(fd, LOCK_EX);
            if (::pwrite(fd, bytes.constData(), kCard, off_t(position) * kCard) != kCard)
                ::_exit(3);
            ::flock(fd, LOCK_UN);
            ::close(fd);
            continue;
        }
        try {
            TRecordFile f(kCard);
            f.OpenOrCreate(path);
            f.Buffer() = bytes;
            f.WriteAt(position);
            f.Close();
        } catch (const EArchiveError&) {
            ::_exit(3);
        }
    }
}

void rewrites(const QString& folder, int kills, bool plain)
{
    const QString path = folder + QStringLiteral("/Pazienti.qrv");
    {
        QByteArray all;
        for (int p = 0; p < kCards; ++p)
            all += card(quint32(p), 0);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(all) != all.size())
            die("cannot write the file");
    }
    const QString journal = folder + QStringLiteral("/.Pazienti.qrv.journal");
    std::mt19937 random(12345);
    int torn = 0, tornKills = 0, journals = 0, newJournals = 0, failed = 0;
    for (int k = 0; k < kills; ++k) {
        const unsigned seed = unsigned(random());
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0)
            die("cannot fork");
        if (pid == 0)
            rewriter(path, seed, plain);
        sleepMicroseconds(2000 + long(random() % 60000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            ++failed;
        journals += exists(journal);
        newJournals += exists(journal + QStringLiteral(".new"));
        // The next open settles what the kill left; then every card must be one save whole.
        int tornNow = 0;
        if (plain) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                die("cannot read the file");
            const QByteArray all = f.readAll();
            for (int p = 0; p < kCards; ++p)
                tornNow += !wholeAt(all.constData() + qsizetype(p) * kCard, p);
        } else {
            try {
                TRecordFile f(kCard);
                f.OpenOrCreate(path);
                TRecordScan scan(f);
                while (scan.Next())
                    tornNow += !wholeAt(scan.Data(), scan.Position());
            } catch (const EArchiveError& e) {
                std::fprintf(stderr, "archive error: %s\n", e.what());
                ++failed;
            }
            if (exists(journal) || exists(journal + QStringLiteral(".new")))
                ++failed;   // the open must have settled both
        }
        if (tornNow) {
            ++tornKills;
            torn += tornNow;
            if (plain) {   // mended, so that the next kills count their own
                QFile f(path);
                f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                for (int p = 0; p < kCards; ++p)
                    f.write(card(quint32(p), 0));
            }
        }
    }
    std::printf("crash rewrites%s: %d kills, %d left a journal (written again at the next open), %d a new journal "
                "not yet renamed (dropped), %d left torn cards (%d cards), %d failures\n",
                plain ? " (plain, no journal)" : "", kills, journals, newJournals, tornKills, torn, failed);
    std::fflush(stdout);
}

// An appending process: appends cards stamped (writer, number) for ever, telling the parent the
// number of each once its append returned.
[[noreturn]] void appender(const QString& path, int writer, int tell)
{
    for (quint32 save = 1;; ++save) {
        try {
            TRecordFile f(kCard);
            f.OpenOrCreate(path);
            f.Buffer() = card(quint32(writer), save);
            f.Append();
            f.Close();
        } catch (const EArchiveError&) {
            ::_exit(3);
        }
        if (::write(tell, &save, sizeof save) != sizeof save)
            ::_exit(4);
    }
}

void appends(const QString& folder, int kills)
{
    const QString path = folder + QStringLiteral("/Fatture.qrv");
    QFile::remove(path);
    std::mt19937 random(54321);
    std::set<std::pair<quint32, quint32>> told;
    int failed = 0;
    for (int k = 0; k < kills; ++k) {
        int pipes[2][2];
        pid_t pids[2];
        for (int w = 0; w < 2; ++w) {
            if (::pipe(pipes[w]) != 0)
                die("cannot make a pipe");
            std::fflush(nullptr);
            pids[w] = ::fork();
            if (pids[w] < 0)
                die("cannot fork");
            if (pids[w] == 0) {
                ::close(pipes[w][0]);
                appender(path, 2 * k + w, pipes[w][1]);
            }
            ::close(pipes[w][1]);
        }
        sleepMicroseconds(2000 + long(random() % 40000));
        for (int w = 0; w < 2; ++w) {
            ::kill(pids[w], SIGKILL);
            int status = 0;
            ::waitpid(pids[w], &status, 0);
            if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
                ++failed;
            quint32 save;
            while (::read(pipes[w][0], &save, sizeof save) == sizeof save)
                told.insert({quint32(2 * k + w), save});
            ::close(pipes[w][0]);
        }
    }
    // Every card told must be there whole; a card whose append was not yet told may be there too.
    std::set<std::pair<quint32, quint32>> found;
    int torn = 0;
    qint64 records = 0, tail = 0;
    try {
        TRecordFile f(kCard);
        f.OpenOrCreate(path);
        tail = QFile(path).size() % kCard;
        TRecordScan scan(f);
        records = scan.Count();
        while (scan.Next()) {
            std::pair<quint32, quint32> stamp;
            if (stampOf(scan.Data(), stamp))
                found.insert(stamp);
            else
                ++torn;
        }
    } catch (const EArchiveError& e) {
        std::fprintf(stderr, "archive error: %s\n", e.what());
        ++failed;
    }
    int lost = 0;
    for (const auto& t : told)
        lost += found.count(t) == 0;
    std::printf("crash appends: %d kills of two appending processes, %zu saves told, %d of them not found whole, "
                "%lld records in the file (%lld not told), %d torn records, an incomplete tail of %lld bytes, "
                "%d failures\n",
                kills, told.size(), lost, records, records - qint64(told.size()) - torn, torn, tail, failed);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "both";
    const int kills = argc > 2 ? std::max(1, std::atoi(argv[2])) : 300;
    const bool plain = argc > 3 && std::strcmp(argv[3], "--plain") == 0;
    QTemporaryDir dir;
    if (!dir.isValid())
        die("no temporary folder");
    if (what == "rewrites" || what == "both")
        rewrites(dir.path(), kills, plain);
    if (what == "appends" || what == "both")
        appends(dir.path(), kills);
    return 0;
}
