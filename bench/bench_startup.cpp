// Start-up: the program as a whole process, from its start until its login window has been
// painted, against bench_bare_window (Qt Widgets alone, one empty window shown) as a whole process.
// Both end at once after that first paint (VARNHOLT_EXIT_WHEN_PAINTED), offscreen. The program
// runs from a program folder of its own (the executable and "Installazione.ini", as installed).
// The first run of each is printed apart (cold); then program and bare window in turn, in pairs.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>

#include "BenchSupport.h"

extern char** environ;

using namespace bench;

namespace {

// Runs the program to its end; returns the milliseconds from its start to its exit.
double wholeProcess(const QByteArray& program)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    char* args[] = {const_cast<char*>(program.constData()), nullptr};
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid;
    if (posix_spawn(&pid, program.constData(), &files, nullptr, args, environ) != 0)
        Fail("cannot start", QString::fromLocal8Bit(program));
    const timespec limit{60, 0};
    if (sigtimedwait(&child, nullptr, &limit) < 0) {
        ::kill(pid, SIGKILL);
        Fail("did not end after its first paint", QString::fromLocal8Bit(program));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    clock_gettime(CLOCK_MONOTONIC, &end);
    posix_spawn_file_actions_destroy(&files);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("ended with a failure", QString::fromLocal8Bit(program));
    return double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/Varnholt");
    if (!dir.isValid() || !QFile::copy(QStringLiteral(VARNHOLT_PROGRAM), program) ||
        !QFile::copy(QStringLiteral(INSTALLATION_INI), dir.path() + QStringLiteral("/Installazione.ini")))
        Fail("cannot make a program folder in", dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VARNHOLT_EXIT_WHEN_PAINTED", "1");
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    sigprocmask(SIG_BLOCK, &child, nullptr);   // the end of a child is waited for, not handled

    const QByteArray full = QFile::encodeName(program), bare = QByteArrayLiteral(BARE_WINDOW);
    Action a("startup.whole-process", {}, 1.5);
    Outcome o;
    o.cold = wholeProcess(full);
    const double bareCold = wholeProcess(bare);
    for (int i = 0, n = std::max(Pairs(), 10); i < n; ++i) {
        o.ms.push_back(wholeProcess(full));
        o.floor.push_back(wholeProcess(bare));
        o.ratio.push_back(o.ms.back() / o.floor.back());
    }
    Print(a, o);
    std::printf("# bare window: cold %.1f ms, median %.1f ms\n", bareCold, Median(o.floor));
    return 0;
}
