/*
 * Runs a test action in a forked child and brings back the text it returns through a pipe.
 * runChild calls PrepareFork, forks, and in the child arms an alarm, optionally lowers
 * RLIMIT_FSIZE with SIGXFSZ ignored so oversized writes fail instead of killing the process, then
 * writes act's text to the pipe and leaves with _exit. The parent reads to end of file, reaps the
 * child and hands the text back only for exit status 0.
 */
#include "FileSizeLimit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <cerrno>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::optional<QString> runChild(long long limit, unsigned timeoutSeconds, const std::function<QString()>& act)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    PrepareFork();
    // Flushing stdio buffers first keeps text buffered before the fork from being written twice,
    // once by each process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(timeoutSeconds);   // a hanging child is killed, and the test fails instead of hanging
        if (limit >= 0) {
            struct rlimit rl;
            ::getrlimit(RLIMIT_FSIZE, &rl);
            // Only the soft limit changes; a value above the hard limit makes setrlimit fail, the
            // child exits 3 and the parent sees no result.
            rl.rlim_cur = rlim_t(limit);
            if (::setrlimit(RLIMIT_FSIZE, &rl) != 0)
                ::_exit(3);
            ::signal(SIGXFSZ, SIG_IGN);
        }
        const QByteArray report = act().toUtf8();
        size_t done = 0;
        // Writes may be partial, so the loop goes on from done; EINTR is retried, any other
        // failure exits 4.
        while (done < size_t(report.size())) {
            const ssize_t n = ::write(fds[1], report.constData() + done, size_t(report.size()) - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ::_exit(4);
            done += size_t(n);
        }
        ::close(fds[1]);
        ::_exit(0);   // no destructors, no exit handlers of the parent's objects
    }
    ::close(fds[1]);
    QByteArray report;
    char buf[4096];
    // Reads until end of file, which comes once the child closes its write end; the parent closed
    // its own copy just before.
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        report.append(buf, n);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by the alarm's SIGALRM is not WIFEXITED, so a timeout gives nullopt.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return QString::fromUtf8(report);
}

} // namespace

void PrepareFork()
{
    // Waiting for the pool to be done also ends its idle threads.
    QThreadPool::globalInstance()->waitForDone();
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A single task is the calling thread itself, so nothing else runs.
    if (tasks.size() <= 1)
        return;
    QByteArray names;
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            names += ' ' + comm.readAll().trimmed();
    }
    std::fprintf(stderr, "forking with %d threads running:%s\n", int(tasks.size()), names.constData());
}

std::optional<QString> RunWithFileSizeLimit(long long limit, const std::function<QString()>& act)
{
    // A negative limit becomes 0, so no file can grow at all; -1 in runChild means no limit, and
    // only RunInChild passes it.
    return runChild(limit < 0 ? 0 : limit, 120, act);
}

std::optional<QString> RunInChild(const std::function<QString()>& act, unsigned timeoutSeconds)
{
    return runChild(-1, timeoutSeconds, act);
}
