#pragma once
// Machine faults without root: a child process whose files cannot grow past a limit, so every
// write beyond it fails with EFBIG as on a full disk.
#include <QString>
#include <functional>
#include <optional>

// Forks; the child sets RLIMIT_FSIZE to limit bytes, ignores SIGXFSZ, runs act and hands back the
// text act returned. Empty when the child did not finish normally (crashed, killed, timed out).
std::optional<QString> RunWithFileSizeLimit(long long limit, const std::function<QString()>& act);

// Runs act in a child process that is killed when it has not finished after timeoutSeconds (an
// operation that would hang the test program): empty then, else the text act returned.
std::optional<QString> RunInChild(const std::function<QString()>& act, unsigned timeoutSeconds = 30);

// Called right before a fork whose child goes on running the program's code. A child has only the
// thread that forked: the threads Qt's pool keeps (for painting and image work) are ended first, or
// the child's Qt would hand them work and wait for ever. Threads still running are named on stderr,
// since the child may wait on what they hold (its time limit then ends it).
void PrepareFork();
