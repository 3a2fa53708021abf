#include "storage/RecordFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/FileIo.h"

namespace varnholt {

namespace {

[[noreturn]] void fail(const char* what, const QString& path, int err)
{
    throw EArchiveError(FileErrorText(what, path, err));
}

// Held while a save's own check runs under the save's exclusive lock: the check's reads and scans
// find the file locked already, and neither take nor let go of the lock.
struct ScanHold {
    int& holds;
    explicit ScanHold(int& h) : holds(h) { ++holds; }
    ~ScanHold() { --holds; }
    ScanHold(const ScanHold&) = delete;
    ScanHold& operator=(const ScanHold&) = delete;
};

} // namespace

// The file's lock for one operation (exclusive for writes, shared for reads), released when the
// scope ends. Locks belong to the open file, so while a scan of the same TRecordFile holds its
// shared lock a read takes none (the scan's covers it) and a write goes back to the shared lock
// instead of letting every lock go.
class TRecordFile::Lock {
public:
    Lock(TRecordFile& file, int kind) : m_file(file), m_after(file.m_scanHolds > 0 ? LOCK_SH : LOCK_UN)
    {
        if (file.m_scanHolds > 0 && kind == LOCK_SH)
            return;
        file.lock(kind, m_after);
        m_held = true;
    }
    ~Lock()
    {
        if (m_held)
            LockFile(m_file.m_fd, m_after);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    TRecordFile& m_file;
    int m_after;
    bool m_held = false;
};

void TRecordFile::lock(int kind, int onFailure)
{
    try {
        if (const int err = LockFile(m_fd, kind))
            fail("lock failed", m_path, err);
        if (kind == LOCK_EX) {
            m_journal.Settle(m_fd, m_recordSize, m_readOnly);
            return;
        }
        // A journal seen under the shared lock is one a crash left (a save holds the exclusive
        // lock until its journal is gone): it is settled under the exclusive lock, then the shared
        // lock is taken again (not in one step: another save may come between, so look again).
        while (m_journal.Exists()) {
            if (const int err = LockFile(m_fd, LOCK_EX))
                fail("lock failed", m_path, err);
            m_journal.Settle(m_fd, m_recordSize, m_readOnly);
            if (const int err = LockFile(m_fd, LOCK_SH))
                fail("lock failed", m_path, err);
        }
    } catch (const EArchiveError&) {
        LockFile(m_fd, onFailure);
        throw;
    }
}

TRecordFile::TRecordFile(int recordSize)
    : m_recordSize(recordSize), m_buffer(recordSize > 0 ? recordSize : 0, '\0')
{
}

TRecordFile::~TRecordFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TRecordFile::OpenOrCreate(const QString& path)
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_path = path;
    m_position = 0;
    m_count = -1;
    m_scanHolds = 0;
    m_readOnly = false;
    if (m_recordSize <= 0)
        fail("invalid record size", path, 0);

    const QByteArray name = QFile::encodeName(path);
    // A folder, FIFO or device of that name is refused before any open that could wait on it.
    if (IsSpecialFile(path))
        fail("not a regular file", path, 0);
    int fd = OpenFile(name, O_RDWR | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        // Only a missing file is created; O_EXCL never touches one that appeared meanwhile.
        fd = OpenFile(name, O_RDWR | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST)
            fd = OpenFile(name, O_RDWR);
        else if (fd < 0)
            fail("cannot create", path, errno);
    }
    if (fd < 0) {
        const int rwError = errno;
        fd = OpenFile(name, O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            fail("cannot open", path, rwError);
        m_readOnly = true;
    }
    struct stat st;
    if (::fstat(fd, &st) < 0) {
        const int err = errno;
        ::close(fd);
        fail("cannot read the size", path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        fail("not a regular file", path, 0);
    }
    // Back to blocking reads and writes (O_NONBLOCK only kept the open from waiting).
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_journal.SetFile(path);
    // What a crash left in the middle of a rewrite is settled before anything is read.
    if (m_journal.LeftOver()) {
        try {
            Lock settled(*this, LOCK_EX);
        } catch (const EArchiveError&) {
            ::close(m_fd);
            m_fd = -1;
            throw;
        }
    }
}

void TRecordFile::requireOpen() const
{
    if (m_fd < 0)
        fail("file not open", m_path, 0);
}

qint64 TRecordFile::countNow()
{
    struct stat st;
    if (::fstat(m_fd, &st) < 0)
        fail("cannot read the size", m_path, errno);
    m_count = qint64(st.st_size) / m_recordSize;
    return m_count;
}

qint64 TRecordFile::RecordCount()
{
    requireOpen();
    return countNow();
}

void TRecordFile::readRecord(qint64 position)
{
    requireOpen();
    // Out of range before any arithmetic: the offset of a huge position would overflow.
    if (position < 0 || position > std::numeric_limits<off_t>::max() / m_recordSize - 1)
        fail("invalid position", m_path, 0);
    if (m_buffer.size() != m_recordSize)
        m_buffer.resize(m_recordSize, '\0');
    const size_t want = size_t(m_recordSize);
    size_t got;
    int err;
    {
        // A record rewritten by another workstation meanwhile is read whole, never half of each save.
        Lock lock(*this, LOCK_SH);
        got = ReadAll(m_fd, m_buffer.data(), want, off_t(position) * m_recordSize);
        err = errno;
    }
    if (got < want)
        fail(err ? "read failed" : "read beyond the last record", m_path, err);
    m_position = position + 1;
}

void TRecordFile::appendRecord(qint64 position)
{
    if (m_buffer.size() != m_recordSize)
        m_buffer.resize(m_recordSize, '\0');
    const size_t want = size_t(m_recordSize);
    if (WriteAll(m_fd, m_buffer.constData(), want, off_t(position) * m_recordSize) < want)
        fail("write failed", m_path, errno ? errno : ENOSPC);
    // On the disk before the caller tells the user the record is saved.
    if (const int err = FlushData(m_fd))
        fail("flush failed", m_path, err);
}

void TRecordFile::ReadAt(qint64 position)
{
    readRecord(position);
}

void TRecordFile::ReadSpansAt(qint64 position, const std::vector<std::pair<int, int>>& spans)
{
    requireOpen();
    if (position < 0 || position > std::numeric_limits<off_t>::max() / m_recordSize - 1)
        fail("invalid position", m_path, 0);
    for (const auto& s : spans)
        if (s.first < 0 || s.second < s.first || s.second > m_recordSize)
            fail("invalid span", m_path, 0);
    if (m_buffer.size() != m_recordSize)
        m_buffer.resize(m_recordSize, '\0');
    bool whole = true;
    int err = 0;
    {
        Lock lock(*this, LOCK_SH);
        for (const auto& s : spans) {
            const size_t want = size_t(s.second - s.first);
            if (ReadAll(m_fd, m_buffer.data() + s.first, want, off_t(position) * m_recordSize + s.first) < want) {
                whole = false;
                err = errno;
                break;
            }
        }
    }
    if (!whole)
        fail(err ? "read failed" : "read beyond the last record", m_path, err);
    m_position = position + 1;
}

void TRecordFile::ReadBlockAt(qint64 position, qint64 count, char* dest)
{
    requireOpen();
    if (position < 0 || count < 0 || position > std::numeric_limits<off_t>::max() / m_recordSize - 1 - count)
        fail("invalid position", m_path, 0);
    const size_t want = size_t(count) * size_t(m_recordSize);
    size_t got;
    int err;
    {
        Lock lock(*this, LOCK_SH);
        got = ReadAll(m_fd, dest, want, off_t(position) * m_recordSize);
        err = errno;
    }
    if (got < want)
        fail(err ? "read failed" : "read beyond the last record", m_path, err);
    m_position = position + count;
}

void TRecordFile::WriteAt(qint64 position)
{
    WriteAt(position, {});
}

bool TRecordFile::WriteAt(qint64 position, const std::function<bool(const QByteArray& stored)>& admit)
{
    requireOpen();
    if (m_readOnly)
        fail("file is read-only", m_path, EACCES);
    if (position < 0 || position > std::numeric_limits<off_t>::max() / m_recordSize - 1)
        fail("invalid position", m_path, 0);
    Lock lock(*this, LOCK_EX);
    if (position >= countNow())
        fail("rewrite beyond the last record", m_path, 0);
    if (m_buffer.size() != m_recordSize)
        m_buffer.resize(m_recordSize, '\0');
    // What the record holds now: for the check, and written back should the write in place fail.
    QByteArray stored(m_recordSize, Qt::Uninitialized);
    if (ReadAll(m_fd, stored.data(), size_t(m_recordSize), off_t(position) * m_recordSize) < size_t(m_recordSize))
        fail("read failed", m_path, errno);
    if (admit) {
        ScanHold hold(m_scanHolds);
        if (!admit(stored))
            return false;
    }
    m_journal.Rewrite(m_fd, m_recordSize, position, m_buffer.constData(), stored.constData());
    m_position = position + 1;
    return true;
}

void TRecordFile::Append()
{
    Append({});
}

bool TRecordFile::Append(const std::function<bool(qint64 count)>& admit)
{
    requireOpen();
    if (m_readOnly)
        fail("file is read-only", m_path, EACCES);
    Lock lock(*this, LOCK_EX);
    struct stat st;
    if (::fstat(m_fd, &st) < 0)
        fail("cannot read the size", m_path, errno);
    const off_t length = st.st_size;
    const qint64 count = qint64(length) / m_recordSize; // an incomplete tail is not counted and gets overwritten
    m_count = count;
    if (admit) {
        ScanHold hold(m_scanHolds);
        if (!admit(count))
            return false;
    }
    const off_t end = off_t(count) * m_recordSize;
    QByteArray tail;
    if (length > end) {
        tail.resize(qsizetype(length - end));
        if (ReadAll(m_fd, tail.data(), size_t(tail.size()), end) < size_t(tail.size()))
            fail("read failed", m_path, errno);
    }
    try {
        appendRecord(count);
    } catch (const EArchiveError&) {
        // No part of the record stays behind: the file gets its old length and bytes back.
        int rc;
        do
            rc = ::ftruncate(m_fd, length);
        while (rc < 0 && errno == EINTR);
        if (!tail.isEmpty())
            WriteAll(m_fd, tail.constData(), size_t(tail.size()), end);
        throw;
    }
    m_count = count + 1;
    m_position = m_count;
    return true;
}

void TRecordFile::ReadNext()
{
    readRecord(m_position);
}

bool TRecordFile::AtEnd()
{
    requireOpen();
    if (m_count < 0)
        countNow();
    return m_position >= m_count;
}

void TRecordFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    m_count = -1;
    m_scanHolds = 0;
    if (::close(fd) < 0 && errno != EINTR)
        fail("close failed", m_path, errno);
}

void TRecordFile::ClearBuffer()
{
    if (m_buffer.size() != m_recordSize)
        m_buffer.resize(m_recordSize, '\0');
    std::memset(m_buffer.data(), 0, size_t(m_buffer.size()));
}

} // namespace varnholt
