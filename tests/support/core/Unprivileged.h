#pragma once
// Permission checks need a user that permission bits apply to. The suites may run as root, where
// chmod stops nothing: there the check runs in a forked child that switches to "nobody".
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileSizeLimit.h"

enum class Outcome { Passed, Failed, Unavailable };

inline Outcome RunUnprivileged(const QString& folder, const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check() ? Outcome::Passed : Outcome::Failed;
    PrepareFork();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return Outcome::Unavailable;
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        if (::access(QFile::encodeName(folder).constData(), X_OK) != 0)
            ::_exit(4); // the folder is out of reach for this user
        const bool ok = check();
        std::fflush(nullptr);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return Outcome::Failed;
    switch (WEXITSTATUS(status)) {
    case 0: return Outcome::Passed;
    case 3:
    case 4: return Outcome::Unavailable;
    default: return Outcome::Failed;
    }
}

// Runs check as an unprivileged user; skips the test when no such user can be had.
#define EXPECT_AS_UNPRIVILEGED(folder, check)                                                     \
    do {                                                                                           \
        const Outcome outcome_ = RunUnprivileged((folder), (check));                               \
        if (outcome_ == Outcome::Unavailable)                                                      \
            GTEST_SKIP() << "no unprivileged user available for a permission check";              \
        EXPECT_EQ(outcome_, Outcome::Passed);                                                      \
    } while (0)

// Inside a check (which may run in a child process): report and fail.
#define CHECK_THAT(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            return false;                                                                          \
        }                                                                                          \
    } while (0)
