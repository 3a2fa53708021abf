#include "storage/RecordJournal.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/FileIo.h"
#include "storage/RecordFile.h"

namespace varnholt {

namespace {

constexpr char kMagic[8] = {'V', 'R', 'N', 'J', 'R', 'N', 'L', '1'};
constexpr int kHeaderBytes = 32;
constexpr int kChecksumAt = 24;

TRewriteHook g_hook = nullptr;

bool step(TRewriteStep s)
{
    return g_hook ? g_hook(s) : true;
}

quint64 fnv1a(const char* data, size_t size, quint64 hash = 14695981039346656037ULL)
{
    for (size_t i = 0; i < size; ++i) {
        hash ^= quint64(static_cast<unsigned char>(data[i]));
        hash *= 1099511628211ULL;
    }
    return hash;
}

template <class T> void put(char* at, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        at[i] = char((quint64(value) >> (8 * i)) & 0xff);
}

template <class T> T get(const char* at)
{
    quint64 v = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= quint64(static_cast<unsigned char>(at[i])) << (8 * i);
    return T(v);
}

quint64 checksum(const char* header, const char* bytes, size_t size)
{
    return fnv1a(bytes, size, fnv1a(header, kChecksumAt));
}

// Writes size bytes at offset at in two halves, asking the hook at half between them; 0 or errno.
int writeInTwo(int fd, const char* data, size_t size, off_t at, TRewriteStep half)
{
    const size_t first = g_hook ? size / 2 : size;
    if (WriteAll(fd, data, first, at) < first)
        return errno ? errno : ENOSPC;
    if (first == size)
        return 0;
    if (!step(half))
        return EIO;
    if (WriteAll(fd, data + first, size - first, at + off_t(first)) < size - first)
        return errno ? errno : ENOSPC;
    return 0;
}

// Closes a descriptor when the scope ends.
struct Closer {
    int fd;
    ~Closer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

void SetRewriteHook(TRewriteHook hook)
{
    g_hook = hook;
}

void TRecordJournal::SetFile(const QString& recordPath)
{
    m_path = recordPath;
    const QByteArray name = QFile::encodeName(recordPath);
    const int slash = name.lastIndexOf('/');
    m_folder = slash >= 0 ? name.left(slash + 1) : QByteArray();
    m_journal = m_folder + '.' + name.mid(slash + 1) + ".journal";
    m_fresh = m_journal + ".new";
}

void TRecordJournal::fail(const char* what, int err) const
{
    throw EArchiveError(FileErrorText(what, m_path, err));
}

bool TRecordJournal::Exists() const
{
    struct stat st;
    return ::lstat(m_journal.constData(), &st) == 0 || errno != ENOENT;
}

bool TRecordJournal::LeftOver() const
{
    struct stat st;
    return Exists() || ::lstat(m_fresh.constData(), &st) == 0;
}

void TRecordJournal::Settle(int fd, int recordSize, bool readOnly) const
{
    // A new journal never renamed: the record was not touched yet.
    ::unlink(m_fresh.constData());

    struct stat st;
    if (::lstat(m_journal.constData(), &st) != 0) {
        if (errno == ENOENT)
            return;
        fail("cannot reach the journal", errno);
    }
    if (!S_ISREG(st.st_mode))
        fail("the journal is not a file", 0);
    // Only read: whoever may write the record file and its folder settles it, whoever left it.
    const Closer journal{OpenFile(m_journal, O_RDONLY | O_NOFOLLOW | O_NONBLOCK)};
    if (journal.fd < 0)
        fail("cannot open the journal", errno);
    if (::fstat(journal.fd, &st) != 0)
        fail("cannot read the journal", errno);
    if (st.st_size == 0)
        fail("the journal is empty", 0);
    char header[kHeaderBytes] = {};
    const size_t headerGot = ReadAll(journal.fd, header, kHeaderBytes, 0);
    if (headerGot < size_t(kHeaderBytes) && errno)
        fail("cannot read the journal", errno);
    if (headerGot < size_t(kHeaderBytes) || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        fail("the journal is unreadable", 0);
    const quint32 size = get<quint32>(header + 8);
    const quint32 length = get<quint32>(header + 12);
    const qint64 position = get<qint64>(header + 16);
    if (size != quint32(recordSize) || length != size)
        fail("the journal is of another record size", 0);
    if (position < 0 || position > std::numeric_limits<off_t>::max() / recordSize - 1)
        fail("the journal is unreadable", 0);
    if (st.st_size > kHeaderBytes + qint64(length))
        fail("the journal is unreadable", 0);

    std::vector<char> bytes(length);
    const size_t got = ReadAll(journal.fd, bytes.data(), length, kHeaderBytes);
    if (got < length && errno)
        fail("cannot read the journal", errno);
    const bool whole = got == length && checksum(header, bytes.data(), length) == get<quint64>(header + kChecksumAt);
    bool writeAgain = whole;
    if (whole) {
        // A record beyond the file's end: the file was cut or replaced since the crash, and the
        // save was never told done. The journal is dropped as a partial one is.
        struct stat file;
        if (::fstat(fd, &file) != 0)
            fail("cannot read the size", errno);
        writeAgain = qint64(file.st_size) / recordSize > position;
    }
    if (writeAgain) {
        // Every check before the record changes: it is written again only when the journal can
        // then be removed.
        if (readOnly)
            fail("cannot write the journal's record again: the file is read-only", EACCES);
        if (::access(m_folder.isEmpty() ? "." : m_folder.constData(), W_OK | X_OK) != 0)
            fail("cannot remove the journal", errno);
        const off_t at = off_t(position) * recordSize;
        if (WriteAll(fd, bytes.data(), length, at) < length)
            fail("write failed", errno ? errno : ENOSPC);
        if (const int err = FlushData(fd))
            fail("flush failed", err);
    }
    if (::unlink(m_journal.constData()) != 0)
        fail("cannot remove the journal", errno);
}

void TRecordJournal::writeJournal(int fd, int recordSize, qint64 position, const char* bytes) const
{
    QByteArray journal(kHeaderBytes + recordSize, Qt::Uninitialized);
    char* header = journal.data();
    std::memcpy(header, kMagic, sizeof kMagic);
    put<quint32>(header + 8, quint32(recordSize));
    put<quint32>(header + 12, quint32(recordSize));
    put<qint64>(header + 16, position);
    std::memcpy(header + kHeaderBytes, bytes, size_t(recordSize));
    put<quint64>(header + kChecksumAt, checksum(header, bytes, size_t(recordSize)));

    int err = 0;
    {
        const Closer fresh{OpenFile(m_fresh, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666)};
        if (fresh.fd < 0)
            fail("cannot create the journal", errno);
        // The record file's permission bits, not this user's umask: whoever may write the record
        // file can settle the journal a crash leaves. A file system without permission bits
        // refuses the change, and needs none.
        struct stat file;
        if (::fstat(fd, &file) == 0)
            ::fchmod(fresh.fd, file.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
        err = writeInTwo(fresh.fd, journal.constData(), size_t(journal.size()), 0, TRewriteStep::JournalHalfWritten);
        if (!err)
            err = FlushData(fresh.fd);
    }
    if (!err && ::rename(m_fresh.constData(), m_journal.constData()) != 0)
        err = errno;
    if (err) {
        ::unlink(m_fresh.constData());
        fail("cannot write the journal", err);
    }
    // The journal's name on the disk before any byte of the record changes.
    if (const int folderErr = FlushFolder(m_folder)) {
        ::unlink(m_journal.constData());
        fail("cannot write the journal", folderErr);
    }
}

void TRecordJournal::Rewrite(int fd, int recordSize, qint64 position, const char* bytes, const char* old) const
{
    const off_t at = off_t(position) * recordSize;
    const size_t size = size_t(recordSize);
    writeJournal(fd, recordSize, position, bytes);
    step(TRewriteStep::JournalWritten);
    int err = writeInTwo(fd, bytes, size, at, TRewriteStep::RecordHalfWritten);
    if (!err)
        err = FlushData(fd);
    if (err) {
        if (WriteAll(fd, old, size, at) == size && FlushData(fd) == 0)
            ::unlink(m_journal.constData());
        fail("write failed", err);
    }
    step(TRewriteStep::RecordWritten);
    // Should the removal fail, the journal holds what the record holds: the next take removes it.
    ::unlink(m_journal.constData());
}

} // namespace varnholt
