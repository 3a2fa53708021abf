#include "framework/Numbering.h"

#include <QLabel>

#include "framework/CardScheme.h"
#include "framework/Controls.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "storage/IniFile.h"
#include "storage/Messages.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"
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
        TCardScheme::SetControlText(w, text);
}

QString text(QWidget* window, const char* name)
{
    QWidget* w = WindowControl(window, QLatin1String(name));
    return w ? TCardScheme::ControlText(w) : QString();
}

bool fail()
{
    MessageDlg(ArchiveAccessMessage(), MsgType::Error);
    return false;
}

} // namespace

bool ProposeDocumentNumber(QWidget* window, const QString& tag, int recordSize,
                           const std::function<void()>& clearCard)
{
    const TNumberingKind* kind = NumberingKindOf(tag);
    // 1. The settings, parked in the window. They are only read: nothing is written back, so a
    //    program folder the user may not write still numbers the registers it can read.
    if (kind) {
        const TIniFile settings(ProgramFolder() + QStringLiteral("Varnholt.ini"));
        setText(window, "lblInizio", settings.ReadString(kind->section, QStringLiteral("Inizio")));
        setText(window, "lblSolare", settings.ReadString(kind->section, QStringLiteral("Indicazione Anno Solare")));
    }
    if (Trim(text(window, "lblInizio")).isEmpty())
        setText(window, "lblInizio", QStringLiteral("1"));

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
    QString year = Trim(text(window, "lblAnno"));
    if (year.isEmpty())
        year = Today().toString(QStringLiteral("yyyy"));
    setText(window, "txtNumFatt", DocumentNumber(start, count, text(window, "lblSolare"), year));

    // 5. Today's date.
    setText(window, "txtData", DateToStr(Today()));
    return true;
}
