#pragma once
// The checked whole-file writer. Every file the program writes whole (settings, password store,
// logo, guide, PDF, RTF and spreadsheet files) goes through it: the bytes go into a new file beside
// the old one, and only when every write, the flush to the disk and the close succeeded does the
// new file take the old one's name. On any failure the new file is removed and the old one stays
// byte for byte; the caller reports the failure its own way. A new file left by a writer killed
// half-way is removed by the next write of the same target (one another process is still writing
// is left alone: its writer holds a lock on it).
//
// Once a file grows past WriteBehindBytes its bytes are written behind: a second thread writes
// them while the caller prepares the next ones. A failed write is then reported by a later Write
// or by Commit; Commit waits for every byte before the flush, and Cancel and the destructor stop
// the thread before the new file is removed.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace varnholt {

class TWholeFile {
public:
    explicit TWholeFile(const QString& path);
    ~TWholeFile();   // a new file not committed is removed
    TWholeFile(const TWholeFile&) = delete;
    TWholeFile& operator=(const TWholeFile&) = delete;

    // Creates the new file. Refused when the target exists and is not a regular file the user may
    // write (a folder, a device, a read-only file is never replaced behind the user's back).
    bool Open();
    static constexpr qint64 WriteBehindBytes = qint64(1) << 20;
    // Off: every byte is written in the caller's thread, however large the file (the tests write
    // both ways).
    void SetWriteBehind(bool on) { m_writeBehindAllowed = on; }

    // Appends bytes; false on failure (written behind: a failure of bytes handed over before),
    // and every later call fails too.
    bool Write(const char* data, qsizetype size);
    // Written behind, the bytes are copied into pieces of about 1 MB that the writing thread
    // takes: the caller may reuse its buffer at once, in pieces of any size.
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Writing without that copy, for a writer that fills large buffers of its own: Buffer gives an
    // empty array with room for at least bytes (one whose bytes are already written when there is
    // one, so its memory is in use already), WriteBuffer takes a filled array over whole, after
    // every byte handed over before. Written behind, the array itself goes to the writing thread;
    // else it is written at once and kept for the next Buffer.
    QByteArray Buffer(qsizetype bytes);
    bool WriteBuffer(QByteArray&& bytes);
    // Flushes to the disk, closes and renames over the target; false (target untouched) on failure.
    bool Commit();
    // Drops the new file; the target stays as it was.
    void Cancel();

    bool Ok() const { return m_error == 0; }
    int Error() const { return m_error; }           // errno of the first failure, 0 if none
    QString ErrorText() const;                      // "what: path: reason"
    QString Path() const { return m_path; }
    qint64 BytesWritten() const { return m_written; }   // bytes taken by Write

private:
    struct Behind;
    bool fail(const char* what, int err);
    bool startBehind();
    void stopBehind(bool drain);
    QString m_path;
    QByteArray m_temp;     // local name of the new file
    int m_fd = -1;
    int m_error = 0;
    const char* m_what = nullptr;
    qint64 m_written = 0;
    bool m_committed = false;
    bool m_writeBehindAllowed = true;
    std::unique_ptr<Behind> m_behind;
    QByteArray m_spare;    // written in the caller's thread: the last array handed over
};

// Writes bytes as the whole content of path through TWholeFile; false (old file kept) on failure.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A write-only device over a TWholeFile, for writers that want a QIODevice (PDF, images).
class TWholeFileDevice : public QIODevice {
public:
    explicit TWholeFileDevice(const QString& path) : m_file(path) {}
    bool open(OpenMode mode) override;      // WriteOnly only
    bool Commit();                          // closes the device, then commits the file
    bool Ok() const { return m_file.Ok(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    TWholeFile m_file;
};

} // namespace varnholt
