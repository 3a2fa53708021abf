// Whole-file scans: the same records in the same order as a plain read of the file, whatever the
// block size, an error when the file is cut short, and the shared lock let go however the scan
// ends.
#include "TestBase.h"

#include "storage/RecordFile.h"

#include <QFile>

#include <functional>

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace varnholt;

namespace {

constexpr int kSize = 12;
constexpr int kPerBlock = 5;   // records in a small block
constexpr qint64 kLargeBytes = qint64(2) << 20;   // a file of many default blocks

// Record i holds its number and a pattern, so a record read from the wrong place shows.
QByteArray record(int i)
{
    QByteArray r = QByteArray::number(i).rightJustified(8, '0');
    for (int k = r.size(); k < kSize; ++k)
        r += char('A' + (i * 7 + k) % 26);
    return r;
}

QByteArray content(int records, int tail = 0)
{
    QByteArray bytes;
    bytes.reserve(records * kSize + tail);
    for (int i = 0; i < records; ++i)
        bytes += record(i);
    return bytes + QByteArray(tail, 'z');
}

class RecordScanTest : public FolderTest {
protected:
    QString file() const { return path(QStringLiteral("Prova.qrv")); }
    void setBytes(const QByteArray& b) const { writeFile(QStringLiteral("Prova.qrv"), b); }

    // An exclusive lock taken through another open of the file, without waiting.
    bool otherCanLockExclusively() const
    {
        const int fd = ::open(QFile::encodeName(file()).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return ok;
    }
};

} // namespace

TEST_F(RecordScanTest, EveryBlockSizeGivesTheRecordsOfAPlainRead)
{
    // Around the block ends, with an incomplete tail, one record a block, and a file of many
    // blocks of the default size.
    struct Case { int records; int tail; qint64 blockBytes; };
    const int bigRecords = int(kLargeBytes / kSize) + 1234;
    const Case cases[] = {
        {0, 0, kPerBlock * kSize},
        {0, 7, kPerBlock * kSize},
        {1, 0, kPerBlock * kSize},
        {kPerBlock - 1, 0, kPerBlock * kSize},
        {kPerBlock, 0, kPerBlock * kSize},
        {kPerBlock + 1, 0, kPerBlock * kSize},
        {3 * kPerBlock, 0, kPerBlock * kSize},
        {3 * kPerBlock + 1, 5, kPerBlock * kSize},
        {7 * kPerBlock + 2, 0, kPerBlock * kSize},
        {40, 0, kSize},          // one record a block
        {40, 0, kSize - 1},      // a block smaller than a record still holds one
        {bigRecords, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, tail " << c.tail << ", block " << c.blockBytes);
        const QByteArray bytes = content(c.records, c.tail);
        setBytes(bytes);
        TRecordFile f(kSize);
        f.OpenOrCreate(file());
        QByteArray seen;
        seen.reserve(bytes.size());
        qint64 expectedPosition = 0;
        bool inOrder = true;
        {
            TRecordScan scan(f, c.blockBytes);
            EXPECT_EQ(scan.Count(), c.records);
            while (scan.Next()) {
                inOrder = inOrder && scan.Position() == expectedPosition++;
                seen.append(scan.Data(), kSize);
                if (scan.Buffer().size() != kSize || scan.Buffer().constData() != scan.Data())
                    inOrder = false;
            }
            EXPECT_FALSE(scan.Next());
            EXPECT_FALSE(scan.Next());
            EXPECT_EQ(scan.Position(), c.records);
        }
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(expectedPosition, c.records);
        EXPECT_TRUE(seen == bytes.left(c.records * kSize)) << "records differ from the file";
        EXPECT_TRUE(otherCanLockExclusively());
        f.Close();
    }
}

TEST_F(RecordScanTest, AFileCutShortDuringAScanFailsAtTheFirstMissingBlockAndStaysFailed)
{
    // Sixty blocks of five records; once the first record is read the file loses its end, in the
    // middle of a block or at a block end. Records before the cut's block come whole and in order;
    // the cut's block raises the error, and so does every later call.
    struct Case { int keep; int firstMissing; };
    const Case cases[] = {{30 * kPerBlock + 2, 30 * kPerBlock}, {30 * kPerBlock, 30 * kPerBlock},
                          {5 * kPerBlock + 4, 5 * kPerBlock}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kept " << c.keep);
        const QByteArray bytes = content(60 * kPerBlock);
        setBytes(bytes);
        TRecordFile f(kSize);
        f.OpenOrCreate(file());
        TRecordScan scan(f, kPerBlock * kSize);
        ASSERT_TRUE(scan.Next());
        ASSERT_EQ(::truncate(QFile::encodeName(file()).constData(), off_t(c.keep) * kSize), 0);
        QByteArray seen(scan.Data(), kSize);
        int delivered = 1;
        bool failed = false;
        std::string error;
        try {
            while (scan.Next()) {
                seen.append(scan.Data(), kSize);
                ++delivered;
            }
        } catch (const EArchiveError& e) {
            failed = true;
            error = e.what();
        }
        EXPECT_TRUE(failed) << "a short file must not look like a short list";
        EXPECT_NE(error.find("read beyond the last record"), std::string::npos) << error;
        EXPECT_EQ(delivered, c.firstMissing);
        EXPECT_TRUE(seen == bytes.left(delivered * kSize));
        EXPECT_THROW(scan.Next(), EArchiveError);
    }
}

TEST_F(RecordScanTest, AScanLeftEarlyLetsTheLockGo)
{
    // A file of many blocks: the scan is left after the first record, in the middle, on the last
    // record, by a caller's exception, and without reading anything.
    const int records = int(kLargeBytes / kSize) * 3;
    setBytes(content(records));
    struct Case { const char* name; int stopAfter; bool byException; };
    const Case cases[] = {{"before reading", 0, false},
                          {"after one record", 1, false},
                          {"in the middle", records / 2, false},
                          {"on the last record", records, false},
                          {"by an exception", records / 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordFile f(kSize);
        f.OpenOrCreate(file());
        int read = 0;
        bool caught = false;
        try {
            TRecordScan scan(f);
            EXPECT_FALSE(otherCanLockExclusively()) << "the scan holds the shared lock";
            while (read < c.stopAfter && scan.Next()) {
                EXPECT_EQ(QByteArray(scan.Data(), kSize), record(read));
                ++read;
            }
            if (c.byException)
                throw std::runtime_error("caller");
        } catch (const std::runtime_error&) {
            caught = true;
        }
        EXPECT_EQ(caught, c.byException);
        EXPECT_EQ(read, c.stopAfter);
        EXPECT_TRUE(otherCanLockExclusively()) << "the scan must let the lock go";
        // The file stays usable, and another scan reads it whole.
        qint64 count = 0;
        {
            TRecordScan again(f);
            while (again.Next())
                ++count;
        }
        EXPECT_EQ(count, records);
        f.Close();
    }
}

TEST_F(RecordScanTest, ScansOfOneFileSideBySideEachSeeTheWholeFile)
{
    // Two scans of the same open file at once (a list built while another is read): both hold
    // the shared lock, neither disturbs the other's blocks.
    const int records = int(kLargeBytes / kSize) + 999;
    const QByteArray bytes = content(records);
    setBytes(bytes);
    TRecordFile f(kSize);
    f.OpenOrCreate(file());
    QByteArray first, second;
    {
        TRecordScan a(f);
        TRecordScan b(f, kPerBlock * kSize);
        bool moreA = true, moreB = true;
        while (moreA || moreB) {
            if (moreA && (moreA = a.Next()))
                first.append(a.Data(), kSize);
            for (int k = 0; k < 3 && moreB; ++k)
                if ((moreB = b.Next()))
                    second.append(b.Data(), kSize);
        }
    }
    EXPECT_TRUE(first == bytes);
    EXPECT_TRUE(second == bytes);
    EXPECT_TRUE(otherCanLockExclusively());
    f.Close();
}

TEST_F(RecordScanTest, WhatElseTheSameOpenFileDoesDuringAScanKeepsTheScansLock)
{
    // A lock belongs to the open file: a read, a write or a second scan through the same
    // TRecordFile must not let go of the lock the scan holds, and the last scan lets it go.
    struct Case { const char* name; std::function<void(TRecordFile&)> act; };
    const Case cases[] = {
        {"a record read", [](TRecordFile& f) { f.ReadAt(3); }},
        {"stretches read", [](TRecordFile& f) { f.ReadSpansAt(2, {{0, 4}, {8, 12}}); }},
        {"a block read", [](TRecordFile& f) {
             std::vector<char> block(4 * kSize);
             f.ReadBlockAt(1, 4, block.data());
         }},
        {"a record rewritten", [](TRecordFile& f) {
             f.Buffer() = record(77);
             f.WriteAt(5);
         }},
        {"a second scan ended first", [](TRecordFile& f) {
             TRecordScan other(f);
             while (other.Next()) {
             }
         }},
        {"a second scan left early", [](TRecordFile& f) {
             TRecordScan other(f, kSize);
             other.Next();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setBytes(content(40));
        TRecordFile f(kSize);
        f.OpenOrCreate(file());
        {
            TRecordScan scan(f, kPerBlock * kSize);
            ASSERT_TRUE(scan.Next());
            c.act(f);
            EXPECT_FALSE(otherCanLockExclusively()) << "the scan's lock was let go";
            int count = 1;
            while (scan.Next())
                ++count;
            EXPECT_EQ(count, 40);
            EXPECT_FALSE(otherCanLockExclusively());
        }
        EXPECT_TRUE(otherCanLockExclusively());
        f.Close();
    }
}
