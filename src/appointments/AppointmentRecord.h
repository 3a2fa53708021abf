#pragma once
// TSchedaAppuntamento: one appointment card in the year file "<yyyy>.sca" (1,418 bytes, 25
// short-string fields). Every field is named after its card control without the "txt"/"lbl"/"chk"
// prefix. The imminence rule, the grids' sort key and the lists' line are here too, so the window,
// the lists, the grids and the benchmark share one definition.
#include "storage/RecordLayout.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TLineBuilder;

const varnholt::RecordLayout& SchedaAppuntamentoLayout();
constexpr int kSchedaAppuntamentoSize = 1418;

// ProgramFolder() + year + ".sca"
QString ScadenzarioFile(const QString& year);
// The file of the year of a date.
QString ScadenzarioFile(const QDate& date);

// "gennaio" .. "dicembre", and "Gennaio" .. "Dicembre" as the card's month list shows them.
const QStringList& MonthNamesLower();
const QStringList& MonthNamesListed();
// 1 .. 12 for a month name (trimmed, letters A-Z without case); 0 otherwise.
int MonthNumber(const QString& text);

// Imminence: Data minus Avviso days <= today <= Data, whole calendar days, both bounds included.
// False when Data is not a real "dd/mm/yyyy" day or Avviso is not a whole number (readable then
// tells the caller the record could not be judged).
bool IsImminent(const varnholt::Record& record, const QDate& today, bool* readable = nullptr);
bool IsImminent(const QString& data, const QString& avviso, const QDate& today, bool* readable = nullptr);

// The result of the imminent-appointment scan of a year file.
struct TImminentScan {
    qint64 records = 0;   // records in the file
    qint64 imminent = 0;  // imminent today
    qint64 unreadable = 0; // skipped: date or days of notice unreadable
};
// Reads the whole file (created empty when missing). Raises EArchiveError on a file error.
TImminentScan ScanImminent(const QString& path, const QDate& today);

// The grids' sort key: month number (characters 4-5 of Data), Giorno, OreApp, MinutiApp, trimmed
// and joined ("03150930" for 15 March at 09:30).
QString AppuntamentoSortKey(const varnholt::Record& record);

// True when the stored field, trimmed, equals the Windows-1252 bytes of a text (letters a-z without
// regard to case when ignoreCase); compared on the stored bytes, without decoding the record.
bool TrimmedFieldIs(const varnholt::Record& record, int index, const QByteArray& text, bool ignoreCase = false);

// The result line of the lists and the search, and its columns as the lists write them.
QString AppuntamentoLine(const varnholt::Record& record);
TLineBuilder AppuntamentoColumns(const varnholt::Record& record);
