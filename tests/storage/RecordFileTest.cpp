// Record files: creation, positions, whole-record counting, locked appends, refused writes.
#include "FileSizeLimit.h"
#include "TestBase.h"
#include "Unprivileged.h"

#include "storage/RecordFile.h"
#include "storage/RecordLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnholt;

namespace {

// Record size in bytes for most tests in this file.
constexpr int kSize = 8;

// One record made of kSize copies of one byte, so each record in the file can be told apart by its
// fill.
QByteArray recordBytes(char fill) { return QByteArray(kSize, fill); }

class RecordFileTest : public FolderTest {
protected:
    QString file() const { return path(QStringLiteral("Prova.qrv")); }
    QByteArray bytes() const { return readFile(QStringLiteral("Prova.qrv")); }
    void setBytes(const QByteArray& b) const { writeFile(QStringLiteral("Prova.qrv"), b); }

    // Clears the buffer, sets it to the record, then appends the record at the end of the file.
    void appendRecord(TRecordFile& f, char fill)
    {
        f.ClearBuffer();
        f.Buffer() = recordBytes(fill);
        f.Append();
    }
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmpty)
{
    TRecordFile f(kSize);
    // The missing file is created with zero length; with no records the position is 0 and the file
    // is at its end, and record 0 cannot be read.
    f.OpenOrCreate(file());
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_EQ(f.RecordCount(), 0);
    EXPECT_TRUE(f.AtEnd());
    EXPECT_EQ(f.Position(), 0);
    EXPECT_FALSE(f.IsReadOnly());
    EXPECT_THROW(f.ReadAt(0), EArchiveError);
    f.Close();
    EXPECT_EQ(QFileInfo(file()).size(), 0);
}

TEST_F(RecordFileTest, ExistingFileIsOpenedUntouched)
{
    const QByteArray content = recordBytes('a') + recordBytes('b');
    setBytes(content);
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    // 16 bytes of 8-byte records count as 2.
    EXPECT_EQ(f.RecordCount(), 2);
    f.Close();
    EXPECT_EQ(bytes(), content);
}

TEST_F(RecordFileTest, PositionsFollowEachOperation)
{
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    appendRecord(f, 'a');
    EXPECT_EQ(f.Position(), 1); // 1-based number of the new record
    appendRecord(f, 'b');
    EXPECT_EQ(f.Position(), 2);
    appendRecord(f, 'c');
    EXPECT_EQ(f.Position(), 3);
    EXPECT_TRUE(f.AtEnd());

    // ReadAt takes a 0-based index, yet Position is then 2: after a read or write it is the number
    // of records up to and including the one last touched.
    f.ReadAt(1);
    EXPECT_EQ(f.Position(), 2);
    EXPECT_EQ(f.Buffer(), recordBytes('b'));

    f.Buffer() = recordBytes('B');
    // WriteAt overwrites in place, so the count stays 3.
    f.WriteAt(1);
    EXPECT_EQ(f.Position(), 2);
    EXPECT_EQ(f.RecordCount(), 3);
    f.Close();
    EXPECT_EQ(bytes(), recordBytes('a') + recordBytes('B') + recordBytes('c'));

    // A scan from the start sees every record once, in order.
    f.OpenOrCreate(file());
    // Reopening starts the position at 0 again.
    EXPECT_EQ(f.Position(), 0);
    QByteArray seen;
    while (!f.AtEnd()) {
        f.ReadNext();
        seen += f.Buffer();
    }
    EXPECT_EQ(seen, bytes());
    EXPECT_EQ(f.Position(), 3);
    // Past the last record ReadNext throws rather than returning an empty buffer.
    EXPECT_THROW(f.ReadNext(), EArchiveError);
    f.Close();
}

TEST_F(RecordFileTest, IncompleteTailIsNotCountedAndIsOverwritten)
{
    // 19 bytes: two whole records and a 3-byte tail.
    setBytes(recordBytes('a') + recordBytes('b') + QByteArray("xyz"));
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    EXPECT_EQ(f.RecordCount(), 2);
    // Index 2 would be the tail, which is not a whole record, so reading it and rewriting it both
    // throw.
    EXPECT_THROW(f.ReadAt(2), EArchiveError);
    EXPECT_THROW(f.WriteAt(2), EArchiveError);
    // The append starts at offset 16, over the tail, so "xyz" is replaced and the file ends at 24
    // bytes.
    appendRecord(f, 'c');
    EXPECT_EQ(f.Position(), 3);
    EXPECT_EQ(f.RecordCount(), 3);
    f.Close();
    EXPECT_EQ(bytes(), recordBytes('a') + recordBytes('b') + recordBytes('c'));
}

// An append whose write fails part way (here the file may not grow past a limit, as on a full
// disk) is an error, and the file keeps its old bytes: no part of the record at its end, and an
// incomplete tail the write began to overwrite has its bytes back.
TEST_F(RecordFileTest, AFailedAppendLeavesTheFileAsItWas)
{
    struct Case {
        const char* name;
        QByteArray content;
        // With 'whole records' the append may write 3 of its 8 bytes. With the tail the limit is
        // 21, so the write covers bytes 16 to 20, over "xyz", then fails, and those tail bytes
        // must be restored.
        long long room;   // bytes the file may grow by
    };
    const Case cases[] = {
        {"whole records", recordBytes('a') + recordBytes('b'), 3},
        {"incomplete tail", recordBytes('a') + recordBytes('b') + QByteArray("xyz"), 2},
        {"empty file", QByteArray(), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBytes(c.content);
        // The file may not grow past its old size plus room while the lambda runs.
        const auto report = RunWithFileSizeLimit(c.content.size() + c.room, [&] {
            TRecordFile f(kSize);
            f.OpenOrCreate(file());
            try {
                appendRecord(f, 'c');
            } catch (const EArchiveError&) {
                return QStringLiteral("refused, count %1").arg(f.RecordCount());
            }
            return QStringLiteral("appended");
        });
        ASSERT_TRUE(report.has_value());
        // After a refusal the count is the old count of whole records: 16/8 = 2, 19/8 = 2, 0/8 =
        // 0.
        EXPECT_EQ(*report, QStringLiteral("refused, count %1").arg(c.content.size() / kSize));
        EXPECT_EQ(bytes(), c.content);
    }
}

// An append with a check: the check runs under the exclusive lock, may scan the file without
// letting the lock go, and a refusal writes nothing.
TEST_F(RecordFileTest, AnAppendsCheckRunsUnderItsLockAndMayRefuse)
{
    setBytes(recordBytes('a') + recordBytes('b'));
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    // A separate open of the same file: its flock calls contend with the lock that f takes, and
    // LOCK_NB makes each probe fail at once instead of waiting.
    const int other = ::open(QFile::encodeName(file()).constData(), O_RDWR);
    ASSERT_GE(other, 0);
    for (const bool admit : {false, true}) {
        SCOPED_TRACE(admit);
        f.Buffer() = recordBytes('c');
        qint64 seen = -1;
        QByteArray scanned;
        // The check receives the record count before the append (2 here) and decides by its return
        // value whether the record is written.
        const bool appended = f.Append([&](qint64 count) {
            seen = count;
            {
                // A scan of the first byte of each record, run from inside the check while the
                // lock is held.
                TRecordScan scan(f, {{0, 1}});
                while (scan.Next())
                    scanned += scan.Buffer().at(0);
            }
            // Still locked after the scan: no other workstation can read or append meanwhile.
            EXPECT_NE(::flock(other, LOCK_SH | LOCK_NB), 0);
            return admit;
        });
        // The refused pass adds nothing; only the admitted pass appends 'c', so the file ends with
        // exactly one 'c'.
        EXPECT_EQ(appended, admit);
        EXPECT_EQ(seen, 2);
        EXPECT_EQ(scanned, QByteArray("ab"));
        EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the lock is let go after the append";
        ::flock(other, LOCK_UN);
    }
    ::close(other);
    f.Close();
    EXPECT_EQ(bytes(), recordBytes('a') + recordBytes('b') + recordBytes('c'));
}

// A rewrite with a check: the check sees what the record holds under the exclusive lock, may scan
// the file without letting the lock go, and a refusal writes nothing (no journal either).
TEST_F(RecordFileTest, ARewritesCheckSeesTheStoredRecordUnderItsLockAndMayRefuse)
{
    setBytes(recordBytes('a') + recordBytes('b') + recordBytes('c'));
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    const int other = ::open(QFile::encodeName(file()).constData(), O_RDWR);
    ASSERT_GE(other, 0);
    for (const bool admit : {false, true}) {
        SCOPED_TRACE(admit);
        f.Buffer() = recordBytes('z');
        QByteArray stored, scanned;
        // The check receives the bytes stored at record 1 as read under the lock, not the buffer
        // about to be written.
        const bool written = f.WriteAt(1, [&](const QByteArray& old) {
            stored = old;
            {
                TRecordScan scan(f, {{0, 1}});
                while (scan.Next())
                    scanned += scan.Buffer().at(0);
            }
            EXPECT_NE(::flock(other, LOCK_SH | LOCK_NB), 0) << "still locked after the scan";
            // Hidden files are listed too, so any file besides Prova.qrv, a hidden one included,
            // would make the count more than 1.
            EXPECT_TRUE(QDir(folder()).entryList(QDir::Hidden | QDir::Files).size() == 1) << "no journal yet";
            return admit;
        });
        EXPECT_EQ(written, admit);
        EXPECT_TRUE(stored == recordBytes('b'));
        EXPECT_EQ(scanned, QByteArray("abc"));
        EXPECT_TRUE(f.Buffer() == recordBytes('z')) << "the record to write is left as it was";
        EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0) << "the lock is let go after the rewrite";
        ::flock(other, LOCK_UN);
        EXPECT_TRUE(bytes() == recordBytes('a') + (admit ? recordBytes('z') : recordBytes('b')) + recordBytes('c'));
        // The three records are put back so the second pass starts from the same file.
        setBytes(recordBytes('a') + recordBytes('b') + recordBytes('c'));
    }
    ::close(other);
    f.Close();
}

TEST_F(RecordFileTest, ReadsAndRewritesOutsideTheRecordsAreRefused)
{
    setBytes(recordBytes('a') + recordBytes('b'));
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    // Two records exist, so the only valid indexes are 0 and 1.
    EXPECT_THROW(f.ReadAt(2), EArchiveError);
    EXPECT_THROW(f.ReadAt(-1), EArchiveError);
    f.Buffer() = recordBytes('z');
    // WriteAt does not extend the file: index 2, just past the end, is refused like any other
    // index outside the records.
    EXPECT_THROW(f.WriteAt(2), EArchiveError);
    EXPECT_THROW(f.WriteAt(5), EArchiveError);
    EXPECT_THROW(f.WriteAt(-1), EArchiveError);
    // Positions whose offset would not fit a file offset are refused before any arithmetic.
    for (const qint64 huge : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max() / kSize,
                              std::numeric_limits<qint64>::max() / kSize + 1, qint64(1) << 62}) {
        EXPECT_THROW(f.ReadAt(huge), EArchiveError) << huge;
        EXPECT_THROW(f.WriteAt(huge), EArchiveError) << huge;
    }
    f.Close();
    EXPECT_EQ(bytes(), recordBytes('a') + recordBytes('b'));
}

TEST_F(RecordFileTest, StretchesOfARecordAreReadIntoTheirPlaces)
{
    setBytes("abcdefgh" "ABCDEFGH");
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    f.ClearBuffer();
    // Spans are half-open [start, end): {0,2} reads bytes 0 and 1, and {5,8} bytes 5 to 7, of
    // record 1; bytes 2 to 4 keep the zeros that ClearBuffer put there.
    f.ReadSpansAt(1, {{0, 2}, {5, 8}});
    EXPECT_EQ(f.Buffer(), QByteArray("AB\0\0\0FGH", 8));
    EXPECT_EQ(f.Position(), 2);
    for (const std::vector<std::pair<int, int>>& bad :
         std::vector<std::vector<std::pair<int, int>>>{{{-1, 2}}, {{3, 2}}, {{0, 9}}}) {
        EXPECT_THROW(f.ReadSpansAt(0, bad), EArchiveError);
    }
    EXPECT_THROW(f.ReadSpansAt(2, {{0, 1}}), EArchiveError);                      // beyond the last record
    EXPECT_THROW(f.ReadSpansAt(std::numeric_limits<qint64>::max(), {{0, 1}}), EArchiveError);
    f.Close();
}

TEST_F(RecordFileTest, BlocksOfWholeRecordsAreReadAtOnce)
{
    // 27 bytes: three whole records and a 3-byte tail.
    setBytes("abcdefgh" "ABCDEFGH" "12345678" "xyz");   // an incomplete tail is no record
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    char block[4 * kSize] = {};   // room for the most any call below asks, refused or not
    // Records 1 and 2 land back to back in the block, and Position is then 3, just past the last
    // record read.
    f.ReadBlockAt(1, 2, block);
    EXPECT_EQ(QByteArray(block, 2 * kSize), QByteArray("ABCDEFGH" "12345678"));
    EXPECT_EQ(f.Position(), 3);
    f.ReadBlockAt(0, 0, block);   // nothing asked, nothing read
    // {2,2} runs past the third record, {0,4} asks for four of three, negative values are refused,
    // and max/kSize records from record 1 would end beyond what a file offset can hold.
    for (const auto& [position, count] : std::vector<std::pair<qint64, qint64>>{
             {2, 2}, {0, 4}, {-1, 1}, {0, -1}, {std::numeric_limits<qint64>::max(), 1},
             {1, std::numeric_limits<qint64>::max() / kSize}}) {
        EXPECT_THROW(f.ReadBlockAt(position, count, block), EArchiveError) << position << " " << count;
    }
    f.Close();
}

TEST_F(RecordFileTest, ClosedFileRefusesEveryOperation)
{
    // Never opened: every call here except Close throws.
    TRecordFile f(kSize);
    EXPECT_THROW(f.RecordCount(), EArchiveError);
    EXPECT_THROW(f.ReadAt(0), EArchiveError);
    EXPECT_THROW(f.ReadNext(), EArchiveError);
    EXPECT_THROW(f.Append(), EArchiveError);
    EXPECT_THROW(f.AtEnd(), EArchiveError);
    EXPECT_NO_THROW(f.Close());
}

TEST_F(RecordFileTest, FolderInPlaceOfFileIsAnError)
{
    // A folder with the file's name stands where the file should be.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Prova.qrv")));
    TRecordFile f(kSize);
    EXPECT_THROW(f.OpenOrCreate(file()), EArchiveError);
    EXPECT_FALSE(f.IsOpen());
}

TEST_F(RecordFileTest, AFifoOrDeviceInPlaceOfTheFileIsRefusedWithoutWaiting)
{
    // Opening a FIFO for reading would wait for a writer for ever: a child runs the open and is
    // killed by its alarm if it hangs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
    for (const mode_t mode : {mode_t(0600), mode_t(0400)}) {
        ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), mode), 0);
        // Buffered output is flushed before fork so that parent and child do not both write it.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::alarm(20);
            // 2 means OpenOrCreate returned without throwing; only its refusal sets 0.
            int rc = 2;
            try {
                TRecordFile f(kSize);
                f.OpenOrCreate(file());
            } catch (const EArchiveError&) {
                rc = 0;
            }
            ::_exit(rc);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "mode " << mode << " status " << status;
    }
    TRecordFile dev(kSize);
    // /dev/zero is a character device; opening it must throw as well.
    EXPECT_THROW(dev.OpenOrCreate(QStringLiteral("/dev/zero")), EArchiveError);
}

TEST_F(RecordFileTest, AReadWhileAnotherProcessRewritesTheRecordNeverMixesTwoSaves)
{
    // Large records make a read that overlaps a rewrite likely: every read must be one save whole.
    // (Each rewrite is flushed to the disk, through its journal, so a few hundred take seconds.)
    constexpr int kBig = 1 << 20;
    constexpr int kRewrites = 150;
    {
        TRecordFile f(kBig);
        f.OpenOrCreate(file());
        f.Buffer() = QByteArray(kBig, 'a');
        f.Append();
        f.Close();
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int rc = 0;
        try {
            TRecordFile f(kBig);
            f.OpenOrCreate(file());
            for (int i = 0; i < kRewrites; ++i) {
                f.Buffer() = QByteArray(kBig, i % 2 ? 'a' : 'b');
                // The child alternates whole fills of the one 1 MiB record: 'b' when i is even,
                // 'a' when i is odd.
                f.WriteAt(0);
            }
            f.Close();
        } catch (const EArchiveError&) {
            rc = 1;
        }
        ::_exit(rc);
    }
    TRecordFile f(kBig);
    f.OpenOrCreate(file());
    int reads = 0, mixed = 0;
    int status = 0;
    // WNOHANG returns 0 while the child runs; the parent keeps reading until the child has ended
    // and at least 50 reads are done.
    while (::waitpid(pid, &status, WNOHANG) == 0 || reads < 50) {
        f.ReadAt(0);
        ++reads;
        const QByteArray& b = f.Buffer();
        const char first = b.at(0);
        // A read is whole when every byte equals its first byte; any blend of 'a' and 'b' counts
        // as mixed.
        if (b.count(first) != kBig)
            ++mixed;
    }
    f.Close();
    if (status == 0)
        ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
}

TEST_F(RecordFileTest, CountSeesRecordsAppendedByAnotherHandle)
{
    TRecordFile scan(kSize), writer(kSize);
    scan.OpenOrCreate(file());
    writer.OpenOrCreate(file());
    appendRecord(writer, 'a');
    // RecordCount asks the file each time, so appends made through writer show at once.
    EXPECT_EQ(scan.RecordCount(), 1);
    appendRecord(writer, 'b');
    EXPECT_EQ(scan.RecordCount(), 2);
    // A rewrite checks the count at the time of the write, not a remembered one.
    scan.Buffer() = recordBytes('B');
    EXPECT_NO_THROW(scan.WriteAt(1));
    scan.Close();
    writer.Close();
    EXPECT_EQ(bytes(), recordBytes('a') + recordBytes('B'));
}

TEST_F(RecordFileTest, ClearBufferZeroFills)
{
    TRecordFile f(kSize);
    // A new TRecordFile holds kSize zero bytes before any open.
    EXPECT_EQ(f.Buffer(), QByteArray(kSize, '\0'));
    f.Buffer().fill('x');
    f.ClearBuffer();
    EXPECT_EQ(f.Buffer(), QByteArray(kSize, '\0'));
}

TEST_F(RecordFileTest, MissingFileInReadOnlyFolderIsAnError)
{
    // 0555: no file can be created in the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
    const QString name = file();
    EXPECT_AS_UNPRIVILEGED(folder(), [&] {
        TRecordFile f(kSize);
        bool raised = false;
        try {
            f.OpenOrCreate(name);
        } catch (const EArchiveError&) {
            raised = true;
        }
        CHECK_THAT(raised);
        // The failed create leaves no file behind.
        CHECK_THAT(!QFile::exists(name));
        return true;
    });
}

TEST_F(RecordFileTest, UnreadableFileIsAnErrorAndIsNeverRecreated)
{
    const QByteArray content = recordBytes('a') + recordBytes('b');
    setBytes(content);
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    // The file is 0000 in a writable folder: the open must throw rather than put a fresh empty
    // file in its place.
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0000), 0);
    const QString name = file();
    EXPECT_AS_UNPRIVILEGED(folder(), [&] {
        TRecordFile f(kSize);
        bool raised = false;
        try {
            f.OpenOrCreate(name);
        } catch (const EArchiveError&) {
            raised = true;
        }
        CHECK_THAT(raised);
        CHECK_THAT(!f.IsOpen());
        return true;
    });
    ::chmod(QFile::encodeName(file()).constData(), 0644);
    EXPECT_EQ(bytes(), content);
}

TEST_F(RecordFileTest, ReadOnlyFileIsReadableButRefusesWrites)
{
    const QByteArray content = recordBytes('a') + recordBytes('b');
    setBytes(content);
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0444), 0);
    const QString name = file();
    EXPECT_AS_UNPRIVILEGED(folder(), [&] {
        TRecordFile f(kSize);
        f.OpenOrCreate(name);
        // A 0444 file opens read-only instead of failing.
        CHECK_THAT(f.IsReadOnly());
        CHECK_THAT(f.RecordCount() == 2);
        f.ReadAt(1);
        CHECK_THAT(f.Buffer() == recordBytes('b'));
        int refused = 0;
        // Append and WriteAt must both throw, bringing refused to 2.
        try { f.Append(); } catch (const EArchiveError&) { ++refused; }
        try { f.WriteAt(0); } catch (const EArchiveError&) { ++refused; }
        CHECK_THAT(refused == 2);
        f.Close();
        return true;
    });
    EXPECT_EQ(bytes(), content);
}

TEST_F(RecordFileTest, TwoProcessesAppendingLoseNoRecord)
{
    // One short-string field of room 15, which the keys below, such as "1-999", fit into.
    const RecordLayout layout(FieldKind::ShortString, {{QStringLiteral("Chiave"), 15}});
    const QString name = file();
    constexpr int kEach = 1000;
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int rc = 0;
            try {
                TRecordFile f(layout.Size());
                // r writes into f's buffer, so the key set below is what Append writes.
                Record r(layout, f.Buffer());
                for (int i = 0; i < kEach; ++i) {
                    // Every save opens, appends and closes, as the windows do.
                    f.OpenOrCreate(name);
                    f.ClearBuffer();
                    // Keys are writer-index, distinct across both children, so any lost or
                    // overwritten record shows in the key count.
                    r.Set(0, QStringLiteral("%1-%2").arg(writer).arg(i));
                    f.Append();
                    f.Close();
                }
            } catch (const EArchiveError&) {
                rc = 1;
            }
            ::_exit(rc);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TRecordFile f(layout.Size());
    Record r(layout, f.Buffer());
    f.OpenOrCreate(name);
    EXPECT_EQ(f.RecordCount(), 2 * kEach);
    // 2000 records in exactly 2000 record sizes of bytes: no append overwrote or interleaved with
    // another.
    EXPECT_EQ(QFileInfo(name).size(), qint64(2 * kEach) * layout.Size());
    QSet<QString> keys;
    while (!f.AtEnd()) {
        f.ReadNext();
        keys.insert(r.Get(0));
    }
    f.Close();
    // All 2000 keys are present and distinct.
    EXPECT_EQ(keys.size(), 2 * kEach);
    EXPECT_TRUE(keys.contains(QStringLiteral("0-999")));
    EXPECT_TRUE(keys.contains(QStringLiteral("1-0")));
}

} // namespace

// ---- Whole-file scans -------------------------------------------------------------------------

TEST_F(RecordFileTest, AScanReadsEveryWholeRecordInOrderAcrossBlockEnds)
{
    // Blocks of three records: files ending before, at and after a block end, and an incomplete tail.
    struct Case { int records; int tail; };
    // Blocks hold 3 records: 0, 1, 2, 3, 4, 6 and 7 records fall before, at and after block ends,
    // and two cases add a 3- or 5-byte tail.
    const Case cases[] = {{0, 0}, {0, 3}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {7, 5}};
    for (const Case& c : cases) {
        // The trace reads as records and tail, e.g. 705 for 7 records with a 5-byte tail.
        SCOPED_TRACE(c.records * 100 + c.tail);
        QByteArray content;
        for (int i = 0; i < c.records; ++i)
            content += recordBytes(char('a' + i));
        content += QByteArray(c.tail, 'z');
        setBytes(content);
        TRecordFile f(kSize);
        f.OpenOrCreate(file());
        QByteArray seen;
        std::vector<qint64> positions;
        {
            // A scan given a byte size reads blocks of that many bytes, here 24, three records
            // each.
            TRecordScan scan(f, 3 * kSize);
            // Count covers whole records only, so the tail is left out.
            EXPECT_EQ(scan.Count(), c.records);
            while (scan.Next()) {
                // Data points at the current record within the block, and Buffer must hold the
                // same bytes.
                seen += QByteArray(scan.Data(), kSize);
                EXPECT_EQ(scan.Buffer(), QByteArray(scan.Data(), kSize));
                // Scan positions are 0-based record indexes: 0, 1, 2 and so on.
                positions.push_back(scan.Position());
            }
            // Once the records are done, Next keeps returning false.
            EXPECT_FALSE(scan.Next());
        }
        f.Close();
        EXPECT_EQ(seen, content.left(c.records * kSize));
        std::vector<qint64> expected(size_t(c.records));
        for (int i = 0; i < c.records; ++i)
            expected[size_t(i)] = i;
        EXPECT_EQ(positions, expected);
        EXPECT_EQ(bytes(), content); // a scan writes nothing
    }
}

TEST_F(RecordFileTest, AScanHoldsOneSharedLockUntilItEnds)
{
    setBytes(recordBytes('a') + recordBytes('b'));
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    const int other = ::open(QFile::encodeName(file()).constData(), O_RDWR);
    ASSERT_GE(other, 0);
    {
        TRecordScan scan(f, kSize);
        ASSERT_TRUE(scan.Next());
        // Another workstation's save (an exclusive lock) waits for the scan; other readers do not.
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);
        ::flock(other, LOCK_UN);
        ASSERT_TRUE(scan.Next());
        // The lock is still held between records, not taken per record.
        EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    }
    // Destroying the scan lets the lock go.
    EXPECT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    ::flock(other, LOCK_UN);
    ::close(other);
    f.Close();
}

TEST_F(RecordFileTest, AFileCutShortDuringAScanIsAnErrorNotAShortList)
{
    setBytes(recordBytes('a') + recordBytes('b') + recordBytes('c'));
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    TRecordScan scan(f, kSize);
    ASSERT_TRUE(scan.Next());
    // The file is cut to one record after record 0 was read; the next Next throws instead of
    // ending the list early.
    ASSERT_EQ(::truncate(QFile::encodeName(file()).constData(), kSize), 0);
    EXPECT_THROW(scan.Next(), EArchiveError);
}

// A scan of stretches reads them of every record, in order, whether the records are few (read in
// this thread), many (read by several threads at once) or more than are gathered at one time, and
// the rest of each record stays zero.
TEST_F(RecordFileTest, AScanOfStretchesReadsThemOfEveryRecord)
{
    // Counts from none to 900000, so that small, large and very large files are each scanned.
    for (const int records : {0, 1, 2, 255, 256, 1000, 900000}) {
        SCOPED_TRACE(records);
        QByteArray content;
        content.reserve(qsizetype(records) * kSize);
        for (int i = 0; i < records; ++i)
            content += QByteArray::number(i).rightJustified(kSize, '0');
        setBytes(content);
        TRecordFile f(kSize);
        f.OpenOrCreate(file());
        TRecordScan scan(f, {{0, 2}, {5, 8}});
        ASSERT_EQ(scan.Count(), records);
        int i = 0;
        while (scan.Next()) {
            ASSERT_EQ(scan.Position(), i);
            QByteArray expected = content.mid(qsizetype(i) * kSize, kSize);
            // Bytes 2 to 4 lie outside both spans and must read as zero: "00000042" is expected as
            // "00", three NULs, then "042".
            expected.replace(2, 3, QByteArray(3, '\0'));
            ASSERT_EQ(scan.Buffer(), expected) << i;
            ++i;
        }
        EXPECT_EQ(i, records);
        EXPECT_FALSE(scan.Next());
    }
}

TEST_F(RecordFileTest, AFileCutShortBeforeAScanOfStretchesReadsIsAnErrorAtTheFirstMissingRecord)
{
    QByteArray content;
    for (int i = 0; i < 600; ++i)
        content += QByteArray::number(i).rightJustified(kSize, '0');
    setBytes(content);
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    TRecordScan scan(f, {{0, 8}});
    // The file is cut to 400 whole records plus 3 bytes after the scan was made on 600 records.
    ASSERT_EQ(::truncate(QFile::encodeName(file()).constData(), 400 * kSize + 3), 0);
    int read = 0;
    try {
        while (scan.Next()) {
            ASSERT_EQ(scan.Buffer(), content.mid(qsizetype(read) * kSize, kSize));
            ++read;
        }
        ADD_FAILURE() << "the scan ended as if the file were whole";
    } catch (const EArchiveError&) {
    }
    // Exactly the 400 whole records come back before the error at record 400.
    EXPECT_EQ(read, 400);
    // A further Next throws again rather than reporting an end.
    EXPECT_THROW(scan.Next(), EArchiveError);
}
