#include "appointments/AppointmentRecord.h"

#include "framework/ListWindow.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "text/Text.h"

const RecordLayout& SchedaAppuntamentoLayout()
{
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

QString ScadenzarioFile(const QString& year) { return ProgramFolder() + year + QStringLiteral(".sca"); }

QString ScadenzarioFile(const QDate& date)
{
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
    const int i = int(MonthNamesLower().indexOf(Trim(LowerAZ(text))));
    return i < 0 ? 0 : i + 1;
}

namespace {

// A whole number of days as the save stores it: decimal digits (a sign allowed), nothing else.
bool wholeNumber(const QString& text, qint64& value)
{
    const QString t = Trim(text);
    if (t.isEmpty() || t.size() > 9)
        return false;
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
    const bool ok = date.isValid() && wholeNumber(avviso, notice);
    if (readable)
        *readable = ok;
    if (!ok)
        return false;
    // Whole calendar days: the time of day and any daylight-saving change play no part.
    return date.addDays(-notice) <= today && today <= date;
}

bool IsImminent(const Record& record, const QDate& today, bool* readable)
{
    const Indices& i = indices();
    return IsImminent(record.Get(i.data), record.Get(i.avviso), today, readable);
}

TImminentScan ScanImminent(const QString& path, const QDate& today)
{
    TImminentScan scan;
    const RecordLayout& layout = SchedaAppuntamentoLayout();
    const Indices& i = indices();
    const int dataAt = layout.Offset(i.data), avvisoAt = layout.Offset(i.avviso);
    const int dataRoom = layout.Field(i.data).room, avvisoRoom = layout.Field(i.avviso).room;
    TRecordFile file(layout.Size());
    file.OpenOrCreate(path);
    scan.records = file.RecordCount();
    for (qint64 pos = 0; pos < scan.records; ++pos) {
        file.ReadAt(pos);
        const char* p = file.Buffer().constData();
        bool readable = true;
        // A record whose date or notice cannot be read is skipped; the scan goes on.
        if (IsImminent(DecodeShortString(p + dataAt, dataRoom), DecodeShortString(p + avvisoAt, avvisoRoom),
                       today, &readable))
            ++scan.imminent;
        if (!readable)
            ++scan.unreadable;
    }
    file.Close();
    return scan;
}

QString AppuntamentoSortKey(const Record& record)
{
    const Indices& i = indices();
    return MidStr(Trim(record.Get(i.data)), 4, 2) + Trim(record.Get(i.giorno)) + Trim(record.Get(i.ore)) +
           Trim(record.Get(i.minuti));
}

QString AppuntamentoLine(const Record& r)
{
    auto f = [&r](const char* name) { return FieldText(r, QLatin1String(name)); };
    return PadCut(f("Conducente"), 30) + QStringLiteral("  Data: ") + PadCut(f("Data"), 10) +
           QStringLiteral("  Ora: ") + PadCut(f("Ora"), 5) + QStringLiteral("  ") + PadCut(f("Manutenzione"), 30) +
           QStringLiteral("  Tel. ") + PadCut(f("Recapito"), 14) + QStringLiteral("  Note: ") + f("Note");
}
