/*
 * TReport owns its design pages. Prepare lays each page out into prepared pages, stamped with one
 * date and time, then fills in the page number placeholders. Print, preview and PDF export prepare
 * the report only when it was never prepared, then go through the current ReportSeam. The Qt seam
 * runs the print and preview dialogs and paints through PaintPages. RecordingReportSeam stores a
 * clone of the report for each call instead.
 */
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
#include "platform/ReportLayout.h"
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
    // The flag is shared, because the lambdas outlive this function.
    auto pinned = std::make_shared<bool>(true);
    auto release = [pinned] { *pinned = false; };
    // Any scroll-bar action, or any of the dialog's actions such as zoom or page turning, ends the
    // pinning.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, view, release);
    QObject::connect(area->horizontalScrollBar(), &QAbstractSlider::actionTriggered, view, release);
    for (QAction* action : dlg->findChildren<QAction*>())
        QObject::connect(action, &QAction::triggered, view, release);
    // While pinned, in fit-to-width mode and on page 1, each relayout scrolls back to the top.
    QObject::connect(view, &QPrintPreviewWidget::previewChanged, view, [view, bar, pinned] {
        if (*pinned && view->zoomMode() == QPrintPreviewWidget::FitToWidth && view->currentPage() == 1)
            bar->setValue(bar->minimum());
    });
}

namespace {

QPageLayout PageLayoutOf(const TPreparedPage& page)
{
    const bool landscape = page.orientation == TPageOrientation::Landscape;
    // QPageSize takes the portrait size and the orientation separately: a landscape page of 297 x
    // 210 becomes 210 x 297 plus Landscape. The margins are zero because the prepared page places
    // everything itself.
    const QSizeF portrait = landscape ? page.size.transposed() : page.size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QString XmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

// Empty fields are left out, and each value is escaped before it is placed in the XML.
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

// Pages are cloned one by one, and the prepared pages and the prepared flag are copied, so the
// clone prints without preparing again. The parent is not carried over.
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
    // Gives nullptr for any index outside the pages.
    return index >= 0 && index < int(m_pages.size()) ? m_pages[size_t(index)].get() : nullptr;
}

TReportPage* TReport::AddPage()
{
    m_pages.push_back(std::make_unique<TReportPage>());
    return m_pages.back().get();
}

// For each page, searches the free objects first, then each band followed by its objects. The
// first match in that order is returned.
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
    // Read once, so every page carries the same date and time.
    const QDateTime now = Now();
    const QString date = DateToStr(now.date()), time = TimeToStr(now.time());
    for (const auto& page : m_pages)
        LayOutPage(*page, m_prepared, date, time);

    // The total is known only after every page has been laid out, which is why the placeholders
    // are filled in a second pass.
    const QString total = QString::number(m_prepared.size());
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const QString number = QString::number(i + 1);
        for (TPreparedItem& item : m_prepared[i].items) {
            auto* t = dynamic_cast<const TReportText*>(item.object.get());
            // Only text objects with allowExpressions are filled; any other object keeps the
            // placeholders as written.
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
    // Prepares only once; a change made to the design afterwards shows only after an explicit
    // Prepare.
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
    // A negative or too large last means the last page. With 3 pages, (1, -1) paints pages 1 and
    // 2, and an empty range gives false.
    if (last < 0 || last >= PageCount())
        last = PageCount() - 1;
    first = std::max(first, 0);
    if (first > last)
        return false;
    // The first sheet's layout has to be set before begin. Each later sheet gets its own layout
    // before newPage, so portrait and landscape pages can be mixed.
    device.setPageLayout(PageLayoutOf(PreparedPage(first)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool firstSheet = true;
    // Copies form the outer loop, so the sheets come out collated: 1, 2, 3, then 1, 2, 3.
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
    // The result is that of end, after a successful begin and every newPage.
    return painter.end();
}

bool TReport::ExportPdf(const QString& path)
{
    EnsurePrepared();
    TWholeFileDevice file(path);
    // When opening fails, nothing is written and the seam is still told, with ok false.
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        {
            // The inner scope destroys the writer before the file is committed.
            QPdfWriter writer(&file);
            writer.setResolution(1200);
            writer.setTitle(pdfInfo.title);
            writer.setCreator(pdfInfo.creator);
            // The title and creator go through the writer's own setters; the XMP packet is added
            // only when there is a subject or an author.
            if (!pdfInfo.subject.isEmpty() || !pdfInfo.author.isEmpty())
                writer.setDocumentXmpMetadata(XmpMetadata(pdfInfo));
            ok = PaintPages(writer);
        }
        // Every byte and the flush checked before the new file replaces the old one.
        ok = file.Commit() && ok;
    }
    // The seam hears of every export, successful or not.
    CurrentReportSeam()->pdfExported(*this, path, ok);
    return ok;
}

QImage TReport::RenderToImage(int page, double dpi)
{
    EnsurePrepared();
    if (page < 0 || page >= PageCount())
        return QImage();
    const TPreparedPage& pp = PreparedPage(page);
    // Millimetres to pixels: a 210 mm width at 150 dpi gives 1240 pixels, and the dots per metre
    // come to 5906.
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
        // Page choices in the dialog are limited to the prepared pages.
        dlg.setMinMax(1, report.PageCount());
        if (dlg.exec() != QDialog::Accepted)
            return false;
        return PrintOn(printer, report);
    }

    bool printCopies(TReport& report, QWidget* owner, int copies) override
    {
        QPrinter printer(QPrinter::HighResolution);
        Setup(printer, report);
        // Proposed in the dialog, where the user can still change it.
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
        // Full page puts coordinates at the paper's edge, matching the zero margins of
        // PageLayoutOf.
        printer.setFullPage(true);
        printer.setDocName(report.reportName.isEmpty() ? report.objectName() : report.reportName);
        if (report.PageCount() > 0)
            printer.setPageLayout(PageLayoutOf(report.PreparedPage(0)));
    }

    static bool PrintOn(QPrinter& printer, TReport& report)
    {
        int first = 0, last = report.PageCount() - 1;
        // Dialog pages count from 1, and 0 means all pages. Pages 2 to 9 of a 5-page report give
        // first 1 and last 4.
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            first = printer.fromPage() - 1;
            last = std::min(printer.toPage() - 1, last);
        }
        // When the printer makes the copies itself, the pages are painted once; otherwise they are
        // painted copyCount times.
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
    // Reads from the report cloned at the time of the call; it is empty when there is no clone or
    // no text of that name.
    const TReportText* t = report ? report->FindText(name) : nullptr;
    return t ? t->Text() : QString();
}

bool RecordingReportSeam::print(TReport& report, QWidget*)
{
    // A clone, so later changes to the live report leave the recorded job as it was; printAnswer
    // stands in for the dialog's answer.
    jobs.push_back({Op::Print, QString(), printAnswer, std::shared_ptr<TReport>(report.Clone())});
    return printAnswer;
}

bool RecordingReportSeam::printCopies(TReport& report, QWidget*, int copies)
{
    Job job{Op::Print, QString(), printAnswer, std::shared_ptr<TReport>(report.Clone())};
    // Only this call records copies; a plain print keeps the Job's default.
    job.copies = copies;
    jobs.push_back(job);
    return printAnswer;
}

void RecordingReportSeam::preview(TReport& report, QWidget*)
{
    // A preview is always recorded as succeeded.
    jobs.push_back({Op::Preview, QString(), true, std::shared_ptr<TReport>(report.Clone())});
}

void RecordingReportSeam::pdfExported(const TReport& report, const QString& path, bool ok)
{
    // Records the path and whether the export succeeded, as ExportPdf reported it.
    jobs.push_back({Op::Pdf, path, ok, std::shared_ptr<TReport>(report.Clone())});
}

} // namespace varnholt
