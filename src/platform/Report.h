#pragma once
// The report engine: a report is one or more pages of named objects (texts, pictures, lines,
// shapes) placed in millimetres, plus bands that flow over as many printed pages as they need.
// Prepare() lays the filled report out into prepared pages, which are painted with QPainter
// onto a printer, a print preview or a PDF file. Printing and preview go through ReportSeam.
//
// Texts are plain: what a caller sets is printed literally. Bold parts are chosen by the
// caller with SetBold()/SetRuns(); no text is ever parsed for tags.
#include <QColor>
#include <QDate>
#include <QImage>
#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <memory>
#include <vector>

class QPrintPreviewDialog;
class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace varnholt {

// One layout unit of the report designer: 1/96 inch.
constexpr double kReportUnitMm = 25.4 / 96.0;
inline double UnitsToMm(double units) { return units * kReportUnitMm; }

// A piece of text, bold or not. The text is literal.
struct TTextRun {
    QString text;
    bool bold = false;
    bool operator==(const TTextRun& o) const { return text == o.text && bold == o.bold; }
};
using TTextLine = QVector<TTextRun>;

enum class THAlign { Left, Center, Right, Justify };
enum class TVAlign { Top, Center, Bottom };
enum class TPageOrientation { Portrait, Landscape };
// ReportTitle: top of the first page of its report page. PageHeader/PageFooter: top/bottom of
// every printed page. MasterData: the content, in the order added, flowing over pages.
enum class TBandKind { ReportTitle, PageHeader, MasterData, PageFooter };
enum class TPictureFit { KeepAspect, Stretch };
enum class TShapeKind { Rectangle, RoundRectangle, Ellipse };

// Family names as the designs give them ("Arial", "Courier New", "Times New Roman", "Verdana",
// "Tahoma"); fontconfig substitutes metric-compatible faces. Size in points.
struct TReportFont {
    QString family = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
};

// Border lines of a text or picture; width in millimetres.
struct TReportFrame {
    bool left = false, top = false, right = false, bottom = false;
    double width = kReportUnitMm;
    QColor color = Qt::black;
    void SetAll(bool on) { left = top = right = bottom = on; }
    bool Any() const { return left || top || right || bottom; }
};

class TReportObject {
public:
    virtual ~TReportObject() = default;
    virtual std::unique_ptr<TReportObject> Clone() const = 0;
    const QString& Name() const { return m_name; }
    // Millimetres, from the top-left corner of the printable area (objects on a page) or of the
    // band (objects in a band; a band's own rect has only its height).
    QRectF rect;
    bool visible = true;
    void SetLeft(double mm) { rect.moveLeft(mm); }
    void SetTop(double mm) { rect.moveTop(mm); }
    void SetWidth(double mm) { rect.setWidth(mm); }
    void SetHeight(double mm) { rect.setHeight(mm); }
    double Height() const { return rect.height(); }

protected:
    TReportObject(const QString& name, const QRectF& r) : rect(r), m_name(name) {}
    TReportObject(const TReportObject&) = default;

private:
    QString m_name;
};

// A text box (memo). Content is a list of lines, each a list of runs.
class TReportText : public TReportObject {
public:
    TReportText(const QString& name, const QRectF& r) : TReportObject(name, r) {}
    std::unique_ptr<TReportObject> Clone() const override;

    // Literal text; CR LF, LF or CR start a new line. An empty text has no lines.
    void SetText(const QString& plain);
    // The whole text bold.
    void SetBold(const QString& plain);
    // Runs chosen by the caller, e.g. {{"Data: ", false}, {value, true}}; line breaks in a run
    // start a new line.
    void SetRuns(const TTextLine& runs);
    void ClearLines() { m_lines.clear(); }
    void AddLine(const QString& plain);
    void AddLine(const TTextLine& runs);

    QString Text() const;          // lines joined with LF, without bold marks
    QStringList Lines() const;
    int LineCount() const { return m_lines.size(); }
    const QVector<TTextLine>& RichLines() const { return m_lines; }
    // The runs merged into one list (lines separated by LF inside the texts).
    TTextLine Runs() const;

    TReportFont font;
    QColor fill;                   // invalid: transparent
    TReportFrame frame;
    THAlign hAlign = THAlign::Left;
    TVAlign vAlign = TVAlign::Top;
    bool wordWrap = true;          // false: one printed line per text line, cut at the box
    bool autoGrow = false;         // the box (and its band) grows to show every line
    double gapX = 0.5;             // inner margins, mm
    double gapY = 0;
    double lineSpacing = 0;        // extra room between lines, mm
    // Replaces [DATE] (dd/mm/yyyy), [TIME] (hh:mm:ss), [PAGE#] and [TOTALPAGES#] when the report
    // is prepared. Only for texts of the design: a value set by code stays literal.
    bool allowExpressions = false;

private:
    QVector<TTextLine> m_lines;
};

class TReportPicture : public TReportObject {
public:
    TReportPicture(const QString& name, const QRectF& r) : TReportObject(name, r) {}
    std::unique_ptr<TReportObject> Clone() const override;
    void SetImage(const QImage& image) { this->image = image; }
    QImage image;
    TPictureFit fit = TPictureFit::KeepAspect;   // kept pictures are centred in the box
    TReportFrame frame;
};

// A straight line from rect.topLeft() to rect.bottomRight() (width or height may be 0 or negative).
class TReportLine : public TReportObject {
public:
    TReportLine(const QString& name, const QRectF& r) : TReportObject(name, r) {}
    std::unique_ptr<TReportObject> Clone() const override;
    QPointF From() const { return rect.topLeft(); }
    QPointF To() const { return rect.bottomRight(); }
    double width = kReportUnitMm;   // mm
    QColor color = Qt::black;
};

class TReportShape : public TReportObject {
public:
    TReportShape(const QString& name, const QRectF& r) : TReportObject(name, r) {}
    std::unique_ptr<TReportObject> Clone() const override;
    TShapeKind shape = TShapeKind::Rectangle;
    QColor fill;                     // invalid: transparent
    QColor frameColor = Qt::black;
    double frameWidth = kReportUnitMm;  // mm; 0: no frame
    double cornerRadius = 2;         // mm, round rectangles
};

// Objects placed on a page or in a band.
class TReportContainer {
public:
    TReportText* AddText(const QString& name, double x, double y, double w, double h,
                         const QString& text = QString());
    TReportPicture* AddPicture(const QString& name, double x, double y, double w, double h);
    TReportLine* AddLine(const QString& name, double x1, double y1, double x2, double y2);
    TReportShape* AddShape(const QString& name, double x, double y, double w, double h);
    const std::vector<std::unique_ptr<TReportObject>>& Objects() const { return m_objects; }

protected:
    TReportContainer() = default;
    ~TReportContainer() = default;
    void CopyObjectsFrom(const TReportContainer& other);
    std::vector<std::unique_ptr<TReportObject>> m_objects;
};

// A band spans the printable width; its objects are placed from its top-left corner.
// A band taller than the room left on a page moves to the next page, or, with allowSplit,
// is cut between two text lines and goes on on the next page.
class TReportBand : public TReportObject, public TReportContainer {
public:
    TReportBand(TBandKind kind, const QString& name, double height)
        : TReportObject(name, QRectF(0, 0, 0, height)), kind(kind) {}
    std::unique_ptr<TReportObject> Clone() const override;
    TBandKind kind;
    bool allowSplit = false;
};

class TReportPage : public TReportContainer {
public:
    TReportPage() = default;
    std::unique_ptr<TReportPage> Clone() const;
    TReportBand* AddBand(TBandKind kind, const QString& name, double heightMm);
    const std::vector<std::unique_ptr<TReportBand>>& Bands() const { return m_bands; }

    // Paper in portrait terms (A4 by default); SizeMm() is as printed, after orientation.
    double paperWidth = 210, paperHeight = 297;
    TPageOrientation orientation = TPageOrientation::Portrait;
    QMarginsF margins{10, 10, 10, 10};   // mm
    void SetOrientation(TPageOrientation o) { orientation = o; }
    QSizeF SizeMm() const;
    QRectF PrintableRect() const;         // mm, page coordinates

private:
    std::vector<std::unique_ptr<TReportBand>> m_bands;
};

// ---- Prepared pages -------------------------------------------------------------------------

struct TLaidLine {
    TTextLine runs;
    double y = 0;              // mm, from the top of the item's rect
    bool paragraphEnd = true;  // false where word wrap broke a line (justified lines)
    QString Text() const;
};

// One object as laid out on one printed page.
struct TPreparedItem {
    std::shared_ptr<const TReportObject> object;   // the object as filled (its look)
    QRectF rect;     // mm, page coordinates (a split text may reach beyond its page)
    QRectF clip;     // mm, the part of the page where the item shows
    QVector<TLaidLine> lines;   // texts: the lines shown on this page
    double pitch = 0;           // texts: mm from one line to the next
    QString Name() const { return object ? object->Name() : QString(); }
    QString Text() const;       // the shown lines joined with LF
};

struct TPreparedPage {
    QSizeF size;               // mm, as printed
    TPageOrientation orientation = TPageOrientation::Portrait;
    std::vector<TPreparedItem> items;
    // The item of that name on this page (letters a-z without regard to case), or nullptr.
    const TPreparedItem* Find(const QString& name) const;
    QStringList Lines(const QString& name) const;   // empty when the page has no such item
};

struct TPdfInfo {
    QString title, subject, author, creator;
};

// ---- The report ------------------------------------------------------------------------------

class TReport : public QObject {
    Q_OBJECT
public:
    // One A4 portrait page with margins of 10 mm.
    explicit TReport(QObject* parent = nullptr);
    ~TReport() override;
    std::unique_ptr<TReport> Clone() const;   // the template, its texts and the prepared pages

    QString reportName;   // print job and preview title
    TPdfInfo pdfInfo;

    TReportPage* Page(int index = 0) const;
    int TemplatePageCount() const { return int(m_pages.size()); }
    TReportPage* AddPage();

    // Pages' objects, bands and the objects in bands, found by name with the letters a-z
    // compared without regard to case; nullptr when absent (or of another kind).
    TReportObject* FindObject(const QString& name) const;
    TReportText* FindText(const QString& name) const { return dynamic_cast<TReportText*>(FindObject(name)); }
    TReportPicture* FindPicture(const QString& name) const { return dynamic_cast<TReportPicture*>(FindObject(name)); }
    TReportLine* FindLine(const QString& name) const { return dynamic_cast<TReportLine*>(FindObject(name)); }
    TReportShape* FindShape(const QString& name) const { return dynamic_cast<TReportShape*>(FindObject(name)); }
    TReportBand* FindBand(const QString& name) const { return dynamic_cast<TReportBand*>(FindObject(name)); }

    // Lays the report out into printed pages, discarding earlier ones.
    void Prepare();
    bool IsPrepared() const { return m_isPrepared; }
    int PageCount() const { return int(m_prepared.size()); }
    const TPreparedPage& PreparedPage(int index) const { return m_prepared.at(size_t(index)); }
    const std::vector<TPreparedPage>& PreparedPages() const { return m_prepared; }

    // Each of these prepares the report first when it was never prepared.
    // Print dialog (printer, copies), then printing; false when cancelled.
    bool Print(QWidget* owner = nullptr);
    // The same with the number of copies proposed in the dialog; the pages are printed as many
    // times as the dialog says when it closes.
    bool Print(QWidget* owner, int copies);
    // Modal print preview.
    void ShowPreview(QWidget* owner = nullptr);
    // Writes a PDF file, replacing an existing one without asking; false when it cannot be written.
    bool ExportPdf(const QString& path);
    // A prepared page as a picture (white paper) at the given resolution.
    QImage RenderToImage(int page, double dpi = 96);
    // Paints prepared pages on a paged device (printer, PDF writer); first/last are 0-based.
    bool PaintPages(QPagedPaintDevice& device, int first = 0, int last = -1, int copies = 1);

private:
    void EnsurePrepared();
    std::vector<std::unique_ptr<TReportPage>> m_pages;
    std::vector<TPreparedPage> m_prepared;
    bool m_isPrepared = false;
};

// ---- Print and preview seam ------------------------------------------------------------------

class ReportSeam {
public:
    virtual ~ReportSeam() = default;
    // Shows the print dialog, then prints the prepared pages; false when cancelled.
    virtual bool print(TReport& report, QWidget* owner) = 0;
    // The same, proposing copies in the dialog.
    virtual bool printCopies(TReport& report, QWidget* owner, int copies) { return print(report, owner); }
    // Shows the modal print preview of the prepared pages.
    virtual void preview(TReport& report, QWidget* owner) = 0;
    // Told after ExportPdf wrote (ok) or failed to write a file.
    virtual void pdfExported(const TReport& report, const QString& path, bool ok) {}
};

// The real seam (Qt print dialog and preview). Installing nullptr restores it.
// The preview as the desktop shows it: maximised, the page as wide as the window (its own tools
// kept), opened at the top of the first page.
void ShapePreviewDialog(QPrintPreviewDialog* dlg);

ReportSeam* CurrentReportSeam();
void SetReportSeam(ReportSeam* seam);

// Records what would have been printed or previewed, without a dialog (tests).
class RecordingReportSeam : public ReportSeam {
public:
    enum class Op { Print, Preview, Pdf };
    struct Job {
        Op op;
        QString path;                       // Pdf: the file written
        bool ok = true;                     // Pdf: written
        std::shared_ptr<TReport> report;    // a copy of the filled, prepared report
        int copies = 1;                     // Print: the copies proposed in the print dialog
        // The text of a named object as filled (empty when absent).
        QString Text(const QString& name) const;
        int PageCount() const { return report ? report->PageCount() : 0; }
    };
    std::vector<Job> jobs;
    bool printAnswer = true;   // what print() answers (false: the user cancelled the dialog)

    bool print(TReport& report, QWidget* owner) override;
    bool printCopies(TReport& report, QWidget* owner, int copies) override;
    void preview(TReport& report, QWidget* owner) override;
    void pdfExported(const TReport& report, const QString& path, bool ok) override;
    const Job* last() const { return jobs.empty() ? nullptr : &jobs.back(); }
    void clear() { jobs.clear(); }
};

} // namespace varnholt
