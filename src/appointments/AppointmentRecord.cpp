/*
 * Defines the fixed-width record of an appointment card and the rules that read it. The layout is
 * built once, and the other functions resolve field positions from it by name, caching the indices
 * or StoredField offsets in function-local statics. Imminence is judged either on decoded strings
 * or directly on a record's stored bytes. ScanImminent applies the byte form to every record of a
 * year file within one TRecordScan, counting the imminent and unreadable records. The sort key,
 * the trimmed-field comparison and the list line rely on the same layout.
 */
#include "appointments/AppointmentRecord.h"

#include <cstring>

#include "framework/ListWindow.h"
#include "text/Cp1252.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

using namespace varnholt;

const RecordLayout& SchedaAppuntamentoLayout()
{
    // The field order fixes every offset that IndexOf and StoredField resolve. The widths add up
    // to 1393, which is 25 less than kSchedaAppuntamentoSize, one byte per field.
    static const RecordLayout layout(FieldKind::ShortString, {
        {QStringLiteral("Giorno"), 2},        {QStringLiteral("Mese"), 10},
        {QStringLiteral("Anno"), 4},          {QStringLiteral("Data"), 10},
        {QStringLiteral("OreApp"), 2},        {QStringLiteral("MinutiApp"), 2},
        {QStringLiteral("Ora"), 5},           {QStringLiteral("Avviso"), 3},
        {QStringLiteral("Conducente"), 50},   {QStringLiteral("CodFisc"), 16},
        {QStringLiteral("Recapito"), 50},     {QStringLiteral("Veicolo"), 50},
        {QStringLiteral("Marca"), 50},        {QStringLiteral("Modello"), 50},
        {QStringLiteral("Colore"), 50},       {QStringLiteral("Alimentazione"), 50},
        {QStringLiteral("Targa"), 120},       {QStringLiteral("Manutenzione"), 50},
        {QStringLiteral("Dettagli"), 250},    {QStringLiteral("Officina"), 250},
        {QStringLiteral("Costo"), 15},        {QStringLiteral("Contatto"), 50},
        {QStringLiteral("Note"), 250},        {QStringLiteral("DaConfermare"), 2},
        {QStringLiteral("Effettuata"), 2},
    });
    return layout;
}

// The folder, the year and the extension are joined as they are; no separator is inserted here.
QString ScadenzarioFile(const QString& year) { return ProgramFolder() + year + QStringLiteral(".sca"); }

QString ScadenzarioFile(const QDate& date)
{
    // The year is zero-padded to four digits, so the year 987 gives "0987.sca".
    return ScadenzarioFile(QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
}

const QStringList& MonthNamesLower()
{
    static const QStringList names = {
        QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
        QStringLiteral("aprile"),  QStringLiteral("maggio"),   QStringLiteral("giugno"),
        QStringLiteral("luglio"),  QStringLiteral("agosto"),   QStringLiteral("settembre"),
        QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre"),
    };
    return names;
}

const QStringList& MonthNamesListed()
{
    // Built once from the lowercase names by uppercasing the first letter, e.g. "gennaio" becomes
    // "Gennaio"; MonthNumber maps these back to 1 to 12.
    static const QStringList names = [] {
        QStringList out;
        for (const QString& m : MonthNamesLower())
            out << m.left(1).toUpper() + m.mid(1);
        return out;
    }();
    return names;
}

int MonthNumber(const QString& text)
{
    // The text is lowered with LowerAZ and trimmed, then looked up: "Marzo " becomes "marzo",
    // found at index 2, and the function returns 3; an unknown name gives indexOf -1, and the
    // function returns 0.
    const int i = int(MonthNamesLower().indexOf(Trim(LowerAZ(text))));
    return i < 0 ? 0 : i + 1;
}

namespace {

// The stored bytes of a short-string field, trimmed of bytes up to 0x20 at both ends.
struct Span {
    const char* p;
    int size;
};
// The Span points into the record's own bytes, so it is valid only while that QByteArray is alive
// and unchanged.
Span trimmedField(const QByteArray& record, const StoredField& field)
{
    const QByteArrayView t = field.Trimmed(record);
    return {t.data(), int(t.size())};
}

} // namespace

namespace {

// A whole number of days as the save stores it: decimal digits (a sign allowed), nothing else.
bool wholeNumber(const QString& text, qint64& value)
{
    const QString t = Trim(text);
    // At most 9 characters, so toLongLong cannot overflow and any value fits comfortably in the
    // day arithmetic.
    if (t.isEmpty() || t.size() > 9)
        return false;
    // An optional leading sign is allowed, but a lone "-" or "+" is rejected. "+3" gives 3, and
    // "3a" fails. "-2" is accepted, but it gives the window date+2 to date, which no day fits, so
    // it is never imminent.
    int i = (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) ? 1 : 0;
    if (i == t.size())
        return false;
    for (int k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return false;
    value = t.toLongLong();
    return true;
}

struct Indices {
    int data, avviso, giorno, ore, minuti;
};
const Indices& indices()
{
    // The indices are resolved by name once, on first use, and shared by every later call.
    static const Indices i = [] {
        const RecordLayout& l = SchedaAppuntamentoLayout();
        return Indices{l.IndexOf(QStringLiteral("Data")), l.IndexOf(QStringLiteral("Avviso")),
                       l.IndexOf(QStringLiteral("Giorno")), l.IndexOf(QStringLiteral("OreApp")),
                       l.IndexOf(QStringLiteral("MinutiApp"))};
    }();
    return i;
}

} // namespace

bool IsImminent(const QString& data, const QString& avviso, const QDate& today, bool* readable)
{
    qint64 notice = 0;
    const QDate date = StrToDate(Trim(data));
    // Readable only when the date parses and the notice is a whole number; the notice is not
    // parsed at all if the date is invalid.
    const bool ok = date.isValid() && wholeNumber(avviso, notice);
    if (readable)
        *readable = ok;
    if (!ok)
        return false;
    // Whole calendar days: the time of day and any daylight-saving change play no part.
    return date.addDays(-notice) <= today && today <= date;
}

namespace {

// The rule on the stored bytes: Data must be exactly "dd/mm/yyyy" naming a real day (what a text
// decodes to is irrelevant for digits and slashes), Avviso a whole number.
bool imminentBytes(const QByteArray& rec, const QDate& today, bool* readable)
{
    // The offsets of Data and Avviso are computed once from the layout.
    static const struct { StoredField data, avviso; } o = [] {
        const RecordLayout& l = SchedaAppuntamentoLayout();
        return decltype(o){StoredField(l, l.IndexOf(QStringLiteral("Data"))),
                           StoredField(l, l.IndexOf(QStringLiteral("Avviso")))};
    }();
    // The date is parsed straight from the trimmed stored bytes, without decoding the whole
    // record.
    const QDate date = BytesToDate(o.data.Trimmed(rec));
    const Span a = trimmedField(rec, o.avviso);
    bool ok = date.isValid();
    qint64 notice = 0;
    if (ok) {
        // wholeNumber accepts only ASCII digits and signs, which decode the same in Latin-1 and
        // Windows-1252, so this decoding choice cannot change the result.
        const QString text = QString::fromLatin1(a.p, a.size);
        ok = wholeNumber(text, notice);
    }
    if (readable)
        *readable = ok;
    if (!ok)
        return false;
    // The same window as the string form, so both overloads agree. A Data on day 10 with Avviso 3
    // is imminent on days 7 through 10.
    return date.addDays(-notice) <= today && today <= date;
}

} // namespace

bool IsImminent(const Record& record, const QDate& today, bool* readable)
{
    return imminentBytes(record.Bytes(), today, readable);
}

TImminentScan ScanImminent(const QString& path, const QDate& today)
{
    TImminentScan scan;
    const RecordLayout& layout = SchedaAppuntamentoLayout();
    TRecordFile file(layout.Size());
    // The header states that a missing file is created empty, so a year with no file scans as zero
    // records.
    file.OpenOrCreate(path);
    {
        // One shared lock and large reads for the whole scan.
        TRecordScan records(file);
        scan.records = records.Count();
        while (records.Next()) {
            // readable starts true. When imminentBytes cannot judge a record, it returns false, so
            // that record is counted only as unreadable, never as imminent.
            bool readable = true;
            // A record whose date or notice cannot be read is skipped; the scan goes on.
            if (imminentBytes(records.Buffer(), today, &readable))
                ++scan.imminent;
            if (!readable)
                ++scan.unreadable;
        }
    }
    // The TRecordScan has gone out of scope at the closing brace, so the scan has ended before the
    // file is closed.
    file.Close();
    return scan;
}

QString AppuntamentoSortKey(const Record& record)
{
    const Indices& i = indices();
    // Characters 4-5 of "dd/mm/yyyy" are the month. With "15/03/…" and Giorno "15", OreApp "09"
    // and MinutiApp "30", the key is "03150930"; two-digit parts keep the string order equal to
    // the order of month, day, hour and minute.
    return MidStr(Trim(record.Get(i.data)), 4, 2) + Trim(record.Get(i.giorno)) + Trim(record.Get(i.ore)) +
           Trim(record.Get(i.minuti));
}


bool TrimmedFieldIs(const Record& record, int index, const QByteArray& wanted, bool ignoreCase)
{
    const RecordLayout& l = record.Layout();
    // Compares the trimmed stored bytes directly, and returns false early when the lengths differ.
    const Span s = trimmedField(record.Bytes(), StoredField(l, index));
    if (s.size != wanted.size())
        return false;
    if (!ignoreCase)
        return std::memcmp(s.p, wanted.constData(), size_t(s.size)) == 0;
    // Only the bytes a-z fold to A-Z; every other byte, accented Windows-1252 letters included,
    // must match exactly.
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
    for (int i = 0; i < s.size; ++i)
        if (fold(s.p[i]) != fold(wanted.at(i)))
            return false;
    return true;
}

TLineBuilder AppuntamentoColumns(const Record& r)
{
    // The offsets of the six listed fields are resolved once by name.
    static const struct Offsets {
        StoredField conducente, data, ora, manutenzione, recapito, note;
    } o = [] {
        const RecordLayout& l = SchedaAppuntamentoLayout();
        auto at = [&l](const char* n) { return StoredField(l, l.IndexOf(QLatin1String(n))); };
        return Offsets{at("Conducente"), at("Data"), at("Ora"), at("Manutenzione"), at("Recapito"), at("Note")};
    }();
    // The five fields are given fixed widths with literal captions between them; Note, the last
    // field, is given no width.
    return TLineBuilder(r)
        .Field(o.conducente, 30)
        .Text(u"  Data: ")
        .Field(o.data, 10)
        .Text(u"  Ora: ")
        .Field(o.ora, 5)
        .Text(u"  ")
        .Field(o.manutenzione, 30)
        .Text(u"  Tel. ")
        .Field(o.recapito, 14)
        .Text(u"  Note: ")
        .Field(o.note);
}

QString AppuntamentoLine(const Record& r)
{
    // Renders the same columns the lists write, so the lists and the search show one format.
    return AppuntamentoColumns(r).Line();
}
