#pragma once
// The one-record journal that lets a rewrite survive a crash whole.
//
// A rewrite (TRecordFile::WriteAt) runs under the record file's exclusive lock:
//  1. the position and the new bytes go into ".<name>.journal.new" beside the record file, which
//     is flushed and renamed ".<name>.journal" (so a journal under that name was written whole),
//     and the folder is flushed;
//  2. the record is written in place and flushed;
//  3. the journal is removed.
// A crash before step 1 ends leaves the record as it was (and perhaps a ".journal.new", removed
// at the next open or overwritten by the next rewrite); a crash after it leaves the new card whole
// in the journal. The journal carries the record file's permission bits, and settling only reads
// it, so whoever may write the record file and its folder settles it, whoever left it. Whoever
// takes the file next settles the journal under the exclusive lock (Settle): a whole one is
// written again in place and removed; one that is short or fails its checksum (a disk that lost
// its last writes before the rename reached it) is dropped, as the record was never touched, and
// so is a whole one whose record lies beyond the file's end (the file cut or replaced since the
// crash: that save was never told done); anything else under the journal's name (garbage, an
// empty file, a folder, a file that cannot be read, a journal of another record size) raises
// EArchiveError and leaves the record file as it was.
//
// A journal's bytes, integers little-endian: "VRNJRNL1", the record size (4 bytes), the length of
// the bytes (4), the 0-based position (8), a checksum (8: 64-bit FNV-1a of the 24 bytes before it
// and of the record), then the record's bytes.
#include <QByteArray>
#include <QString>

namespace varnholt {

// Test seam: the steps of a rewrite. A hook set here is called at each step; a test ends the
// process there as a crash would. Its answer false makes the write that follows a half-way step
// fail as a disk error would (the rest of the journal, the rest of the record); after the other
// steps it is not asked.
enum class TRewriteStep { JournalHalfWritten, JournalWritten, RecordHalfWritten, RecordWritten };
using TRewriteHook = bool (*)(TRewriteStep);
void SetRewriteHook(TRewriteHook hook);

class TRecordJournal {
public:
    // The journal of the record file at path (its names beside it).
    void SetFile(const QString& recordPath);
    QByteArray JournalName() const { return m_journal; }
    QByteArray NewJournalName() const { return m_fresh; }

    // True when something lies under the journal's name: a crash left it (or, seen without the
    // exclusive lock, another process is saving right now).
    bool Exists() const;
    // True when the journal or the new journal's name is taken.
    bool LeftOver() const;

    // Under the record file's exclusive lock: settles what a crash left, as the header says. The
    // descriptor fd is the record file's, open for writing unless readOnly (a whole journal then
    // cannot be written again: EArchiveError).
    void Settle(int fd, int recordSize, bool readOnly) const;

    // Under the exclusive lock, the journal settled: rewrites the record at position whole, as
    // the header says; old is what the record holds now. A failure raises EArchiveError with the
    // record as it was (old written back when the write in place failed half-way; should that fail
    // too, the journal stays and the next take writes the new record whole).
    void Rewrite(int fd, int recordSize, qint64 position, const char* bytes, const char* old) const;

private:
    [[noreturn]] void fail(const char* what, int err) const;
    void writeJournal(int fd, int recordSize, qint64 position, const char* bytes) const;
    QString m_path;        // the record file's, for messages
    QByteArray m_journal;  // local names
    QByteArray m_fresh;
    QByteArray m_folder;
};

} // namespace varnholt
