#pragma once
// Files of fixed-size records: no header, records one after the other, 0-based positions.
//
// Every operation takes the file's advisory lock for its own time only: shared for reads,
// exclusive for appends and rewrites. A save survives a crash whole: an append is flushed to the
// disk before it returns, and a rewrite goes through a one-record journal beside the file
// (storage/RecordJournal.h) that whoever takes the file next settles before reading it, so a read
// shows a card as one save left it, never part of two.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "storage/RecordJournal.h"

namespace varnholt {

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
    // existing file that cannot be opened at all is never recreated. A journal a crash left is
    // settled first (a journal that cannot be settled: EArchiveError, the file not opened).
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
    // Rewrites a record in place through the journal, flushed to the disk before it returns; a
    // position at or beyond the record count is refused. A failure leaves the record as it was.
    void WriteAt(qint64 position);
    // The same, when admit, called under the exclusive lock with the bytes the record holds then,
    // agrees; false (nothing written) when it does not. As Append's admit, it may read the file
    // with a TRecordScan but must leave the buffer, the record to write, as it is.
    bool WriteAt(qint64 position, const std::function<bool(const QByteArray& stored)>& admit);
    // Writes the buffer after the last whole record, under an exclusive lock (an incomplete tail is
    // overwritten), flushed to the disk before it returns. A write or flush that fails (full disk,
    // quota, I/O error) leaves the file as it was: it is cut back to its length before the write,
    // a tail it overwrote gets its bytes back.
    void Append();
    // The same, when admit, called under the lock with the record count, agrees; false (nothing
    // written) when it does not. admit may read the file with a TRecordScan (the exclusive lock
    // covers it, so no other workstation can append between its check and the write) but must
    // leave the buffer, the record to append, as it is.
    bool Append(const std::function<bool(qint64 count)>& admit);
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
    class Lock;
    void requireOpen() const;
    qint64 countNow();               // size / record size, cached in m_count
    void readRecord(qint64 position);
    void appendRecord(qint64 position); // caller holds the lock
    // Takes the file's lock of kind (LOCK_SH, LOCK_EX), a journal a crash left settled first; on
    // failure goes to the lock onFailure (LOCK_SH, LOCK_UN) and raises EArchiveError.
    void lock(int kind, int onFailure);
    int m_recordSize;
    int m_fd = -1;
    bool m_readOnly = false;
    qint64 m_position = 0;
    qint64 m_count = -1; // cached count while scanning
    int m_scanHolds = 0; // scans of this file alive (they hold its shared lock), or an append's check
    QString m_path;
    QByteArray m_buffer;
    TRecordJournal m_journal;
    friend class TRecordScan;
};

// Reads every record of an open file, in file order, for lists, searches, grids and exports: one
// shared lock for the whole scan (no workstation's save lands half-way through it) and the file
// read in large blocks of whole records rather than one call per record. The count is taken once
// when the scan starts. A failed read raises EArchiveError when the scan reaches the block it
// failed on.
//
//     TRecordScan scan(file);
//     Record record(layout, scan.Buffer());
//     while (scan.Next()) { ... record.Get(...) ... scan.Position() ... }
//
// Buffer() is a read-only view of the current record inside the block: it changes at every Next
// and is gone with the scan; copy it (QByteArray(data, size)) to keep a record.
//
// Blocks of whole records are read in the caller's thread; the stretches of many records are
// gathered by it and the threads kept for it (RunPartsOnKeptThreads, storage/Worker.h).
class TRecordScan {
public:
    // Blocks of about blockBytes (at least one record; 0: about 128 kB): small enough that a record
    // is still in the processor's cache when the caller reads it.
    explicit TRecordScan(TRecordFile& file, qint64 blockBytes = 0);
    // Reads only the stretches [from, end) of each record into their places of Buffer() (the rest
    // stays zero): for scans that need a few fields of large records. Same lock and checks. The
    // stretches of many records are read together, by this thread and up to three threads kept
    // for it (one call per stretch costs more in the system than the bytes it copies).
    TRecordScan(TRecordFile& file, const std::vector<std::pair<int, int>>& spans);
    ~TRecordScan();
    TRecordScan(const TRecordScan&) = delete;
    TRecordScan& operator=(const TRecordScan&) = delete;

    qint64 Count() const { return m_count; }
    // Moves to the next record; false after the last one.
    bool Next();
    // 0-based position of the current record.
    qint64 Position() const { return m_position; }
    const char* Data() const { return m_view.constData(); }
    QByteArray& Buffer() { return m_view; }

private:
    void lockAndCount();
    void unlock();
    void readBlock();
    void readSpans();
    void gatherSpans();
    TRecordFile& m_file;
    int m_recordSize;
    qint64 m_count = 0;
    qint64 m_position = -1;
    qint64 m_blockFirst = 0;     // position of the first record in the block
    qint64 m_blockRecords = 0;   // records the block holds
    qint64 m_offset = 0;         // of the current record in the block
    qint64 m_perBlock = 1;
    std::vector<char> m_block;
    std::string m_failure;                      // the error of a failed read, raised again by Next
    QByteArray m_view;
    std::vector<std::pair<int, int>> m_spans;   // span mode when not empty
    int m_spanBytes = 0;                        // the stretches of one record together
    std::vector<char> m_gathered;               // span mode: the stretches of m_gatherCount records
    qint64 m_gatherFirst = 0;
    qint64 m_gatherCount = 0;
    qint64 m_gatherFailed = -1;                 // the first record of them not read (-1: none)
    int m_gatherError = 0;
    bool m_locked = false;
};

} // namespace varnholt
