/*
 * Builds crash tests of record rewrites: KillRewrite forks a child that installs a rewrite hook
 * and rewrites one record, the hook raising SIGKILL when the rewrite reaches the chosen step, and
 * the parent checks that the child died of exactly that signal. kRewriteSteps and RewriteStepName
 * let tests loop over the steps and name them; FilledCard makes the bytes to write.
 */
#include "KilledRewrite.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

using namespace varnholt;

const TRewriteStep kRewriteSteps[4] = {TRewriteStep::JournalHalfWritten, TRewriteStep::JournalWritten,
                                       TRewriteStep::RecordHalfWritten, TRewriteStep::RecordWritten};

const char* RewriteStepName(TRewriteStep s)
{
    switch (s) {
    case TRewriteStep::JournalHalfWritten: return "in the middle of the journal";
    case TRewriteStep::JournalWritten: return "after the journal";
    case TRewriteStep::RecordHalfWritten: return "in the middle of the write in place";
    case TRewriteStep::RecordWritten: return "before the journal is removed";
    }
    return "?";
}

bool LeavesNewCard(TRewriteStep s)
{
    return s != TRewriteStep::JournalHalfWritten;
}

QByteArray FilledCard(const RecordLayout& layout, const QString& save)
{
    QByteArray bytes(layout.Size(), '\0');
    Record r(layout, bytes);
    for (int k = 0; k < layout.FieldCount(); ++k)
        for (int row = 1; row <= layout.Field(k).rows; ++row)
            r.Set(k, QStringLiteral("%1 %2/%3 ").arg(save).arg(k).arg(row).repeated(layout.Field(k).room), row);
    return bytes;
}

namespace {
TRewriteStep g_killAt;
bool killAtStep(TRewriteStep s)
{
    if (s == g_killAt)
        ::raise(SIGKILL);
    return true;
}
} // namespace

bool KillRewrite(const QString& file, int recordSize, qint64 position, const QByteArray& bytes, TRewriteStep step)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (pid == 0) {
        g_killAt = step;
        SetRewriteHook(killAtStep);
        try {
            TRecordFile f(recordSize);
            f.OpenOrCreate(file);
            f.Buffer() = bytes;
            f.WriteAt(position);
        } catch (const EArchiveError&) {
            ::_exit(2);
        }
        ::_exit(3);
    }
    int status = 0;
    // A child that ended by itself, exit 2 on an archive error or 3 once the rewrite finished,
    // fails the check; only death by SIGKILL counts.
    if (::waitpid(pid, &status, 0) != pid || !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
        ADD_FAILURE() << "the rewrite was not killed: " << status;
        return false;
    }
    return true;
}
