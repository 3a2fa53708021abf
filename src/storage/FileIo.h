#pragma once
// Low-level calls on open files, shared by the record files and the spreadsheet writer: each one
// goes on after a signal interrupts it and reports a failure through errno.
#include <QByteArray>
#include <QString>
#include <string>
#include <sys/types.h>

namespace varnholt {

// The text of a failed file operation: "what: path", then ": " and the system's reason when err is
// not 0.
std::string FileErrorText(const char* what, const QString& path, int err);

// True when path names something that is not a regular file (a folder, a FIFO, a device): an
// open could wait for ever or read what is no file of ours. A missing path is not special.
bool IsSpecialFile(const QString& path);

// Opens the file of that (locally encoded) name, close-on-exec; -1 with errno set on failure.
int OpenFile(const QByteArray& name, int flags, mode_t mode = 0);

// Writes size bytes at offset at, or at the file position when at is negative. Returns how many
// were written: fewer than size on failure, errno then holding the reason (0: the system took none).
size_t WriteAll(int fd, const char* data, size_t size, off_t at = -1);

// Reads size bytes at offset at. Returns how many were read: fewer than size on failure, errno
// then holding the reason (0: the file ended first).
size_t ReadAll(int fd, char* data, size_t size, off_t at);

// Takes or changes the flock of the open file (LOCK_SH, LOCK_EX, LOCK_UN, optionally | LOCK_NB),
// again after an interrupting signal. 0, or the errno of the failure.
int LockFile(int fd, int operation);

// Flushes the file's bytes (and what is needed to read them back, such as its length) to the disk,
// again after an interrupting signal. 0, or the errno of the failure.
int FlushData(int fd);

// Flushes the folder's entries (a file created, renamed or removed in it) to the disk. 0, or the
// errno of the failure; a folder that cannot be opened or flushed on this file system counts as
// flushed (nothing more can be done for it).
int FlushFolder(const QByteArray& folder);

} // namespace varnholt
