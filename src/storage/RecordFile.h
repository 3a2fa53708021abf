#pragma once
// Files of fixed-size records: no header, records one after the other, 0-based positions.
#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

// Raised by every failed record-file operation; callers show the archive-access message.
class EArchiveError : public std::runtime_error {
public:
    explicit EArchiveError(const std::string& what) : std::runtime_error(what) {}
};

class TRecordFile {
public:
    explicit TRecordFile(int recordSize);
    ~TRecordFile();
    TRecordFile(const TRecordFile&) = delete;
    TRecordFile& operator=(const TRecordFile&) = delete;

    // Opens the file for reading and writing; a missing file is created empty. An existing file
    // that can be read but not written is opened for reading only (writes then fail); an
    // existing file that cannot be opened at all is never recreated.
    void OpenOrCreate(const QString& path);
    qint64 RecordCount();
    void ReadAt(qint64 position);
    // Reads only the stretches [from, end) of the record at position into the same places of the
    // buffer (the rest of the buffer is left as it was): for scans that need a few fields of large
    // records. Same checks as ReadAt, all stretches under one shared lock.
    void ReadSpansAt(qint64 position, const std::vector<std::pair<int, int>>& spans);
    // Reads count whole records from position on into dest (count times the record size bytes),
    // under one shared lock: for scans that take the file in large blocks. The buffer is not used.
    void ReadBlockAt(qint64 position, qint64 count, char* dest);
    // Rewrites a record in place; a position at or beyond the record count is refused.
    void WriteAt(qint64 position);
    // Writes the buffer after the last whole record, under a lock (an incomplete tail is overwritten).
    void Append();
    void ReadNext();
    bool AtEnd();
    void Close();

    bool IsOpen() const { return m_fd >= 0; }
    bool IsReadOnly() const { return m_readOnly; }
    qint64 Position() const { return m_position; }
    int RecordSize() const { return m_recordSize; }
    QByteArray& Buffer() { return m_buffer; }
    const QByteArray& Buffer() const { return m_buffer; }
    // Zero-fills the buffer before a record is built.
    void ClearBuffer();

private:
    void requireOpen() const;
    qint64 countNow();               // size / record size, cached in m_count
    void readRecord(qint64 position);
    void writeRecord(qint64 position); // caller holds the lock
    int m_recordSize;
    int m_fd = -1;
    bool m_readOnly = false;
    qint64 m_position = 0;
    qint64 m_count = -1; // cached count while scanning
    QString m_path;
    QByteArray m_buffer;
};
