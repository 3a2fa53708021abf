/*
 * Gives a member's line from whichever of its two functions is set, as text or written straight
 * into a list's lines, and builds the filter rows of the search windows' tables.
 */
#include "lists/ListDef.h"

#include "lists/ListLines.h"

using namespace varnholt;

QString TLineFunction::operator()(const Record& record) const
{
    // A columns function comes first; its built line is flattened to a QString only here.
    return m_columns ? m_columns(record).Line() : m_text(record);
}

void TLineFunction::AppendTo(TListLines& lines, const Record& record, qint64 position) const
{
    if (m_columns)
        lines.Append(m_columns(record), position);
    else
        lines.Append(m_text(record), position);
}

TListFilter ListFilter(const char* edit, const char* caption, const char* field, const char* highlight)
{
    return TListFilter{QLatin1String(edit), QString::fromUtf8(caption), QLatin1String(field), QLatin1String(highlight)};
}

TListFilter FieldFilter(const char* field, const char* caption)
{
    const QString f = QLatin1String(field);
    // For field "Nome": edit "txtNome", highlight "effNome", caption from UTF-8; row stays 1.
    return TListFilter{QStringLiteral("txt") + f, QString::fromUtf8(caption), f, QStringLiteral("eff") + f};
}
