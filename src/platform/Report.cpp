#include "platform/Report.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "platform/Clock.h"
#include "platform/ReportPainter.h"
#include "text/Text.h"
#include "storage/WholeFile.h"

namespace varnholt {

void ShapePreviewDialog(QPrintPreviewDialog* dlg)
{
    dlg->setWindowState(dlg->windowState() | Qt::WindowMaximized);
    auto* view = dlg->findChild<QPrintPreviewWidget*>();
    if (!view)
        return;
    view->fitToWidth();
    // Qt's own fit to width leaves the page scrolled some way down (it keeps a rectangle of the
    // wrong size in sight, and a resize keeps the view's centre), which hides the heading and the
    // logo. The preview opens at the top of the first page instead and stays there through its
    // first layouts and the maximising, until the user scrolls, zooms or turns a page.
    auto* area = view->findChild<QAbstractScrollArea*>();
    if (!area)
        return;
    QScrollBar* bar = area->verticalScrollBar();
    auto pinned = std::make_shared<bool>(true);
    auto release = [pinned] { *pinned = false; };
    QObject::connect(bar, &QAbstractSlider::actionTriggered, view, release);
    QObject::connect(area->horizontalScrollBar(), &QAbstractSlider::actionTriggered, view, release);
    for (QAction* action : dlg->findChildren<QAction*>())
        QObject::connect(action, &QAction::triggered, view, release);
    QObject::connect(view, &QPrintPreviewWidget::previewChanged, view, [view, bar, pinned] {
        if (*pinned && view->zoomMode() == QPrintPreviewWidget::FitToWidth && view->currentPage() == 1)
            bar->setValue(bar->minimum());
    });
}

// ---- Objects ---------------------------------------------------------------------------------

namespace {

constexpr double kEps = 1e-6;

// Splits a literal text into lines at CR LF, LF or CR.
QStringList SplitLines(const QString& s)
{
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
            any = any || !r.text.isEmpty();
        }
    }
    if (any)
        m_lines.append(line);
}

void TReportText::AddLine(const QString& plain) { AddLine(TTextLine{{plain, false}}); }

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
    return keep(m_objects, std::make_unique<TReportLine>(name, QRectF(QPointF(x1, y1), QPointF(x2, y2))));
}

TReportShape* TReportContainer::AddShape(const QString& name, double x, double y, double w, double h)
{
    return keep(m_objects, std::make_unique<TReportShape>(name, QRectF(x, y, w, h)));
}

void TReportContainer::CopyObjectsFrom(const TReportContainer& other)
{
    m_objects.clear();
    for (const auto& o : other.m_objects)
        m_objects.push_back(o->Clone());
}

std::unique_ptr<TReportObject> TReportBand::Clone() const
{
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

const TPreparedItem* TPreparedPage::Find(const QString& name) const
{
    for (const TPreparedItem& item : items)
        if (SameTextAZ(item.Name(), name))
            return &item;
    return nullptr;
}

QStringList TPreparedPage::Lines(const QString& name) const
{
    QStringList out;
    if (const TPreparedItem* item = Find(name))
        for (const TLaidLine& l : item->lines)
            out << l.Text();
    return out;
}

// ---- Layout ----------------------------------------------------------------------------------

namespace {

// An object as filled, with its lines laid out and its grown height.
struct ObjectInstance {
    std::shared_ptr<const TReportObject> object;
    QRectF rect;                  // container coordinates, grown
    QVector<TLaidLine> lines;     // y from the top of rect
    double pitch = 0;
    double contentBottom = 0;     // container coordinates: where something visible ends
};

struct BandInstance {
    const TReportBand* band = nullptr;
    std::vector<ObjectInstance> objects;
    double height = 0;
    double contentBottom = 0;
};

bool HasLook(const TReportText& t) { return (t.fill.isValid() && t.fill.alpha() > 0) || t.frame.Any(); }

ObjectInstance Instantiate(const TReportObject& o, const QString& date, const QString& time)
{
    ObjectInstance inst;
    inst.object = std::shared_ptr<const TReportObject>(o.Clone());
    inst.rect = o.rect;
    const QRectF norm = o.rect.normalized();
    inst.contentBottom = norm.bottom();
    auto* t = dynamic_cast<const TReportText*>(&o);
    if (!t)
        return inst;

    QVector<TTextLine> lines = t->RichLines();
    if (t->allowExpressions)
        for (TTextLine& line : lines)
            for (TTextRun& r : line)
                r.text.replace(QLatin1String("[DATE]"), date).replace(QLatin1String("[TIME]"), time);
    const ReportPainter::TTextLayout layout =
        ReportPainter::LayoutText(*t, lines, o.rect.width() - 2 * t->gapX);
    inst.pitch = layout.pitch;
    const double content = layout.lines.size() * layout.pitch;
    double h = o.rect.height();
    if (t->autoGrow)
        h = std::max(h, content + 2 * t->gapY);
    inst.rect.setHeight(h);
    const double inner = h - 2 * t->gapY;
    double offset = t->gapY;
    if (content < inner) {
        if (t->vAlign == TVAlign::Center)
            offset += (inner - content) / 2;
        else if (t->vAlign == TVAlign::Bottom)
            offset += inner - content;
    }
    for (TLaidLine line : layout.lines) {
        line.y += offset;
        if (line.y >= h - kEps)
            break;   // below the box: never shown
        inst.lines.append(line);
    }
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
            const bool inside = r.height() > kEps ? (r.top() < to - kEps && r.bottom() > from + kEps)
                                                  : (r.top() >= from - kEps && r.top() < to - kEps);
            if (!inside)
                continue;
            TPreparedItem item;
            item.object = o.object;
            item.rect = o.rect.translated(origin);
            item.clip = clip;
            item.pitch = o.pitch;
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
        double consumed = 0;
        for (;;) {
            const double avail = m_bottomLimit - m_cursor;
            const double remaining = b.height - consumed;
            if (remaining <= avail + kEps) {
                Place(b, consumed, b.height, m_cursor);
                m_cursor += remaining;
                return;
            }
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
                br = consumed + avail;   // a line taller than the page: cut
            }
            Place(b, consumed, br, m_cursor);
            consumed = br;
            if (b.contentBottom <= consumed + kEps) {
                m_cursor = m_bottomLimit;   // only blank room left: no page for it
                return;
            }
            NewPage();
        }
    }

    const TReportPage& m_page;
    std::vector<TPreparedPage>& m_out;
    QRectF m_area;
    std::vector<ObjectInstance> m_pageObjects;
    std::vector<BandInstance> m_titles, m_headers, m_data, m_footers;
    double m_footerHeight = 0;
    double m_cursor = 0, m_contentTop = 0, m_bottomLimit = 0;
};

QPageLayout PageLayoutOf(const TPreparedPage& page)
{
    const bool landscape = page.orientation == TPageOrientation::Landscape;
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString XmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

QByteArray XmpMetadata(const TPdfInfo& info)
{
    QString x = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
        " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n");
    if (!info.title.isEmpty())
        x += QStringLiteral("<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n")
                 .arg(XmlEscaped(info.title));
    if (!info.subject.isEmpty())
        x += QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:description>\n")
                 .arg(XmlEscaped(info.subject));
    if (!info.author.isEmpty())
        x += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n").arg(XmlEscaped(info.author));
    if (!info.creator.isEmpty())
        x += QStringLiteral("<xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(XmlEscaped(info.creator));
    x += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
    return x.toUtf8();
}

} // namespace

// ---- The report ------------------------------------------------------------------------------

TReport::TReport(QObject* parent) : QObject(parent) { m_pages.push_back(std::make_unique<TReportPage>()); }

TReport::~TReport() = default;

std::unique_ptr<TReport> TReport::Clone() const
{
    auto r = std::make_unique<TReport>();
    r->setObjectName(objectName());
    r->reportName = reportName;
    r->pdfInfo = pdfInfo;
    r->m_pages.clear();
    for (const auto& p : m_pages)
        r->m_pages.push_back(p->Clone());
    r->m_prepared = m_prepared;
    r->m_isPrepared = m_isPrepared;
    return r;
}

TReportPage* TReport::Page(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)].get() : nullptr;
}

TReportPage* TReport::AddPage()
{
    m_pages.push_back(std::make_unique<TReportPage>());
    return m_pages.back().get();
}

TReportObject* TReport::FindObject(const QString& name) const
{
    for (const auto& page : m_pages) {
        for (const auto& o : page->Objects())
            if (SameTextAZ(o->Name(), name))
                return o.get();
        for (const auto& b : page->Bands()) {
            if (SameTextAZ(b->Name(), name))
                return b.get();
            for (const auto& o : b->Objects())
                if (SameTextAZ(o->Name(), name))
                    return o.get();
        }
    }
    return nullptr;
}

void TReport::Prepare()
{
    m_prepared.clear();
    const QDateTime now = Now();
    const QString date = DateToStr(now.date()), time = TimeToStr(now.time());
    for (const auto& page : m_pages)
        Layouter(*page, m_prepared, date, time).Run();

    const QString total = QString::number(m_prepared.size());
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const QString number = QString::number(i + 1);
        for (TPreparedItem& item : m_prepared[i].items) {
            auto* t = dynamic_cast<const TReportText*>(item.object.get());
            if (!t || !t->allowExpressions)
                continue;
            for (TLaidLine& line : item.lines)
                for (TTextRun& r : line.runs)
                    r.text.replace(QLatin1String("[PAGE#]"), number).replace(QLatin1String("[TOTALPAGES#]"), total);
        }
    }
    m_isPrepared = true;
}

void TReport::EnsurePrepared()
{
    if (!m_isPrepared)
        Prepare();
}

bool TReport::Print(QWidget* owner)
{
    EnsurePrepared();
    return CurrentReportSeam()->print(*this, owner);
}

bool TReport::Print(QWidget* owner, int copies)
{
    EnsurePrepared();
    return CurrentReportSeam()->printCopies(*this, owner, std::max(copies, 1));
}

void TReport::ShowPreview(QWidget* owner)
{
    EnsurePrepared();
    CurrentReportSeam()->preview(*this, owner);
}

bool TReport::PaintPages(QPagedPaintDevice& device, int first, int last, int copies)
{
    EnsurePrepared();
    if (last < 0 || last >= PageCount())
        last = PageCount() - 1;
    first = std::max(first, 0);
    if (first > last)
        return false;
    device.setPageLayout(PageLayoutOf(PreparedPage(first)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool firstSheet = true;
    for (int c = 0; c < std::max(copies, 1); ++c) {
        for (int i = first; i <= last; ++i) {
            if (!firstSheet) {
                device.setPageLayout(PageLayoutOf(PreparedPage(i)));
                if (!device.newPage()) {
                    painter.end();
                    return false;
                }
            }
            firstSheet = false;
            ReportPainter::PaintPage(PreparedPage(i), painter, painter.device()->logicalDpiX(),
                                     painter.device()->logicalDpiY());
        }
    }
    return painter.end();
}

bool TReport::ExportPdf(const QString& path)
{
    EnsurePrepared();
    TWholeFileDevice file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        {
            QPdfWriter writer(&file);
            writer.setResolution(1200);
            writer.setTitle(pdfInfo.title);
            writer.setCreator(pdfInfo.creator);
            if (!pdfInfo.subject.isEmpty() || !pdfInfo.author.isEmpty())
                writer.setDocumentXmpMetadata(XmpMetadata(pdfInfo));
            ok = PaintPages(writer);
        }
        // Every byte and the flush checked before the new file replaces the old one.
        ok = file.Commit() && ok;
    }
    CurrentReportSeam()->pdfExported(*this, path, ok);
    return ok;
}

QImage TReport::RenderToImage(int page, double dpi)
{
    EnsurePrepared();
    if (page < 0 || page >= PageCount())
        return QImage();
    const TPreparedPage& pp = PreparedPage(page);
    QImage img(qRound(pp.size.width() / 25.4 * dpi), qRound(pp.size.height() / 25.4 * dpi), QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter painter(&img);
    ReportPainter::PaintPage(pp, painter, dpi, dpi);
    return img;
}

// ---- Seams -----------------------------------------------------------------------------------

namespace {

class QtReportSeam : public ReportSeam {
public:
    bool print(TReport& report, QWidget* owner) override
    {
        QPrinter printer(QPrinter::HighResolution);
        Setup(printer, report);
        QPrintDialog dlg(&printer, owner);
        dlg.setMinMax(1, report.PageCount());
        if (dlg.exec() != QDialog::Accepted)
            return false;
        return PrintOn(printer, report);
    }

    bool printCopies(TReport& report, QWidget* owner, int copies) override
    {
        QPrinter printer(QPrinter::HighResolution);
        Setup(printer, report);
        printer.setCopyCount(copies);
        QPrintDialog dlg(&printer, owner);
        dlg.setMinMax(1, report.PageCount());
        if (dlg.exec() != QDialog::Accepted)
            return false;
        return PrintOn(printer, report);
    }

    void preview(TReport& report, QWidget* owner) override
    {
        QPrinter printer(QPrinter::HighResolution);
        Setup(printer, report);
        QPrintPreviewDialog dlg(&printer, owner);
        if (!report.reportName.isEmpty())
            dlg.setWindowTitle(report.reportName);
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                         [&report](QPrinter* p) { PrintOn(*p, report); });
        ShapePreviewDialog(&dlg);
        dlg.exec();
    }

private:
    static void Setup(QPrinter& printer, const TReport& report)
    {
        printer.setFullPage(true);
        printer.setDocName(report.reportName.isEmpty() ? report.objectName() : report.reportName);
        if (report.PageCount() > 0)
            printer.setPageLayout(PageLayoutOf(report.PreparedPage(0)));
    }

    static bool PrintOn(QPrinter& printer, TReport& report)
    {
        int first = 0, last = report.PageCount() - 1;
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            first = printer.fromPage() - 1;
            last = std::min(printer.toPage() - 1, last);
        }
        const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
        return report.PaintPages(printer, first, last, copies);
    }
};

QtReportSeam g_qtSeam;
ReportSeam* g_seam = nullptr;

} // namespace

ReportSeam* CurrentReportSeam() { return g_seam ? g_seam : &g_qtSeam; }
void SetReportSeam(ReportSeam* seam) { g_seam = seam; }

QString RecordingReportSeam::Job::Text(const QString& name) const
{
    const TReportText* t = report ? report->FindText(name) : nullptr;
    return t ? t->Text() : QString();
}

bool RecordingReportSeam::print(TReport& report, QWidget*)
{
    jobs.push_back({Op::Print, QString(), printAnswer, std::shared_ptr<TReport>(report.Clone())});
    return printAnswer;
}

bool RecordingReportSeam::printCopies(TReport& report, QWidget*, int copies)
{
    Job job{Op::Print, QString(), printAnswer, std::shared_ptr<TReport>(report.Clone())};
    job.copies = copies;
    jobs.push_back(job);
    return printAnswer;
}

void RecordingReportSeam::preview(TReport& report, QWidget*)
{
    jobs.push_back({Op::Preview, QString(), true, std::shared_ptr<TReport>(report.Clone())});
}

void RecordingReportSeam::pdfExported(const TReport& report, const QString& path, bool ok)
{
    jobs.push_back({Op::Pdf, path, ok, std::shared_ptr<TReport>(report.Clone())});
}

} // namespace varnholt
