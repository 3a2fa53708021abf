#include "framework/Numbering.h"

#include <QLabel>
#include <QSet>
#include <memory>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "framework/WindowAccess.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
#include "storage/RecordLayout.h"
#include "text/Cp1252.h"
#include "text/Text.h"

using namespace varnholt;

const std::vector<TNumberingKind>& NumberingKinds()
{
    static const std::vector<TNumberingKind> kinds = {
        {QStringLiteral("fatture"), QStringLiteral("Numerazione Fatture"),
         QStringLiteral("Impostazione inizio numerazione fatture")},
        {QStringLiteral("preventivi"), QStringLiteral("Numerazione Preventivi"),
         QStringLiteral("Impostazione inizio numerazione preventivi")},
        {QStringLiteral("referti"), QStringLiteral("Numerazione Referti"),
         QStringLiteral("Impostazione inizio numerazione referti")},
        {QStringLiteral("prescrizioni"), QStringLiteral("Numerazione Prescrizioni"),
         QStringLiteral("Impostazione inizio numerazione prescrizioni")},
    };
    return kinds;
}

const TNumberingKind* NumberingKindOf(const QString& tag)
{
    for (const TNumberingKind& k : NumberingKinds())
        if (k.tag == tag)
            return &k;
    return nullptr;
}

bool NumberingStart(const QString& inizio, qint64& start)
{
    const QString t = Trim(inizio);
    if (t.isEmpty()) {
        start = 1;
        return true;
    }
    // Decimal digits with an optional sign, nothing else.
    int i = (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) ? 1 : 0;
    if (i == t.size() || t.size() - i > 15)
        return false;
    for (int j = i; j < t.size(); ++j)
        if (t.at(j) < QLatin1Char('0') || t.at(j) > QLatin1Char('9'))
            return false;
    bool ok = false;
    start = t.toLongLong(&ok, 10);
    return ok;
}

QString DocumentNumber(qint64 start, qint64 count, const QString& solare, const QString& year)
{
    QString n = QString::number(start + count);
    if (Trim(solare) == QStringLiteral("Sì"))
        n += QLatin1Char('/') + year;
    return n;
}

namespace {

void setText(QWidget* window, const char* name, const QString& text)
{
    if (QWidget* w = WindowControl(window, QLatin1String(name)))
        SetTextOf(w, text);
}

QString text(QWidget* window, const char* name)
{
    QWidget* w = WindowControl(window, QLatin1String(name));
    return w ? TextOf(w) : QString();
}

bool fail()
{
    MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    return false;
}

// The kind's settings, parked in the window's lblInizio and lblSolare ("1" for an empty start).
// They are only read: nothing is written back, so a program folder the user may not write still
// numbers the registers it can read.
void parkSettings(QWidget* window, const QString& tag)
{
    if (const TNumberingKind* kind = NumberingKindOf(tag)) {
        const TIniFile settings(ProgramFolder() + QStringLiteral("Varnholt.ini"));
        setText(window, "lblInizio", settings.ReadString(kind->section, QStringLiteral("Inizio")));
        setText(window, "lblSolare", settings.ReadString(kind->section, QStringLiteral("Indicazione Anno Solare")));
    }
    if (Trim(text(window, "lblInizio")).isEmpty())
        setText(window, "lblInizio", QStringLiteral("1"));
}

// The number a document number text stands for in the register of year: the trimmed text, without
// "/" and the year at its end ("7/2025" and "7" are one number of 2025); a number of digits by its
// value, without leading zeros ("07" is "7"); any other text as it is ("7bis").
QString numberKey(const QString& number, const QString& year)
{
    QString t = Trim(number);
    const QString suffix = QLatin1Char('/') + year;
    if (t.size() > suffix.size() && t.endsWith(suffix))
        t = Trim(t.left(t.size() - suffix.size()));
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return t;
    qsizetype zeros = 0;
    while (zeros + 1 < t.size() && t.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return t.mid(zeros);
}

} // namespace

QString RegisterYear(QWidget* window)
{
    const QString year = Trim(text(window, "lblAnno"));
    return year.isEmpty() ? Today().toString(QStringLiteral("yyyy")) : year;
}

QString OtherYearMessage(const QString& date, const QString& year)
{
    return QStringLiteral("Attenzione: la data %1 non appartiene all'anno %2 dell'archivio aperto.").arg(date, year) +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral("Per poter salvare la scheda è necessario indicare una data dell'anno %1, oppure aprire "
                          "l'archivio dell'anno %2.")
               .arg(year, date.mid(6, 4));
}

void KeepDatesInRegisterYear(TCardScheme& scheme, QWidget* window, QWidget* date)
{
    CardCheck check;
    check.passes = [window, date] {
        const QString d = Trim(TextOf(date));
        return !IsDate(d) || d.mid(6, 4) == RegisterYear(window);
    };
    check.describe = [window, date] { return OtherYearMessage(Trim(TextOf(date)), RegisterYear(window)); };
    check.focus = date;
    scheme.AddCheck(check);
}

bool ProposeDocumentNumber(QWidget* window, const QString& tag, int recordSize,
                           const std::function<void()>& clearCard)
{
    // 1. The settings, parked in the window.
    parkSettings(window, tag);

    // 2. The documents already in the year file.
    qint64 count = 0;
    try {
        TRecordFile file(recordSize);
        file.OpenOrCreate(Trim(text(window, "lblFile")));
        count = file.RecordCount();
        file.Close();
    } catch (const EArchiveError&) {
        return fail();
    }

    // 3. The window's new card.
    if (clearCard)
        clearCard();

    // 4. The number, with the register's own year.
    qint64 start = 0;
    if (!NumberingStart(text(window, "lblInizio"), start))
        return fail();
    setText(window, "txtNumFatt", DocumentNumber(start, count, text(window, "lblSolare"), RegisterYear(window)));

    // 5. Today's date.
    setText(window, "txtData", DateToStr(Today()));
    return true;
}

void KeepDocumentNumbersApart(TCardScheme& scheme, QWidget* window, const QString& tag)
{
    const RecordLayout& layout = scheme.Layout();
    const StoredField field(layout, layout.IndexOf(QStringLiteral("NumFatt")));
    auto numberOf = [field](const QByteArray& record) {
        const QByteArrayView stored = field.Text(record);
        return FromCp1252(stored.data(), int(stored.size()));
    };
    // The numbers the year file holds, as numberKey gives them; the record at skip (0-based, -1:
    // none) left out. Read under the save's lock.
    auto heldNumbers = [field, numberOf](TRecordFile& file, const QString& year, qint64 skip) {
        QSet<QString> held;
        TRecordScan scan(file, {{field.Offset(), field.Offset() + field.Size()}});
        while (scan.Next())
            if (scan.Position() != skip)
                held.insert(numberKey(numberOf(scan.Buffer()), year));
        return held;
    };
    // What the check under the lock found, for the steps after the file is closed.
    struct Refusal {
        QString number;     // the refused number, as typed (trimmed)
        QString next;       // the number proposed instead; empty when the settings give none
    };
    auto refusal = std::make_shared<Refusal>();

    scheme.admitAppend = [window, tag, numberOf, heldNumbers, refusal](TRecordFile& file, const QByteArray& record,
                                                                       qint64 count) {
        const QString number = Trim(numberOf(record));
        if (number.isEmpty())
            return true;
        const QString year = RegisterYear(window);
        const QSet<QString> held = heldNumbers(file, year, -1);
        if (!held.contains(numberKey(number, year)))
            return true;
        // The next number as "Nuovo" gives it now, past the numbers already held.
        refusal->number = number;
        refusal->next.clear();
        parkSettings(window, tag);
        qint64 start = 0;
        if (NumberingStart(text(window, "lblInizio"), start)) {
            const QString solare = text(window, "lblSolare");
            for (qint64 n = count;; ++n) {
                const QString next = DocumentNumber(start, n, solare, year);
                if (!held.contains(numberKey(next, year))) {
                    refusal->next = next;
                    break;
                }
            }
        }
        return false;
    };

    scheme.refusedAppend = [window, refusal] {
        if (refusal->next.isEmpty()) {
            fail();
            return;
        }
        QWidget* number = WindowControl(window, QStringLiteral("txtNumFatt"));
        if (number)
            SetTextOf(number, refusal->next);
        MessageDlg(QStringLiteral("Attenzione: il numero «%1» è già stato assegnato a un'altra scheda di questo "
                                  "archivio. È stato proposto il numero successivo: premere di nuovo Salva per "
                                  "archiviare la scheda.")
                       .arg(refusal->number),
                   MsgType::Warning);
        if (number)
            number->setFocus(Qt::OtherFocusReason);
    };

    // A stored card keeps its own number however it is written; the other records' numbers are
    // read only when the number changed.
    scheme.admitRewrite = [window, numberOf, heldNumbers, refusal](TRecordFile& file, const QByteArray& record,
                                                                  const QByteArray& stored, qint64 position) {
        const QString number = Trim(numberOf(record));
        if (number.isEmpty())
            return true;
        const QString year = RegisterYear(window);
        const QString key = numberKey(number, year);
        if (key == numberKey(numberOf(stored), year))
            return true;
        if (!heldNumbers(file, year, position).contains(key))
            return true;
        refusal->number = number;
        return false;
    };

    scheme.refusedRewrite = [window, refusal] {
        MessageDlg(QStringLiteral("Attenzione: il numero «%1» è già stato assegnato a un'altra scheda di questo "
                                  "archivio. Indicare un altro numero e ripetere il salvataggio.")
                       .arg(refusal->number),
                   MsgType::Warning);
        if (QWidget* number = WindowControl(window, QStringLiteral("txtNumFatt")))
            number->setFocus(Qt::OtherFocusReason);
    };
}
