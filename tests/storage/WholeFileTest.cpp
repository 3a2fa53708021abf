// The checked whole-file writer, written in the caller's thread and written behind by a second
// thread: the committed file holds every byte in order; a write that fails on the way (the disk
// full) is reported by a later Write or by Commit, the old file stays byte for byte and no new
// file is left behind; a file dropped half-way leaves nothing either, and one left by a writer
// killed half-way is removed by the next write of its target.
#include "FileSizeLimit.h"
#include "TestBase.h"

#include "storage/WholeFile.h"

#include <QDir>

#include <cerrno>
#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

using namespace varnholt;

namespace {

constexpr qsizetype kMB = qsizetype(1) << 20;

// Bytes that show a piece out of place: each byte depends on its place in the file.
QByteArray bytesAt(qint64 at, qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char('a' + (at + i) % 23);
    return b;
}

// One way of handing bytes over: raw pieces, byte arrays the caller then reuses or changes, arrays
// from Buffer handed over whole, or the three in turn, in pieces of the given sizes.
enum class Hand { Raw, Arrays, Buffers, Mixed };

// Writes pieces of the sizes (cycled until total bytes) through f; the bytes meant in expected.
// Returns the index of the first Write that failed, -1 when all succeeded.
int writePieces(TWholeFile& f, Hand hand, const std::vector<qsizetype>& sizes, qint64 total, QByteArray* expected)
{
    QByteArray reused;
    qint64 at = 0;
    for (int i = 0; at < total; ++i) {
        const qsizetype size = qsizetype(qMin<qint64>(sizes[size_t(i) % sizes.size()], total - at));
        const QByteArray piece = bytesAt(at, size);
        const bool asArray = hand == Hand::Arrays || (hand == Hand::Mixed && i % 3 == 1);
        const bool asBuffer = hand == Hand::Buffers || (hand == Hand::Mixed && i % 3 == 2);
        bool ok;
        if (asBuffer) {
            QByteArray buffer = f.Buffer(size);
            EXPECT_TRUE(buffer.isEmpty());
            buffer.append(piece);
            ok = f.WriteBuffer(std::move(buffer));
        } else if (asArray) {
            // The caller's own array, handed over, then emptied and changed for the next piece.
            reused.resize(0);
            reused.append(piece);
            ok = f.Write(reused);
            if (!reused.isEmpty())
                reused[0] = '#';
        } else {
            ok = f.Write(piece.constData(), piece.size());
        }
        if (expected)
            expected->append(piece);
        at += size;
        if (!ok)
            return i;
    }
    return -1;
}

class WholeFileTest : public FolderTest {
protected:
    QString target() const { return path(QStringLiteral("Esportazione.xls")); }
    QStringList leftovers() const
    {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".tmp"));
    }
};

} // namespace

TEST_F(WholeFileTest, TheCommittedFileHoldsEveryByteInOrder)
{
    // Small files, files just around the size where writing behind starts, and large files in
    // every kind of piece: odd sizes, pieces larger than the writer's own, more than it queues.
    struct Case { const char* name; Hand hand; std::vector<qsizetype> sizes; qint64 total; };
    const qint64 behind = TWholeFile::WriteBehindBytes;
    const Case cases[] = {
        {"a few bytes", Hand::Raw, {5}, 12},
        {"up to the start, raw", Hand::Raw, {64 << 10}, behind},
        {"one byte past the start, raw", Hand::Raw, {64 << 10, 1}, behind + 1},
        {"one byte past the start, arrays", Hand::Arrays, {64 << 10, 1}, behind + 1},
        {"odd sizes mixed", Hand::Mixed, {1, 7, 16383, 16384, 65536, kMB + 3, 3 * kMB, 100}, 12 * kMB + 17},
        {"64 kB arrays past the queue", Hand::Arrays, {64 << 10}, 20 * kMB},
        {"small arrays", Hand::Arrays, {3000}, 3 * kMB},
        {"one large array", Hand::Arrays, {5 * kMB}, 5 * kMB},
        {"one byte past the start, buffers", Hand::Buffers, {64 << 10, 1}, behind + 1},
        {"buffers past the queue", Hand::Buffers, {kMB + 65536, 100, 3 * kMB}, 25 * kMB},
    };
    for (const Case& c : cases) {
        for (bool writeBehind : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (writeBehind ? ", written behind" : ", caller's thread"));
            writeFile(QStringLiteral("Esportazione.xls"), "vecchio");
            QByteArray expected;
            TWholeFile f(target());
            f.SetWriteBehind(writeBehind);
            ASSERT_TRUE(f.Open());
            EXPECT_EQ(writePieces(f, c.hand, c.sizes, c.total, &expected), -1);
            EXPECT_EQ(f.BytesWritten(), c.total);
            ASSERT_TRUE(f.Commit()) << f.ErrorText().toStdString();
            EXPECT_TRUE(f.Ok());
            const QByteArray written = readFile(QStringLiteral("Esportazione.xls"));
            EXPECT_EQ(written.size(), expected.size());
            EXPECT_TRUE(written == expected) << "the file differs from the bytes written";
            EXPECT_TRUE(leftovers().isEmpty());
        }
    }
}

TEST_F(WholeFileTest, AFailedWriteIsReportedAndTheOldFileStays)
{
    // The disk fills up (a file size limit in a child process): early, while the caller still
    // hands bytes over (more than the writer queues, so a later Write must see it), and within the
    // last bytes, when the commit may be the first to tell (raw bytes: surely the commit, as the
    // last gathered piece goes over then).
    struct Case { const char* name; Hand hand; bool writeBehind; qint64 total; long long limit; const char* seenBy; };
    const qint64 end = 6 * kMB + 1000;
    const Case cases[] = {
        {"early, arrays written behind", Hand::Arrays, true, 16 * kMB, 2 * kMB + 5, "write"},
        {"early, raw written behind", Hand::Raw, true, 16 * kMB, 2 * kMB + 5, "write"},
        {"early, mixed written behind", Hand::Mixed, true, 16 * kMB, 3 * kMB, "write"},
        {"early, buffers written behind", Hand::Buffers, true, 16 * kMB, 2 * kMB + 5, "write"},
        {"early, buffers in the caller's thread", Hand::Buffers, false, 16 * kMB, 2 * kMB + 5, "write"},
        {"early, caller's thread", Hand::Arrays, false, 16 * kMB, 2 * kMB + 5, "write"},
        {"at the end, raw written behind", Hand::Raw, true, end, end - 3, "commit"},
        {"at the end, arrays written behind", Hand::Arrays, true, end, end - 3, nullptr},
        {"at the end, buffers written behind", Hand::Buffers, true, end, end - 3, nullptr},
    };
    const QByteArray old = bytesAt(7, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Esportazione.xls"), old);
        const auto report = RunWithFileSizeLimit(c.limit, [&] {
            TWholeFile f(target());
            f.SetWriteBehind(c.writeBehind);
            if (!f.Open())
                return QStringLiteral("open failed");
            const int failedAt = writePieces(f, c.hand, {64 << 10, 100000}, c.total, nullptr);
            const bool committed = f.Commit();
            const bool laterWrite = f.Write("x", 1);
            return QStringLiteral("%1 %2 %3 %4 %5|%6")
                .arg(failedAt >= 0 ? "write" : "commit")
                .arg(committed ? "committed" : "refused")
                .arg(laterWrite ? "written" : "refused")
                .arg(f.Error() == EFBIG ? "EFBIG" : "other")
                .arg(f.Ok() ? "ok" : "failed")
                .arg(f.ErrorText());
        });
        ASSERT_TRUE(report.has_value()) << "the child did not finish";
        const QString summary = report->section(QLatin1Char('|'), 0, 0);
        if (c.seenBy)
            EXPECT_EQ(summary, QStringLiteral("%1 refused refused EFBIG failed").arg(c.seenBy));
        else
            EXPECT_TRUE(summary.endsWith(QStringLiteral(" refused refused EFBIG failed"))) << summary.toStdString();
        EXPECT_TRUE(report->section(QLatin1Char('|'), 1).startsWith(QStringLiteral("write failed: ")))
            << report->toStdString();
        EXPECT_TRUE(readFile(QStringLiteral("Esportazione.xls")) == old) << "the old file must stay byte for byte";
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(WholeFileTest, AFileDroppedHalfWayLeavesNothingBehind)
{
    // Cancelled, or simply gone out of scope, with bytes still waiting to be written.
    struct Case { const char* name; bool cancel; bool writeBehind; };
    const Case cases[] = {{"cancelled", true, true},
                          {"out of scope", false, true},
                          {"cancelled, caller's thread", true, false}};
    const QByteArray old = bytesAt(3, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Esportazione.xls"), old);
        {
            TWholeFile f(target());
            f.SetWriteBehind(c.writeBehind);
            ASSERT_TRUE(f.Open());
            EXPECT_EQ(writePieces(f, Hand::Mixed, {64 << 10, 3 * kMB}, 30 * kMB, nullptr), -1);
            if (c.cancel) {
                f.Cancel();
                EXPECT_TRUE(leftovers().isEmpty());
                EXPECT_FALSE(f.Write("x", 1));
                EXPECT_FALSE(f.Commit());
            }
        }
        EXPECT_TRUE(readFile(QStringLiteral("Esportazione.xls")) == old);
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

namespace {

// A second workstation writing the target: a child process that opens the new file and writes its
// bytes, tells the parent, then waits for the word: 'c' commits, 'k' ends the process there (a
// program killed half-way). Returns the child's pid; tell and hear are the parent's ends.
pid_t otherWriter(const QString& target, const QByteArray& bytes, int& hear, int& tell)
{
    int up[2], down[2];
    if (::pipe(up) != 0 || ::pipe(down) != 0)
        return -1;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(30);
        ::close(up[0]);
        ::close(down[1]);
        TWholeFile f(target);
        f.SetWriteBehind(false);
        const char ready = f.Open() && f.Write(bytes) ? 'r' : 'f';
        if (::write(up[1], &ready, 1) != 1)
            ::_exit(4);
        char word = 0;
        if (::read(down[0], &word, 1) != 1 || word == 'k')
            ::raise(SIGKILL);
        ::_exit(f.Commit() ? 0 : 1);
    }
    ::close(up[1]);
    ::close(down[0]);
    hear = up[0];
    tell = down[1];
    return pid;
}

} // namespace

// A writer killed half-way leaves its new file; the next write of the same target removes it, but
// not one another process is still writing, nor the new files of other targets or files that only
// look alike.
TEST_F(WholeFileTest, ANewFileLeftByAWriterGoneIsRemovedAtTheNextWriteOfItsTarget)
{
    writeFile(QStringLiteral("Esportazione.xls"), "vecchio");
    const QStringList others = {QStringLiteral(".Altro.xls.k3j9a.tmp"), QStringLiteral(".Esportazione.xls.K3J9A.tmp"),
                                QStringLiteral(".Esportazione.xls..tmp"), QStringLiteral("Esportazione.xls.tmp"),
                                QStringLiteral(".Esportazione.xls.k3j9a.tmp.bak")};
    for (const QString& name : others)
        writeFile(name, "altro");

    // Two writers of the target: the first killed half-way, the second still at work.
    int hearGone, tellGone, hearBusy, tellBusy;
    const pid_t gone = otherWriter(target(), "morto", hearGone, tellGone);
    const pid_t busy = otherWriter(target(), "vivo", hearBusy, tellBusy);
    ASSERT_GT(gone, 0);
    ASSERT_GT(busy, 0);
    char ready = 0;
    ASSERT_EQ(::read(hearGone, &ready, 1), 1);
    ASSERT_EQ(ready, 'r');
    ASSERT_EQ(::read(hearBusy, &ready, 1), 1);
    ASSERT_EQ(ready, 'r');
    ASSERT_EQ(::write(tellGone, "k", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(gone, &status, 0), gone);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QStringList before = leftovers();
    ASSERT_EQ(before.size(), 2 + 5) << before.join(QLatin1Char(' ')).toStdString();   // two new files and the look-alikes

    // The next write: the killed writer's file goes, the busy writer's stays.
    QString error;
    ASSERT_TRUE(WriteWholeFile(target(), "nuovo", &error)) << error.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("Esportazione.xls")), QByteArray("nuovo"));
    QStringList after = leftovers();
    EXPECT_EQ(after.size(), 1 + 5) << after.join(QLatin1Char(' ')).toStdString();
    for (const QString& name : others)
        after.removeAll(name);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(readFile(after.first()), QByteArray("vivo"));

    // The busy writer then commits as if nothing happened.
    ASSERT_EQ(::write(tellBusy, "c", 1), 1);
    ASSERT_EQ(::waitpid(busy, &status, 0), busy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(QStringLiteral("Esportazione.xls")), QByteArray("vivo"));
    QStringList last = leftovers();
    for (const QString& name : others)
        last.removeAll(name);
    EXPECT_TRUE(last.isEmpty()) << last.join(QLatin1Char(' ')).toStdString();
    for (const int fd : {hearGone, tellGone, hearBusy, tellBusy})
        ::close(fd);
}
