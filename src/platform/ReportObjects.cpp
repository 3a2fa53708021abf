/*
 * Implements the report's object model: a text object keeps its content as lines, each a list of
 * plain or bold runs, built by SetRuns from text with embedded line breaks and read back flat by
 * Text, Lines and Runs. Containers own their objects through unique pointers and hand raw pointers
 * to the caller for setup. Pages also own bands, and band and page clones clone each child object
 * in turn. Page size follows the orientation, the printable rect is that size less the margins,
 * and prepared pages let laid-out items be found by name and read back as plain lines.
 */
#include "platform/Report.h"

#include "text/Text.h"

namespace varnholt {

// ---- Objects ---------------------------------------------------------------------------------

namespace {

// Splits a literal text into lines at CR LF, LF or CR.
QStringList SplitLines(const QString& s)
{
    // CR LF is folded first so it counts as one break: folding lone CR first would turn "a\r\nb"
    // into "a", "" and "b".
    QString t = s;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

} // namespace

std::unique_ptr<TReportObject> TReportText::Clone() const { return std::make_unique<TReportText>(*this); }
std::unique_ptr<TReportObject> TReportPicture::Clone() const { return std::make_unique<TReportPicture>(*this); }
std::unique_ptr<TReportObject> TReportLine::Clone() const { return std::make_unique<TReportLine>(*this); }
std::unique_ptr<TReportObject> TReportShape::Clone() const { return std::make_unique<TReportShape>(*this); }

// Empty text leaves no lines at all rather than one empty line, because SetRuns is skipped and
// only the clear here runs.
void TReportText::SetText(const QString& plain)
{
    m_lines.clear();
    if (!plain.isEmpty())
        SetRuns({{plain, false}});
}

void TReportText::SetBold(const QString& plain)
{
    m_lines.clear();
    if (!plain.isEmpty())
        SetRuns({{plain, true}});
}

// Each break inside a run closes the current line and opens a new one, and every piece keeps its
// run's bold flag. Example: runs {"ab\ncd", plain} and {"ef", bold} give the lines ["ab"] and
// ["cd" plain, "ef" bold]. Empty pieces add no run, so a line may hold no runs.
void TReportText::SetRuns(const TTextLine& runs)
{
    m_lines.clear();
    TTextLine line;
    bool any = false;
    for (const TTextRun& r : runs) {
        const QStringList parts = SplitLines(r.text);
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                m_lines.append(line);
                line.clear();
            }
            if (!parts[i].isEmpty())
                line.append({parts[i], r.bold});
            // `any` stays false only when every run's text is empty; then no final line is added
            // and the object ends with no lines.
            any = any || !r.text.isEmpty();
        }
    }
    // The open line is kept even when empty, so "a\n" gives two lines, the second empty.
    if (any)
        m_lines.append(line);
}

void TReportText::AddLine(const QString& plain) { AddLine(TTextLine{{plain, false}}); }

// The runs go through a throwaway object so breaks split exactly as in SetRuns; unlike SetRuns,
// input with no text still adds one empty line.
void TReportText::AddLine(const TTextLine& runs)
{
    // Line breaks inside the runs start further lines.
    TReportText tmp{QString(), QRectF()};
    tmp.SetRuns(runs);
    if (tmp.m_lines.isEmpty())
        m_lines.append(TTextLine());
    else
        m_lines += tmp.m_lines;
}

// Bold flags are dropped; lines are joined with LF.
QString TReportText::Text() const { return Lines().join(QLatin1Char('\n')); }

QStringList TReportText::Lines() const
{
    QStringList out;
    for (const TTextLine& line : m_lines) {
        QString s;
        for (const TTextRun& r : line)
            s += r.text;
        out << s;
    }
    return out;
}

// Lines are joined by plain "\n" runs, so SetRuns on the result rebuilds the same lines, except
// that a single empty line comes back as no runs and then as no lines.
TTextLine TReportText::Runs() const
{
    TTextLine out;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            out.append({QStringLiteral("\n"), false});
        out += m_lines[i];
    }
    return out;
}

namespace {

// Hands a new object to its page or band, keeping a pointer for the caller to set it up.
template <class T>
T* keep(std::vector<std::unique_ptr<TReportObject>>& objects, std::unique_ptr<T> object)
{
    T* raw = object.get();
    objects.push_back(std::move(object));
    return raw;
}

} // namespace

TReportText* TReportContainer::AddText(const QString& name, double x, double y, double w, double h,
                                       const QString& text)
{
    TReportText* t = keep(m_objects, std::make_unique<TReportText>(name, QRectF(x, y, w, h)));
    t->SetText(text);
    return t;
}

TReportPicture* TReportContainer::AddPicture(const QString& name, double x, double y, double w, double h)
{
    return keep(m_objects, std::make_unique<TReportPicture>(name, QRectF(x, y, w, h)));
}

TReportLine* TReportContainer::AddLine(const QString& name, double x1, double y1, double x2, double y2)
{
    // QRectF built from two points is not normalised, so topLeft is (x1, y1) and bottomRight is
    // (x2, y2) even for a rising or leftward line; PaintPage draws between exactly those corners.
    return keep(m_objects, std::make_unique<TReportLine>(name, QRectF(QPointF(x1, y1), QPointF(x2, y2))));
}

TReportShape* TReportContainer::AddShape(const QString& name, double x, double y, double w, double h)
{
    return keep(m_objects, std::make_unique<TReportShape>(name, QRectF(x, y, w, h)));
}

void TReportContainer::CopyObjectsFrom(const TReportContainer& other)
{
    // Replaces the existing objects instead of appending to them.
    m_objects.clear();
    for (const auto& o : other.m_objects)
        m_objects.push_back(o->Clone());
}

std::unique_ptr<TReportObject> TReportBand::Clone() const
{
    // The constructor takes only the height, so the full rect and the flags are copied after it.
    auto b = std::make_unique<TReportBand>(kind, Name(), rect.height());
    b->rect = rect;
    b->visible = visible;
    b->allowSplit = allowSplit;
    b->CopyObjectsFrom(*this);
    return b;
}

TReportBand* TReportPage::AddBand(TBandKind kind, const QString& name, double heightMm)
{
    m_bands.push_back(std::make_unique<TReportBand>(kind, name, heightMm));
    return m_bands.back().get();
}

std::unique_ptr<TReportPage> TReportPage::Clone() const
{
    auto p = std::make_unique<TReportPage>();
    p->paperWidth = paperWidth;
    p->paperHeight = paperHeight;
    p->orientation = orientation;
    p->margins = margins;
    p->CopyObjectsFrom(*this);
    for (const auto& b : m_bands)
        p->m_bands.emplace_back(static_cast<TReportBand*>(b->Clone().release()));
    return p;
}

QSizeF TReportPage::SizeMm() const
{
    // Landscape swaps the paper sides: a 210 by 297 mm sheet becomes 297 by 210.
    return orientation == TPageOrientation::Landscape ? QSizeF(paperHeight, paperWidth)
                                                      : QSizeF(paperWidth, paperHeight);
}

QRectF TReportPage::PrintableRect() const
{
    return QRectF(QPointF(0, 0), SizeMm()).marginsRemoved(margins);
}

// ---- Prepared pages --------------------------------------------------------------------------

QString TLaidLine::Text() const
{
    QString s;
    for (const TTextRun& r : runs)
        s += r.text;
    return s;
}

QString TPreparedItem::Text() const
{
    QStringList out;
    for (const TLaidLine& l : lines)
        out << l.Text();
    return out.join(QLatin1Char('\n'));
}

// The first item whose name matches wins; nullptr when none does.
const TPreparedItem* TPreparedPage::Find(const QString& name) const
{
    for (const TPreparedItem& item : items)
        if (SameTextAZ(item.Name(), name))
            return &item;
    return nullptr;
}

// An unknown name gives an empty list, not an error.
QStringList TPreparedPage::Lines(const QString& name) const
{
    QStringList out;
    if (const TPreparedItem* item = Find(name))
        for (const TLaidLine& l : item->lines)
            out << l.Text();
    return out;
}

} // namespace varnholt
