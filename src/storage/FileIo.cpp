/*
 * Implements the low-level file calls. Each system call is repeated while it fails with EINTR, and
 * each result comes back either as a byte count with errno left set or as 0 or an errno value.
 * WriteAll and ReadAll share one loop that keeps calling write or read for the remaining bytes
 * until all are moved or an error or a zero return stops it. FlushFolder opens the folder itself
 * in order to sync its entries.
 */
#include "storage/FileIo.h"

#include <cerrno>
#include <cstring>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnholt {

std::string FileErrorText(const char* what, const QString& path, int err)
{
    std::string msg = what;
    msg += ": ";
    msg += path.toStdString();
    if (err) {
        msg += ": ";
        msg += std::strerror(err);
    }
    return msg;
}

bool IsSpecialFile(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Any failure of stat, not only a missing path, reports the path as not special.
    return !S_ISREG(st.st_mode);
}

int OpenFile(const QByteArray& name, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

namespace {

// Calls move(bytes done so far) until size bytes are moved, again after an interrupting signal;
// move returns what read(2) or write(2) returns.
template <class Move>
size_t moveAll(size_t size, Move move)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = move(done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (n == 0) {
            // A zero return clears errno, so a caller can tell the end of the file from a failing
            // call.
            errno = 0;
            break;
        }
        done += size_t(n);
    }
    return done;
}

} // namespace

size_t WriteAll(int fd, const char* data, size_t size, off_t at)
{
    return moveAll(size, [&](size_t done) {
        // When at is negative, write advances the file position itself; otherwise each pwrite
        // starts at the offset plus the bytes already done, so at 100 after 40 bytes it writes
        // from 140.
        return at < 0 ? ::write(fd, data + done, size - done)
                      : ::pwrite(fd, data + done, size - done, at + off_t(done));
    });
}

size_t ReadAll(int fd, char* data, size_t size, off_t at)
{
    return moveAll(size, [&](size_t done) { return ::pread(fd, data + done, size - done, at + off_t(done)); });
}

int LockFile(int fd, int operation)
{
    int rc;
    do
        rc = ::flock(fd, operation);
    while (rc < 0 && errno == EINTR);
    return rc < 0 ? errno : 0;
}

int FlushData(int fd)
{
    int rc;
    do
        rc = ::fdatasync(fd);
    while (rc < 0 && errno == EINTR);
    return rc < 0 ? errno : 0;
}

int FlushFolder(const QByteArray& folder)
{
    // An empty name stands for the current folder.
    const int fd = OpenFile(folder.isEmpty() ? QByteArray(".") : folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return 0;
    int rc;
    do
        rc = ::fsync(fd);
    while (rc < 0 && errno == EINTR);
    // EINVAL and EROFS count as success, for file systems that cannot sync a folder; the
    // descriptor is closed in either case.
    const int err = rc < 0 && errno != EINVAL && errno != EROFS ? errno : 0;
    ::close(fd);
    return err;
}

} // namespace varnholt
