#pragma once
// The work of a list without its window: the filters, the scan that lists a file, the find among
// the lines and the record of a picked line. The list windows (framework/ListWindow.h), the invoice
// summaries and the benchmarks run the same code.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "lists/ListDef.h"
#include "lists/ListLines.h"

// True when a filter text takes part in a search (its trimmed text is not empty).
bool FilterTakesPart(const QString& text);
// Number of filters that take part.
int FiltersTakingPart(const QStringList& texts);
// True when text, as typed, occurs in field; letters A-Z compared without case.
bool FilterHits(const QString& field, const QString& text);

// Reads the file and lists the records that pass: in a search every filter that takes part must
// occur in its field (filterTexts in the order of def.filters); the rule, when set, must hold.
// Sorted members come back sorted. Raises EArchiveError on any file error.
TListLines ScanList(const TListDef& def, const QString& path, const QStringList& filterTexts);

// Find-next over the lines. current: the current line (-1 none); lastKey is updated.
// Returns the new current line (the first line when none was current and nothing matched).
// The caller handles an empty list (its message).
int FindNextLine(const QStringList& lines, int current, const QString& findText, QString& lastKey);
// The same over a list's lines, on their stored bytes.
int FindNextLine(const TListLines& lines, int current, const QString& findText, QString& lastKey);

// The record of a chosen line: the record at position when its rebuilt line (trimmed) still equals
// the chosen line (trimmed); otherwise the last record of the file whose line equals it.
struct TPickedRecord {
    bool found = false;
    qint64 position = -1;
    QByteArray buffer;
};
// Raises EArchiveError on a file error.
TPickedRecord FindPickedRecord(const TListDef& def, const QString& path, const QString& chosenLine,
                               qint64 position);
