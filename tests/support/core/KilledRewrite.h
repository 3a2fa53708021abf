#pragma once
// A rewrite of a record killed at one of its steps, as a crash or a power cut would kill it, and
// the cards it is tried with.
#include <QByteArray>
#include <QString>

#include "storage/RecordFile.h"
#include "storage/RecordJournal.h"
#include "storage/RecordLayout.h"

// The steps of a rewrite a crash may cut, in their order.
extern const varnholt::TRewriteStep kRewriteSteps[4];
const char* RewriteStepName(varnholt::TRewriteStep step);
// The card a rewrite killed at step leaves: the old one until the journal is whole, the new one
// from then on.
bool LeavesNewCard(varnholt::TRewriteStep step);

// A card as a save builds it: every field of the layout filled with a text of its own (save).
QByteArray FilledCard(const varnholt::RecordLayout& layout, const QString& save);

// Rewrites the record at position of file with bytes in a child process killed at step; false
// (with the failure added to the test) when the child was not killed there.
bool KillRewrite(const QString& file, int recordSize, qint64 position, const QByteArray& bytes,
                 varnholt::TRewriteStep step);
