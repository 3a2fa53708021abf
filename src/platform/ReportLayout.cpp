/*
 * Lays out one report page template into printed pages. Each visible object and band is first
 * turned into an instance: a clone, its text lines laid out with [DATE] and [TIME] replaced, and
 * its auto-grown height. A Layouter then starts each printed page with the page objects, the
 * titles (first page only) and the headers. It flows the master data bands into the room above the
 * footers, splitting them between text lines where allowed, and places the footers when a page is
 * finished. Pages are appended to the caller's vector, and a cursor in page millimetres tracks the
 * next free y.
 */
#include "platform/ReportLayout.h"

#include <memory>

#include "platform/ReportPainter.h"
#include "text/Text.h"

namespace varnholt {

namespace {

// Tolerance in mm for every comparison, so rounding never pushes a line or band onto the next
// page.
constexpr double kEps = 1e-6;


// An object as filled, with its lines laid out and its grown height.
struct ObjectInstance {
    std::shared_ptr<const TReportObject> object;
    QRectF rect;                  // container coordinates, grown
    QVector<TLaidLine> lines;     // y from the top of rect
    double pitch = 0;
    // Flow uses this to tell whether the rest of a split band holds anything visible.
    double contentBottom = 0;     // container coordinates: where something visible ends
};

struct BandInstance {
    const TReportBand* band = nullptr;
    std::vector<ObjectInstance> objects;
    double height = 0;
    double contentBottom = 0;
};

// A text with a visible fill or any frame line shows down to its box bottom, even below its last
// line.
bool HasLook(const TReportText& t) { return (t.fill.isValid() && t.fill.alpha() > 0) || t.frame.Any(); }

ObjectInstance Instantiate(const TReportObject& o, const QString& date, const QString& time)
{
    ObjectInstance inst;
    inst.object = std::shared_ptr<const TReportObject>(o.Clone());
    inst.rect = o.rect;
    // Non-texts count as visible down to their normalised bottom; a line with negative height ends
    // at its upper point.
    const QRectF norm = o.rect.normalized();
    inst.contentBottom = norm.bottom();
    auto* t = dynamic_cast<const TReportText*>(&o);
    if (!t)
        return inst;

    // Expressions are replaced in a copy of the lines, and only these laid lines carry the values;
    // the cloned object keeps its own lines.
    QVector<TTextLine> lines = t->RichLines();
    if (t->allowExpressions)
        for (TTextLine& line : lines)
            for (TTextRun& r : line)
                r.text.replace(QLatin1String("[DATE]"), date).replace(QLatin1String("[TIME]"), time);
    // The wrap width excludes both inner margins, gapX on each side.
    const ReportPainter::TTextLayout layout =
        ReportPainter::LayoutText(*t, lines, o.rect.width() - 2 * t->gapX);
    inst.pitch = layout.pitch;
    // Example: 3 lines at a pitch of 5 mm with gapY 1 give content 15; with autoGrow a 12 mm box
    // becomes 17 mm.
    const double content = layout.lines.size() * layout.pitch;
    double h = o.rect.height();
    if (t->autoGrow)
        h = std::max(h, content + 2 * t->gapY);
    inst.rect.setHeight(h);
    const double inner = h - 2 * t->gapY;
    double offset = t->gapY;
    // Example: inner 20, content 15 and Center give an offset of gapY + 2.5; a Bottom alignment
    // would add 5 instead.
    if (content < inner) {
        if (t->vAlign == TVAlign::Center)
            offset += (inner - content) / 2;
        else if (t->vAlign == TVAlign::Bottom)
            offset += inner - content;
    }
    for (TLaidLine line : layout.lines) {
        line.y += offset;
        // A line starting inside the box is kept even if it runs past the bottom.
        if (line.y >= h - kEps)
            break;   // below the box: never shown
        inst.lines.append(line);
    }
    // A plain text ends where its last line ends, capped at the box bottom; an empty plain text
    // contributes 0.
    inst.contentBottom = HasLook(*t) ? inst.rect.bottom() : 0;
    if (!inst.lines.isEmpty())
        inst.contentBottom = std::max(inst.contentBottom,
                                      std::min(inst.rect.top() + inst.lines.last().y + inst.pitch, inst.rect.bottom()));
    return inst;
}

BandInstance InstantiateBand(const TReportBand& band, const QString& date, const QString& time)
{
    BandInstance b;
    b.band = &band;
    b.height = band.rect.height();
    for (const auto& o : band.Objects()) {
        if (!o->visible)
            continue;
        b.objects.push_back(Instantiate(*o, date, time));
        const ObjectInstance& inst = b.objects.back();
        // Only auto-growing texts stretch the band; other objects reaching below it leave its
        // height as designed.
        if (auto* t = dynamic_cast<const TReportText*>(o.get()); t && t->autoGrow)
            b.height = std::max(b.height, inst.rect.bottom());
        b.contentBottom = std::max(b.contentBottom, inst.contentBottom);
    }
    return b;
}

// Lays one report page out into printed pages.
class Layouter {
public:
    Layouter(const TReportPage& page, std::vector<TPreparedPage>& out, const QString& date, const QString& time)
        : m_page(page), m_out(out), m_area(page.PrintableRect())
    {
        // Page objects are instantiated once and repeated on every printed page.
        for (const auto& o : page.Objects())
            if (o->visible)
                m_pageObjects.push_back(Instantiate(*o, date, time));
        for (const auto& b : page.Bands()) {
            if (!b->visible)
                continue;
            BandInstance inst = InstantiateBand(*b, date, time);
            switch (b->kind) {
            case TBandKind::ReportTitle: m_titles.push_back(std::move(inst)); break;
            case TBandKind::PageHeader: m_headers.push_back(std::move(inst)); break;
            case TBandKind::MasterData: m_data.push_back(std::move(inst)); break;
            case TBandKind::PageFooter:
                // The footer heights are summed to reserve room above the printable bottom on each
                // page.
                m_footerHeight += inst.height;
                m_footers.push_back(std::move(inst));
                break;
            }
        }
    }

    void Run()
    {
        StartPage(true);
        for (const BandInstance& b : m_data)
            Flow(b);
        FinishPage();
    }

private:
    // Appends a page and fills its top; m_contentTop marks where data may start, which lets Flow
    // recognise a page that holds no data yet.
    void StartPage(bool first)
    {
        TPreparedPage pp;
        pp.size = m_page.SizeMm();
        pp.orientation = m_page.orientation;
        m_out.push_back(std::move(pp));
        const QRectF pageRect(QPointF(0, 0), m_page.SizeMm());
        for (const ObjectInstance& o : m_pageObjects) {
            TPreparedItem item;
            item.object = o.object;
            item.rect = o.rect.translated(m_area.topLeft());
            // Page objects are clipped only by the paper, not by the printable area.
            item.clip = pageRect;
            item.lines = o.lines;
            item.pitch = o.pitch;
            Current().items.push_back(std::move(item));
        }
        m_cursor = m_area.top();
        if (first)
            for (const BandInstance& b : m_titles)
                PlaceWhole(b);
        for (const BandInstance& b : m_headers)
            PlaceWhole(b);
        m_contentTop = m_cursor;
        m_bottomLimit = m_area.bottom() - m_footerHeight;
    }

    void FinishPage()
    {
        // The footers are stacked from the reserved limit, so together they end exactly at the
        // printable bottom.
        double y = m_bottomLimit;
        for (const BandInstance& b : m_footers) {
            Place(b, 0, b.height, y);
            y += b.height;
        }
    }

    void NewPage()
    {
        FinishPage();
        StartPage(false);
    }

    // Valid only after StartPage has pushed a page.
    TPreparedPage& Current() { return m_out.back(); }

    void PlaceWhole(const BandInstance& b)
    {
        Place(b, 0, b.height, m_cursor);
        m_cursor += b.height;
    }

    // Puts the part [from, to) of a band (band coordinates) on the page at y.
    void Place(const BandInstance& b, double from, double to, double y)
    {
        const QSizeF size = m_page.SizeMm();
        const double clipTop = from <= kEps ? 0 : y;
        const double clipBottom = to >= b.height - kEps ? size.height() : y + (to - from);
        const QRectF clip(0, clipTop, size.width(), clipBottom - clipTop);
        const QPointF origin(m_area.left(), y - from);
        for (const ObjectInstance& o : b.objects) {
            const QRectF r = o.rect.normalized();
            // Objects with height go to every part they overlap; flat ones go to the part holding
            // their top, e.g. with from 0 and to 40, a line at 40 goes to the next part.
            const bool inside = r.height() > kEps ? (r.top() < to - kEps && r.bottom() > from + kEps)
                                                  : (r.top() >= from - kEps && r.top() < to - kEps);
            if (!inside)
                continue;
            TPreparedItem item;
            item.object = o.object;
            item.rect = o.rect.translated(origin);
            item.clip = clip;
            item.pitch = o.pitch;
            // Each text line is shown only on the part where its top lies.
            for (const TLaidLine& line : o.lines) {
                const double top = o.rect.top() + line.y;
                if (top >= from - kEps && top < to - kEps)
                    item.lines.append(line);
            }
            Current().items.push_back(std::move(item));
        }
    }

    // Where a band cut at limit keeps every text line whole; from when no line fits.
    static double BreakAt(const BandInstance& b, double from, double limit)
    {
        // Moving the break up to one line's top can make another object's line straddle it, so the
        // scan repeats until stable. Example: limit 50 with a line at 48–53 gives 48; a line at
        // 46–51 then gives 46.
        double br = limit;
        for (bool changed = true; changed;) {
            changed = false;
            for (const ObjectInstance& o : b.objects) {
                for (const TLaidLine& line : o.lines) {
                    const double top = o.rect.top() + line.y, bottom = top + o.pitch;
                    if (top < from - kEps || bottom <= br + kEps || top >= br - kEps)
                        continue;
                    if (top <= from + kEps)
                        return from;
                    br = top;
                    changed = true;
                }
            }
        }
        return br;
    }

    void Flow(const BandInstance& b)
    {
        // The band height, in mm, already placed on earlier pages.
        double consumed = 0;
        for (;;) {
            const double avail = m_bottomLimit - m_cursor;
            const double remaining = b.height - consumed;
            if (remaining <= avail + kEps) {
                Place(b, consumed, b.height, m_cursor);
                m_cursor += remaining;
                return;
            }
            // Nothing has been placed since the headers.
            const bool fresh = m_cursor <= m_contentTop + kEps;
            if (!b.band->allowSplit || avail <= kEps) {
                if (!fresh) {
                    NewPage();
                    continue;
                }
                // Taller than an empty page: printed as it is, cut by the page.
                Place(b, consumed, b.height, m_cursor);
                m_cursor += remaining;
                return;
            }
            double br = BreakAt(b, consumed, consumed + avail);
            if (br <= consumed + kEps) {
                if (!fresh) {
                    NewPage();
                    continue;
                }
                // A line taller than the page: cut.
                br = consumed + avail;   // a line taller than the page: cut
            }
            Place(b, consumed, br, m_cursor);
            consumed = br;
            // The rest is blank; the cursor is set to the limit so the next band starts a new
            // page.
            if (b.contentBottom <= consumed + kEps) {
                m_cursor = m_bottomLimit;   // only blank room left: no page for it
                return;
            }
            NewPage();
        }
    }

    const TReportPage& m_page;
    // Current() always refers to the last page of this caller-owned vector.
    std::vector<TPreparedPage>& m_out;
    QRectF m_area;
    std::vector<ObjectInstance> m_pageObjects;
    std::vector<BandInstance> m_titles, m_headers, m_data, m_footers;
    double m_footerHeight = 0;
    double m_cursor = 0, m_contentTop = 0, m_bottomLimit = 0;
};

} // namespace

void LayOutPage(const TReportPage& page, std::vector<TPreparedPage>& out, const QString& date, const QString& time)
{
    Layouter(page, out, date, time).Run();
}

} // namespace varnholt
