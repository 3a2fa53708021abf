#include "storage/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/FileIo.h"

namespace varnholt {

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
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = dir + '.' + base + '.' +
                                QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = OpenFile(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temp = name;
            if (exists)
                ::fchmod(fd, st.st_mode & 07777);   // the new file keeps the old one's permissions
            return true;
        }
        if (errno != EEXIST)
            return fail("cannot create", errno);
    }
    return fail("cannot create", EEXIST);
}

bool TWholeFile::Write(const char* data, qsizetype size)
{
    if (m_error)
        return false;
    if (m_fd < 0)
        return fail("file not open", EBADF);
    if (size <= 0)
        return true;
    const size_t done = WriteAll(m_fd, data, size_t(size));
    m_written += qint64(done);
    if (done < size_t(size))
        return fail("write failed", errno ? errno : ENOSPC);
    return true;
}

bool TWholeFile::Commit()
{
    if (m_fd < 0 && !m_error)
        fail("file not open", EBADF);
    if (!m_error) {
        int r;
        do
            r = ::fsync(m_fd);
        while (r < 0 && errno == EINTR);
        if (r < 0)
            fail("flush failed", errno);
    }
    if (m_fd >= 0) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) < 0 && errno != EINTR)
            fail("close failed", errno);
    }
    if (!m_error && ::rename(m_temp.constData(), QFile::encodeName(m_path).constData()) < 0)
        fail("cannot replace", errno);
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
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(m_temp.constData());
        m_temp.clear();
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
