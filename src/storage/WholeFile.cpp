#include "storage/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/FileIo.h"
#include "storage/Worker.h"

namespace varnholt {

namespace {

// Bytes written behind are gathered into pieces of 1 MB (copied: the caller's buffer is never
// shared with the writing thread), each handed over whole.
constexpr qsizetype kPieceBytes = qsizetype(1) << 20;
// Pieces handed over and not yet written, at most (about 4 MB): the caller waits beyond (measured
// on 33 and 165 MB: 2, 4 and 8 MB wrote in the same time; every MB queued is memory held).
constexpr size_t kQueuedPieces = 4;
// Writeback is asked for every 8 MB written behind (measured on 160 MB: the commit's flush then
// finds most of the file on the disk; every 4 MB or 16 MB gave about the same).
constexpr qint64 kWritebackBytes = qint64(8) << 20;

// Removes the new files of writes of the target base in folder (".<base>.<random>.tmp") whose
// writer is gone (a program killed half-way): a writer holds a lock on its new file until it is
// renamed or removed, so a new file whose lock can be taken has no writer left.
void RemoveLeftTemporaries(const QByteArray& folder, const QByteArray& base)
{
    DIR* d = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!d)
        return;
    const QByteArray prefix = '.' + base + '.';
    const QByteArray suffix = ".tmp";
    while (const dirent* e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (name.size() <= prefix.size() + suffix.size() || !name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        const QByteArray random = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (!std::all_of(random.begin(), random.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }))
            continue;
        const QByteArray path = folder + name;
        const int fd = OpenFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        // A writer at work holds the lock; a file whose lock can be had has none left.
        struct stat opened, named;
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && LockFile(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.constData(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            ::unlink(path.constData());
        ::close(fd);
    }
    ::closedir(d);
}

} // namespace

// The writing thread, the pieces handed to it in order and the written ones it hands back for
// reuse. A failed write stops the hand-over (the caller's next hand fails) and ends the thread
// with the error, raised again when the caller joins it.
struct TWholeFile::Behind {
    int fd = -1;
    TWorker writer;
    THandOver<QByteArray> pieces{kQueuedPieces};
    THandOver<QByteArray> written{kQueuedPieces + 2};
    QByteArray gathering;               // caller's side
    qint64 offset = 0;                  // writer's side: where the next piece goes
    qint64 flushedTo = 0;               // writer's side: writeback asked for up to here

    // Asks the system to start writing the pieces written so far to the disk, so that the final
    // flush waits for little. Only a hint: a failure is found by the flush, never skipped.
    void startWriteback(qint64 size)
    {
        offset += size;
#ifdef __linux__
        if (offset - flushedTo >= kWritebackBytes) {
            ::sync_file_range(fd, flushedTo, offset - flushedTo, SYNC_FILE_RANGE_WRITE);
            flushedTo = offset;
        }
#endif
    }

    void run()
    {
        for (QByteArray piece; pieces.Take(piece);) {
            const size_t size = size_t(piece.size());
            if (WriteAll(fd, piece.constData(), size) < size) {
                const int err = errno ? errno : ENOSPC;
                pieces.Stop();
                throw std::system_error(err, std::generic_category(), "write failed");
            }
            startWriteback(qint64(size));
            piece.resize(0);   // keeps its room for the caller's next bytes
            written.TryPut(std::move(piece));
        }
    }

    // An empty array with room for at least bytes: a written one when there is one.
    QByteArray spare(qsizetype bytes)
    {
        QByteArray next;
        written.TryTake(next);
        next.resize(0);
        if (next.capacity() < bytes)
            next.reserve(bytes);
        return next;
    }

    // Hands over the gathered bytes, taking an empty piece for the next ones; false once stopped.
    bool handGathered()
    {
        if (gathering.isEmpty())
            return !pieces.Stopped();
        QByteArray full = std::move(gathering);
        gathering = spare(kPieceBytes);
        return pieces.Put(std::move(full));
    }

    bool gather(const char* data, qsizetype size)
    {
        if (gathering.capacity() < kPieceBytes)
            gathering.reserve(kPieceBytes);
        while (size > 0) {
            const qsizetype n = qMin(size, kPieceBytes - gathering.size());
            gathering.append(data, n);
            data += n;
            size -= n;
            if (gathering.size() >= kPieceBytes && !handGathered())
                return false;
        }
        return true;
    }
};

TWholeFile::TWholeFile(const QString& path) : m_path(path) {}

TWholeFile::~TWholeFile()
{
    if (!m_committed)
        Cancel();
}

bool TWholeFile::fail(const char* what, int err)
{
    if (m_error == 0) {
        m_error = err ? err : EIO;
        m_what = what;
    }
    return false;
}

QString TWholeFile::ErrorText() const
{
    return m_error ? QString::fromStdString(FileErrorText(m_what ? m_what : "write failed", m_path, m_error))
                   : QString();
}

bool TWholeFile::Open()
{
    if (m_fd >= 0 || m_committed)
        return fail("already open", EINVAL);
    const QByteArray target = QFile::encodeName(m_path);
    if (target.isEmpty())
        return fail("no file name", ENOENT);
    struct stat st;
    bool exists = false;
    if (::stat(target.constData(), &st) == 0) {
        exists = true;
        if (S_ISDIR(st.st_mode))
            return fail("cannot replace", EISDIR);
        if (!S_ISREG(st.st_mode))
            return fail("cannot replace", EINVAL);
        if (::access(target.constData(), W_OK) != 0)
            return fail("cannot replace", errno);
    } else if (errno != ENOENT) {
        return fail("cannot reach", errno);
    }
    // The new file sits in the target's folder, so the final rename never crosses file systems.
    const int slash = target.lastIndexOf('/');
    const QByteArray dir = slash >= 0 ? target.left(slash + 1) : QByteArray();
    const QByteArray base = slash >= 0 ? target.mid(slash + 1) : target;
    RemoveLeftTemporaries(dir, base);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = dir + '.' + base + '.' +
                                QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = OpenFile(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fail("cannot create", errno);
        // Held until the file is renamed or removed: another write of the target leaves it alone.
        if (const int err = LockFile(fd, LOCK_EX)) {
            ::unlink(name.constData());
            ::close(fd);
            return fail("cannot lock", err);
        }
        // A cleaner that took it first (between the creation and the lock) removed it: another name.
        struct stat mine, named;
        if (::fstat(fd, &mine) != 0 || ::lstat(name.constData(), &named) != 0 || mine.st_ino != named.st_ino ||
            mine.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_temp = name;
        if (exists)
            ::fchmod(fd, st.st_mode & 07777);   // the new file keeps the old one's permissions
        return true;
    }
    return fail("cannot create", EEXIST);
}

bool TWholeFile::startBehind()
{
    // Without a thread for it the file is written in the caller's thread.
    auto behind = std::make_unique<Behind>();
    behind->fd = m_fd;
    Behind* raw = behind.get();
    if (!behind->writer.Start([raw] { raw->run(); }))
        return false;
    m_behind = std::move(behind);
    return true;
}

void TWholeFile::stopBehind(bool drain)
{
    if (!m_behind)
        return;
    if (drain && m_behind->handGathered())
        m_behind->pieces.Close();   // every piece handed over is written first
    else
        m_behind->pieces.Stop();
    try {
        m_behind->writer.Join();
    } catch (const std::system_error& e) {
        fail("write failed", e.code().value());
    }
    m_behind.reset();
}

bool TWholeFile::Write(const char* data, qsizetype size)
{
    if (m_error)
        return false;
    if (m_fd < 0)
        return fail("file not open", EBADF);
    if (size <= 0)
        return true;
    if (!m_behind && m_writeBehindAllowed && m_written + size > WriteBehindBytes)
        startBehind();
    if (m_behind) {
        // A failed write of bytes handed over before is told here, at the next call.
        if (!m_behind->gather(data, size) || m_behind->pieces.Stopped()) {
            stopBehind(false);
            return false;
        }
        m_written += size;
        return true;
    }
    const size_t done = WriteAll(m_fd, data, size_t(size));
    m_written += qint64(done);
    if (done < size_t(size))
        return fail("write failed", errno ? errno : ENOSPC);
    return true;
}

QByteArray TWholeFile::Buffer(qsizetype bytes)
{
    if (m_behind)
        return m_behind->spare(bytes);
    QByteArray b = std::move(m_spare);
    b.resize(0);
    if (b.capacity() < bytes)
        b.reserve(bytes);
    return b;
}

bool TWholeFile::WriteBuffer(QByteArray&& bytes)
{
    if (m_error)
        return false;
    if (m_fd < 0)
        return fail("file not open", EBADF);
    const qsizetype size = bytes.size();
    if (size <= 0)
        return true;
    if (!m_behind && m_writeBehindAllowed && m_written + size > WriteBehindBytes)
        startBehind();
    if (m_behind) {
        // Bytes gathered from Write go first.
        if (!m_behind->handGathered() || !m_behind->pieces.Put(std::move(bytes))) {
            stopBehind(false);
            return false;
        }
        m_written += size;
        return true;
    }
    const size_t done = WriteAll(m_fd, bytes.constData(), size_t(size));
    m_written += qint64(done);
    m_spare = std::move(bytes);
    if (done < size_t(size))
        return fail("write failed", errno ? errno : ENOSPC);
    return true;
}

bool TWholeFile::Commit()
{
    if (m_fd < 0 && !m_error)
        fail("file not open", EBADF);
    stopBehind(!m_error);   // every byte handed over is written before the flush
    if (!m_error) {
        int r;
        do
            r = ::fsync(m_fd);
        while (r < 0 && errno == EINTR);
        if (r < 0)
            fail("flush failed", errno);
    }
    // Renamed while still open, so still locked: no other write of the target takes it for a
    // file left by a writer gone. Every byte is on the disk already; closing cannot lose any.
    if (!m_error && ::rename(m_temp.constData(), QFile::encodeName(m_path).constData()) < 0)
        fail("cannot replace", errno);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_error) {
        Cancel();
        return false;
    }
    m_committed = true;
    m_temp.clear();
    return true;
}

void TWholeFile::Cancel()
{
    stopBehind(false);   // the thread ends before its file is closed
    if (!m_temp.isEmpty()) {
        ::unlink(m_temp.constData());   // while still locked, as at a commit
        m_temp.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    TWholeFile f(path);
    const bool ok = f.Open() && f.Write(bytes) && f.Commit();
    if (!ok && error)
        *error = f.ErrorText();
    return ok;
}

bool TWholeFileDevice::open(OpenMode mode)
{
    if ((mode & ReadOnly) || !(mode & WriteOnly))
        return false;
    if (!m_file.Open()) {
        setErrorString(m_file.ErrorText());
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

qint64 TWholeFileDevice::writeData(const char* data, qint64 size)
{
    if (!m_file.Write(data, qsizetype(size))) {
        setErrorString(m_file.ErrorText());
        return -1;
    }
    return size;
}

bool TWholeFileDevice::Commit()
{
    if (isOpen())
        close();
    return m_file.Commit();
}

} // namespace varnholt
