// The report engine: objects by name, literal texts, bands over pages, painting, PDF, seam.
#include <QFile>
#include <QImage>
#include <QPainter>

#include <QAction>
#include <QGraphicsView>
#include <QScrollBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "ReadBack.h"
#include "TestSupport.h"
#include "platform/Report.h"

using namespace varnholt;

namespace {

// Each test gets its own recording seam, installed after the base setup and removed before the
// base teardown. Export, print and preview jobs land in `seam.jobs`, where the tests read the
// operation, the path, the result and a snapshot of the report.
class ReportTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        SetReportSeam(&seam);
    }
    void TearDown() override
    {
        // Cleared first, so the global seam never points at this fixture's member once the fixture
        // object is destroyed.
        SetReportSeam(nullptr);
        VarnholtTest::TearDown();
    }
    // Records one job per export, print or preview. Its `printAnswer` decides what `Print`
    // returns: the print test sets it to false and expects false and a job whose `ok` is false.
    RecordingReportSeam seam;
};

// Fill of the title and footer bars. The paint tests find those bars by testing pixels against
// this colour, within a tolerance.
const QColor kSlate(112, 128, 144);

// The list print as the list windows build it: landscape A4, a title, the lines in one memo of
// a splittable band, a footer with the print date on every page.
struct ListReport {
    TReport report;
    // With `heightByCode`, the memo height is set from the line count and the band is made 10
    // units taller. Without it, `autoGrow` lets the engine size the memo. `fontSize` only changes
    // the memo font.
    explicit ListReport(const QStringList& lines, double fontSize = 8, bool heightByCode = true)
    {
        TReportPage* page = report.Page(0);
        page->SetOrientation(TPageOrientation::Landscape);
        // The 277 mm width spans landscape A4 less the two 10 mm margins that the paint tests
        // assume (printable area from 10 mm, footer band ending at 200 mm).
        TReportBand* title = page->AddBand(TBandKind::ReportTitle, QStringLiteral("ReportTitle1"), 8);
        TReportText* t = title->AddText(QStringLiteral("txtTitolo"), 0, 0, 277, 6, QStringLiteral("Riepilogo"));
        t->font = {QStringLiteral("Verdana"), 9, true};
        t->font.color = Qt::white;
        t->fill = kSlate;
        t->hAlign = THAlign::Center;
        TReportBand* data = page->AddBand(TBandKind::MasterData, QStringLiteral("MasterData"), 10);
        // Lets the band's memo carry on over later pages. The flow test needs this for its 120 and
        // 300 line cases.
        data->allowSplit = true;
        TReportText* memo = data->AddText(QStringLiteral("txtRiepilogo"), 0, 0, UnitsToMm(1031.81), 5);
        memo->font = {QStringLiteral("Courier New"), fontSize};
        // One added line stays one printed line, so the flow test can compare the printed lines
        // one for one with the input.
        memo->wordWrap = false;
        // An 8 mm band with its text at 2 mm. On every page the text top falls at 200 − 8 + 2 =
        // 194 mm, as the flow test checks.
        TReportBand* footer = page->AddBand(TBandKind::PageFooter, QStringLiteral("PageFooter1"), 8);
        TReportText* f = footer->AddText(QStringLiteral("txtPagina"), 0, 2, 277, 5,
                                         QStringLiteral("Stampa eseguita in data [DATE]"));
        // Without this flag `[DATE]` would print literally, as `txtValore` shows in the expansion
        // test.
        f->allowExpressions = true;
        f->font = {QStringLiteral("Verdana"), 8, true};
        f->font.color = Qt::white;
        f->fill = kSlate;
        f->hAlign = THAlign::Center;

        // What the list print does: empty the memo, add the lines, set the heights.
        TReportText* found = report.FindText(QStringLiteral("txtRiepilogo"));
        // Emptied first, so refilling the memo replaces its lines instead of adding to them.
        found->ClearLines();
        for (const QString& l : lines)
            found->AddLine(l);
        if (heightByCode) {
            // 12.822 units per line. For example, 120 lines give 1538.64 units, which `UnitsToMm`
            // converts before the band height is derived from the result.
            found->SetHeight(UnitsToMm(lines.size() * 12.822));
            report.FindBand(QStringLiteral("MasterData"))->SetHeight(found->Height() + UnitsToMm(10));
        } else {
            found->autoGrow = true;
        }
    }
};

// Zero-padded to four digits, both `%1` getting the same number. For example, i = 7 gives "0007
// Rossi Mario  Via Roma 0007  Milano". Every line differs, so order and duplicate checks mean
// something; the double blanks are why the PDF test compares simplified lines.
QStringList NumberedLines(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1  Rossi Mario  Via Roma %1  Milano").arg(i, 4, 10, QLatin1Char('0'));
    return out;
}

// Above 240 on each channel, so antialiased near-white pixels still count as white.
bool IsWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }
// True when each channel is within `tol` of the wanted colour, 30 unless given.
bool Near(QRgb c, const QColor& want, int tol = 30)
{
    return std::abs(qRed(c) - want.red()) <= tol && std::abs(qGreen(c) - want.green()) <= tol
        && std::abs(qBlue(c) - want.blue()) <= tol;
}
// Millimetres to pixels at `dpi`, truncated. For example, 15 mm at 72 dpi is 42.5, giving pixel
// 42.
QPoint Px(double xMm, double yMm, double dpi) { return QPoint(int(xMm / 25.4 * dpi), int(yMm / 25.4 * dpi)); }

} // namespace

// Names match case-insensitively over a-z only. Objects inside bands and the bands themselves are
// found, while a trailing blank, an empty name or an unknown name give null.
TEST_F(ReportTest, FindObjectFoldsOnlyLettersAToZ)
{
    TReport r;
    TReportPage* page = r.Page(0);
    TReportText* title = page->AddText(QStringLiteral("txtTitolo"), 10, 10, 100, 8);
    TReportPicture* logo = page->AddPicture(QStringLiteral("imgLogo"), 3, 4, 77, 38);
    TReportLine* line = page->AddLine(QStringLiteral("linNote"), 3, 75, 84, 75);
    TReportShape* box = page->AddShape(QStringLiteral("shpGabbia"), 1, 1, 188, 275);
    TReportText* accented = page->AddText(QStringLiteral("txtCittà"), 0, 0, 10, 5);
    TReportBand* band = page->AddBand(TBandKind::MasterData, QStringLiteral("MasterData"), 20);
    TReportText* inBand = band->AddText(QStringLiteral("txtRiepilogo"), 0, 0, 100, 10);

    // `want` is null where no object must be found.
    struct Case { const char* name; TReportObject* want; };
    const Case cases[] = {
        {"txtTitolo", title}, {"TXTTITOLO", title}, {"TxtTiToLo", title},
        {"IMGLOGO", logo}, {"linnote", line}, {"SHPGABBIA", box},
        {"masterdata", band}, {"TXTRIEPILOGO", inBand},
        {"TXTCITTà", accented}, {"TXTCITTÀ", nullptr},   // only a-z fold
        {"txtTitolo ", nullptr}, {"", nullptr}, {"txtNessuno", nullptr},
    };
    // `fromUtf8` because some names carry accented letters.
    for (const Case& c : cases)
        EXPECT_EQ(r.FindObject(QString::fromUtf8(c.name)), c.want) << c.name;

    // Each typed look-up folds case like `FindObject`.
    EXPECT_EQ(r.FindText(QStringLiteral("TXTTITOLO")), title);
    EXPECT_EQ(r.FindPicture(QStringLiteral("imglogo")), logo);
    EXPECT_EQ(r.FindLine(QStringLiteral("LINNOTE")), line);
    EXPECT_EQ(r.FindShape(QStringLiteral("shpgabbia")), box);
    EXPECT_EQ(r.FindBand(QStringLiteral("MASTERDATA")), band);
    // Typed look-ups of another kind of object give nothing.
    EXPECT_EQ(r.FindText(QStringLiteral("imgLogo")), nullptr);
    // A name of another kind gives null, even though `FindObject` would find it.
    EXPECT_EQ(r.FindPicture(QStringLiteral("txtTitolo")), nullptr);
}

// Markup-like, RTF-like, entity and `[DATE]` text all print unchanged. `SetText` gives one plain
// run, `SetBold` one bold run, and `SetRuns` keeps the caller's runs as given.
TEST_F(ReportTest, ValuesPrintLiterallyAndOnlyCallerRunsAreBold)
{
    const QString value = QStringLiteral("<b>Rossi</b> & <i>Figli</i> {\\rtf1} &amp; [DATE] </b>");
    TReport r;
    TReportPage* page = r.Page(0);
    page->AddText(QStringLiteral("txtPlain"), 0, 0, 190, 5)->SetText(value);
    page->AddText(QStringLiteral("txtDitta"), 0, 10, 190, 5)->SetBold(value);
    page->AddText(QStringLiteral("txtData"), 0, 20, 190, 5)
        ->SetRuns({{QStringLiteral("Data emissione:  "), true}, {value, false}});
    // Lays the design out into prepared pages; the items are read back from those.
    r.Prepare();
    ASSERT_EQ(r.PageCount(), 1);
    const TPreparedPage& p = r.PreparedPage(0);

    const TPreparedItem* plain = p.Find(QStringLiteral("txtPlain"));
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->lines.size(), 1);
    // A `TTextLine` is compared run by run, text and bold flag together.
    EXPECT_EQ(plain->lines[0].runs, (TTextLine{{value, false}}));

    const TPreparedItem* bold = p.Find(QStringLiteral("txtDitta"));
    ASSERT_TRUE(bold);
    ASSERT_EQ(bold->lines.size(), 1);
    EXPECT_EQ(bold->lines[0].runs, (TTextLine{{value, true}}));

    const TPreparedItem* mixed = p.Find(QStringLiteral("txtData"));
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->lines.size(), 1);
    EXPECT_EQ(mixed->lines[0].runs, (TTextLine{{QStringLiteral("Data emissione:  "), true}, {value, false}}));

    // The model reads back what was set.
    EXPECT_EQ(r.FindText(QStringLiteral("txtDitta"))->Text(), value);
    // A text set by `SetText` reads back as a single non-bold run.
    EXPECT_EQ(r.FindText(QStringLiteral("txtPlain"))->Runs(), (TTextLine{{value, false}}));
}

// Only texts with `allowExpressions` expand `[DATE]`, `[TIME]`, `[PAGE#]` and `[TOTALPAGES#]`. The
// total counts the pages of every design page, so the second page shows 2/2.
TEST_F(ReportTest, DesignTextsExpandDateTimeAndPageNumbers)
{
    TReport r;   // the fixture's clock: 12/12/2026 10:30:00
    TReportPage* page = r.Page(0);
    TReportText* calce = page->AddText(QStringLiteral("txtCalce"), 0, 250, 190, 5,
                                       QStringLiteral("Stampa eseguita in data [DATE] alle ore [TIME] - pagina [PAGE#] di [TOTALPAGES#]"));
    calce->allowExpressions = true;
    // No `allowExpressions`, so its brackets stay literal.
    page->AddText(QStringLiteral("txtValore"), 0, 0, 190, 5, QStringLiteral("[DATE] [PAGE#]"));
    // A second design page gives a second prepared page.
    TReportPage* second = r.AddPage();
    second->AddText(QStringLiteral("txtAltro"), 0, 0, 190, 5, QStringLiteral("[PAGE#]/[TOTALPAGES#]"))->allowExpressions = true;
    r.Prepare();
    ASSERT_EQ(r.PageCount(), 2);
    EXPECT_EQ(r.PreparedPage(0).Lines(QStringLiteral("txtCalce")),
              QStringList{QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00 - pagina 1 di 2")});
    EXPECT_EQ(r.PreparedPage(0).Lines(QStringLiteral("txtValore")), QStringList{QStringLiteral("[DATE] [PAGE#]")});
    EXPECT_EQ(r.PreparedPage(1).Lines(QStringLiteral("txtAltro")), QStringList{QStringLiteral("2/2")});
    // The design text itself is kept for the next preparation.
    EXPECT_EQ(calce->Text(), QStringLiteral("Stampa eseguita in data [DATE] alle ore [TIME] - pagina [PAGE#] di [TOTALPAGES#]"));
}

// Three ways of filling the memo: height by code at 8 pt, `autoGrow` at 12 pt, and `autoGrow` with
// 300 lines. Each must spread over several landscape pages, with the title only first, a footer on
// each page and no memo line crossing into the footer band.
TEST_F(ReportTest, ListLinesFlowOverPagesWithFooterOnEach)
{
    struct Case { int lines; double fontSize; bool heightByCode; };
    const Case cases[] = {{120, 8, true}, {120, 12, false}, {300, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, " << c.fontSize << " pt, height by code " << c.heightByCode);
        const QStringList lines = NumberedLines(c.lines);
        ListReport list(lines, c.fontSize, c.heightByCode);
        list.report.Prepare();
        ASSERT_GT(list.report.PageCount(), 1);

        QStringList printed;
        for (int i = 0; i < list.report.PageCount(); ++i) {
            const TPreparedPage& p = list.report.PreparedPage(i);
            // Landscape A4 in millimetres.
            EXPECT_EQ(p.size, QSizeF(297, 210));
            EXPECT_EQ(p.Lines(QStringLiteral("txtTitolo")).size(), i == 0 ? 1 : 0) << "title on the first page only";
            const TPreparedItem* footer = p.Find(QStringLiteral("txtPagina"));
            ASSERT_TRUE(footer) << "page " << i;
            EXPECT_EQ(footer->Text(), QStringLiteral("Stampa eseguita in data 12/12/2026"));
            // 200 is the 210 mm page less the 10 mm bottom margin. The band is 8 mm and the text
            // sits 2 mm into it.
            EXPECT_NEAR(footer->rect.top(), 200 - 8 + 2, 1e-6);   // its band ends with the printable area
            const TPreparedItem* memo = p.Find(QStringLiteral("txtRiepilogo"));
            ASSERT_TRUE(memo) << "page " << i;
            EXPECT_FALSE(memo->lines.isEmpty()) << "no page without lines";
            for (const TLaidLine& l : memo->lines) {
                // Line `y` is relative to the top of the memo's rectangle.
                const double top = memo->rect.top() + l.y;
                // On continued pages the memo's rectangle may start above the page; only lines at
                // or below the clip top may be printed.
                EXPECT_GE(top, memo->clip.top() - 1e-6);
                // `footer->rect.top() - 2` is the footer band's top, 192 mm.
                EXPECT_LE(top + memo->pitch, footer->rect.top() - 2 + 1e-6) << "line over the footer band";
                printed << l.Text();
            }
        }
        // All pages together must give the input exactly: no line lost, repeated or reordered at a
        // page break.
        EXPECT_EQ(printed, lines);   // every line once, in order
    }
}

TEST_F(ReportTest, ShortAndEmptyListsTakeOnePage)
{
    // An empty memo still yields one page, with its title and footer.
    for (int n : {0, 1, 30}) {
        ListReport list(NumberedLines(n));
        list.report.Prepare();
        EXPECT_EQ(list.report.PageCount(), 1) << n << " lines";
        const TPreparedPage& p = list.report.PreparedPage(0);
        EXPECT_EQ(p.Lines(QStringLiteral("txtTitolo")), QStringList{QStringLiteral("Riepilogo")});
        EXPECT_EQ(p.Lines(QStringLiteral("txtRiepilogo")).size(), n);
        EXPECT_EQ(p.Lines(QStringLiteral("txtPagina")).size(), 1);
    }
}

TEST_F(ReportTest, FooterIsPaintedOnEveryPage)
{
    ListReport list(NumberedLines(120));
    list.report.Prepare();
    ASSERT_GT(list.report.PageCount(), 1);
    // 72 dpi makes the page 842 × 595 pixels: 297/25.4·72 ≈ 841.9 and 210/25.4·72 ≈ 595.3.
    const double dpi = 72;
    for (int i = 0; i < list.report.PageCount(); ++i) {
        const QImage img = list.report.RenderToImage(i, dpi);
        ASSERT_EQ(img.size(), QSize(qRound(297 / 25.4 * dpi), qRound(210 / 25.4 * dpi)));
        // The footer bar (printable area from 10 mm; band from 192 mm, bar 194..199 mm), left of its text.
        EXPECT_TRUE(Near(img.pixel(Px(15, 196.5, dpi)), kSlate)) << "page " << i;
        // The title bar only on the first page.
        EXPECT_EQ(Near(img.pixel(Px(15, 13, dpi)), kSlate), i == 0) << "page " << i;
    }
}

TEST_F(ReportTest, OrientationSetsThePrintedPageShape)
{
    // Portrait must give 210 × 297 mm and an image taller than wide; landscape the reverse.
    for (TPageOrientation o : {TPageOrientation::Portrait, TPageOrientation::Landscape}) {
        TReport r;
        r.Page(0)->AddText(QStringLiteral("txtTitolo"), 0, 0, 50, 5, QStringLiteral("Titolo"));
        r.Page(0)->SetOrientation(o);
        r.Prepare();
        const bool landscape = o == TPageOrientation::Landscape;
        EXPECT_EQ(r.PreparedPage(0).size, landscape ? QSizeF(297, 210) : QSizeF(210, 297));
        EXPECT_EQ(r.PreparedPage(0).orientation, o);
        const QImage img = r.RenderToImage(0, 50);
        EXPECT_EQ(img.width() > img.height(), landscape);
    }
}

// A wrapped text breaks at blanks and drops the blank at each break, so joining the lines with
// single blanks restores the text. A word wider than its 12 mm box is cut inside the word. A
// no-wrap text keeps one line, painted only within its box.
TEST_F(ReportTest, WrapBreaksAtBlanksAndNoWrapKeepsOneLineCutAtTheBox)
{
    const QString text = QStringLiteral("Paziente con allergia accertata alla penicillina e ai suoi derivati");
    TReport r;
    TReportPage* page = r.Page(0);
    TReportText* wrapped = page->AddText(QStringLiteral("txtWrap"), 0, 0, 30, 40, text);
    TReportText* cut = page->AddText(QStringLiteral("txtCut"), 0, 50, 30, 6, text);
    cut->wordWrap = false;
    cut->fill = QColor(255, 255, 0);
    // 12 mm is narrower than this word at 10 pt Arial, so it has to be split.
    TReportText* word = page->AddText(QStringLiteral("txtWord"), 0, 60, 12, 40, QStringLiteral("Pneumoultramicroscopicosilicovulcanoconiosi"));
    for (TReportText* t : {wrapped, cut, word})
        t->font = {QStringLiteral("Arial"), 10};
    r.Prepare();
    const TPreparedPage& p = r.PreparedPage(0);

    const QStringList wl = p.Lines(QStringLiteral("txtWrap"));
    EXPECT_GT(wl.size(), 2);
    EXPECT_EQ(wl.join(QLatin1Char(' ')), text);
    for (const QString& l : wl)
        EXPECT_FALSE(l.startsWith(QLatin1Char(' ')) || l.endsWith(QLatin1Char(' '))) << l.toStdString();
    const QStringList pieces = p.Lines(QStringLiteral("txtWord"));
    EXPECT_GT(pieces.size(), 1);
    EXPECT_EQ(pieces.join(QString()), QStringLiteral("Pneumoultramicroscopicosilicovulcanoconiosi"));
    EXPECT_EQ(p.Lines(QStringLiteral("txtCut")), QStringList{text});

    // The cut text paints nothing beyond its box (box: 10..40 mm across, 60..66 mm down).
    const double dpi = 150;
    const QImage img = r.RenderToImage(0, dpi);
    // Just inside the box's bottom-right corner, so the yellow fill must reach it.
    EXPECT_TRUE(Near(img.pixel(Px(39.5, 65.5, dpi)), QColor(255, 255, 0))) << "fill inside the box";
    bool inkRight = false;
    // The scan starts 0.6 mm right of the box, clear of the edge's antialiasing, and covers the
    // text's height as far as 120 mm.
    for (int x = Px(40.6, 0, dpi).x(); x < Px(120, 0, dpi).x(); ++x)
        for (int y = Px(0, 60.2, dpi).y(); y < Px(0, 65.8, dpi).y(); ++y)
            inkRight = inkRight || !IsWhite(img.pixel(x, y));
    EXPECT_FALSE(inkRight);
}

// In a 20 mm box the first line starts at 0, at (20 − pitch)/2 or at 20 − pitch; for example,
// pitch 4 gives 0, 8 and 16. `txtGrow` grows to hold all five lines plus `gapY` counted twice,
// while `txtFixed` keeps 6 mm.
TEST_F(ReportTest, VerticalAlignmentAndAutoGrow)
{
    TReport r;
    TReportPage* page = r.Page(0);
    struct Case { TVAlign align; const char* name; };
    const Case cases[] = {{TVAlign::Top, "txtTop"}, {TVAlign::Center, "txtCenter"}, {TVAlign::Bottom, "txtBottom"}};
    for (const Case& c : cases) {
        TReportText* t = page->AddText(QString::fromLatin1(c.name), 0, 0, 50, 20, QStringLiteral("Valore"));
        t->vAlign = c.align;
    }
    TReportText* grow = page->AddText(QStringLiteral("txtGrow"), 0, 30, 50, 4);
    grow->autoGrow = true;
    grow->gapY = 1;
    TReportText* fixed = page->AddText(QStringLiteral("txtFixed"), 0, 30, 50, 6);
    for (int i = 0; i < 5; ++i) {
        grow->AddLine(QStringLiteral("riga %1").arg(i + 1));
        fixed->AddLine(QStringLiteral("riga %1").arg(i + 1));
    }
    r.Prepare();
    const TPreparedPage& p = r.PreparedPage(0);
    const double pitch = p.Find(QStringLiteral("txtTop"))->pitch;
    // With pitch above 3, the third line starts past 6 mm, so the fixed box keeps exactly two
    // lines.
    ASSERT_GT(pitch, 3);
    EXPECT_NEAR(p.Find(QStringLiteral("txtTop"))->lines[0].y, 0, 1e-6);
    EXPECT_NEAR(p.Find(QStringLiteral("txtCenter"))->lines[0].y, (20 - pitch) / 2, 1e-6);
    EXPECT_NEAR(p.Find(QStringLiteral("txtBottom"))->lines[0].y, 20 - pitch, 1e-6);

    const TPreparedItem* g = p.Find(QStringLiteral("txtGrow"));
    EXPECT_EQ(g->lines.size(), 5);
    // 2 is twice the `gapY` of 1.
    EXPECT_NEAR(g->rect.height(), 5 * g->pitch + 2, 1e-6);
    // Without autoGrow the box keeps its height and shows only the lines that start inside it.
    const TPreparedItem* f = p.Find(QStringLiteral("txtFixed"));
    EXPECT_NEAR(f->rect.height(), 6, 1e-6);
    EXPECT_EQ(f->lines.size(), 2);
}

// A 200 × 100 image kept in aspect fills a 40 × 20 band; stretched, it fills the whole 40 × 40
// box. The line and the filled shape are checked at page positions that include the 10 mm margin.
TEST_F(ReportTest, PicturesLinesAndShapesArePainted)
{
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    TReport r;
    TReportPage* page = r.Page(0);
    page->AddPicture(QStringLiteral("imgKeep"), 0, 0, 40, 40)->SetImage(red);
    TReportPicture* stretch = page->AddPicture(QStringLiteral("imgStretch"), 50, 0, 40, 40);
    stretch->SetImage(red);
    stretch->fit = TPictureFit::Stretch;
    TReportLine* line = page->AddLine(QStringLiteral("linNote"), 0, 60, 100, 60);
    line->width = 1;
    line->color = Qt::blue;
    TReportShape* box = page->AddShape(QStringLiteral("shpNumFatt"), 0, 70, 50, 20);
    box->fill = QColor(230, 230, 250);
    r.Prepare();
    const double dpi = 100;
    const QImage img = r.RenderToImage(0, dpi);
    // Kept aspect: a 40 x 20 band in the middle of the box (page 10..50 mm, 20..40 mm down).
    EXPECT_TRUE(IsWhite(img.pixel(Px(12, 12, dpi))));
    EXPECT_TRUE(Near(img.pixel(Px(30, 30, dpi)), Qt::red));
    // Near the stretched box's top-left corner (page 60..100 mm across, 10..50 mm down), which is
    // red only if the image was stretched.
    EXPECT_TRUE(Near(img.pixel(Px(62, 12, dpi)), Qt::red));   // stretched: the whole box
    // The line at design y 60 lies at 70 mm on the page.
    EXPECT_TRUE(Near(img.pixel(Px(60, 70, dpi)), Qt::blue));
    // 2 mm below, white: a width of 1 paints a thin line.
    EXPECT_TRUE(IsWhite(img.pixel(Px(60, 72, dpi))));
    // Tolerance 8, because lavender is within the default 30 of white and would let an unfilled
    // shape pass.
    EXPECT_TRUE(Near(img.pixel(Px(35, 90, dpi)), QColor(230, 230, 250), 8));
}

// Writes over an existing file without asking and writes one page object per prepared page. Read
// back as text, it shows every list line in order, and one seam job records the export.
TEST_F(ReportTest, ExportPdfWritesAndOverwritesWithoutAsking)
{
    ListReport list(NumberedLines(120));
    list.report.pdfInfo = {QStringLiteral("Fattura"), QStringLiteral("Fattura"), QStringLiteral("Studio"), QStringLiteral("Varnholt")};
    writeFile(QStringLiteral("Fattura.pdf"), QByteArray("vecchio contenuto che deve sparire"));
    ASSERT_TRUE(list.report.ExportPdf(path(QStringLiteral("Fattura.pdf"))));
    const QByteArray pdf = readFile(QStringLiteral("Fattura.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("vecchio contenuto"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // The four endings count `/Type /Page` objects but not `/Type /Pages`.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"),
              list.report.PageCount());
    EXPECT_TRUE(pdf.contains("Studio"));   // the author, in the document metadata
    // What a PDF reader shows: every line, in order, one page after another.
    QString error;
    const QString text = ReadPdfText(path(QStringLiteral("Fattura.pdf")), true, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The reader ends each page with a form feed, so their count is the page count.
    EXPECT_EQ(text.count(QLatin1Char('\f')), list.report.PageCount());
    QStringList shown;   // the page's lines, blanks between words counted as one
    for (const QString& l : text.split(QLatin1Char('\n')))
        shown << l.simplified();
    int at = 0;
    for (const QString& line : NumberedLines(120)) {
        // Each search starts at the previous match, so finding them all proves the order.
        at = shown.indexOf(line.simplified(), at);
        ASSERT_GE(at, 0) << line.toStdString() << "\n--- read back:\n" << text.left(600).toStdString();
    }

    // The later failing export adds the second job checked at the end.
    ASSERT_EQ(seam.jobs.size(), 1u);
    EXPECT_EQ(seam.jobs[0].op, RecordingReportSeam::Op::Pdf);
    EXPECT_EQ(seam.jobs[0].path, path(QStringLiteral("Fattura.pdf")));
    EXPECT_TRUE(seam.jobs[0].ok);
    EXPECT_EQ(seam.jobs[0].PageCount(), list.report.PageCount());

    // A file that cannot be written: false, nothing created.
    const QString bad = path(QStringLiteral("manca/Fattura.pdf"));
    EXPECT_FALSE(list.report.ExportPdf(bad));
    EXPECT_FALSE(QFile::exists(bad));
    EXPECT_FALSE(seam.jobs.back().ok);
}

TEST_F(ReportTest, LandscapePagesReachThePdfAsLandscape)
{
    for (bool landscape : {false, true}) {
        TReport r;
        r.Page(0)->AddText(QStringLiteral("txtTitolo"), 0, 0, 50, 5, QStringLiteral("Titolo"));
        r.Page(0)->SetOrientation(landscape ? TPageOrientation::Landscape : TPageOrientation::Portrait);
        const QString file = path(QStringLiteral("Orientamento.pdf"));
        ASSERT_TRUE(r.ExportPdf(file));
        const QByteArray pdf = readFile(QStringLiteral("Orientamento.pdf"));
        const int at = pdf.indexOf("/MediaBox");
        ASSERT_GE(at, 0);
        // The text from `/MediaBox` to `]` split on blanks; the last two tokens are read as width
        // and height.
        const QList<QByteArray> box = pdf.mid(at, pdf.indexOf(']', at) - at).split(' ');
        ASSERT_GE(box.size(), 5);
        const double w = box[box.size() - 2].toDouble(), h = box.last().toDouble();
        EXPECT_EQ(w > h, landscape) << pdf.mid(at, 60).toStdString();
    }
}

// Print and preview each hand the seam a snapshot of the prepared report, with its object name and
// texts. A seam answer of false makes `Print` return false and marks the job failed.
TEST_F(ReportTest, PrintAndPreviewGoThroughTheSeamWithASnapshot)
{
    ListReport list(NumberedLines(3));
    list.report.setObjectName(QStringLiteral("frxReport"));
    list.report.FindText(QStringLiteral("txtTitolo"))->SetText(QStringLiteral("Riepilogo fornitori"));
    list.report.Prepare();
    EXPECT_TRUE(list.report.Print(nullptr));
    list.report.ShowPreview(nullptr);
    // The next `Print` now gets false from the seam.
    seam.printAnswer = false;
    EXPECT_FALSE(list.report.Print(nullptr));

    ASSERT_EQ(seam.jobs.size(), 3u);
    EXPECT_EQ(seam.jobs[0].op, RecordingReportSeam::Op::Print);
    EXPECT_EQ(seam.jobs[1].op, RecordingReportSeam::Op::Preview);
    EXPECT_EQ(seam.jobs[2].op, RecordingReportSeam::Op::Print);
    EXPECT_FALSE(seam.jobs[2].ok);
    const RecordingReportSeam::Job& job = seam.jobs[0];
    EXPECT_EQ(job.report->objectName(), QStringLiteral("frxReport"));
    // The job's look-up folds case like the report's.
    EXPECT_EQ(job.Text(QStringLiteral("TXTTITOLO")), QStringLiteral("Riepilogo fornitori"));
    EXPECT_EQ(job.report->FindText(QStringLiteral("txtRiepilogo"))->Lines(), NumberedLines(3));
    EXPECT_EQ(job.PageCount(), 1);
    EXPECT_EQ(job.report->PreparedPage(0).Lines(QStringLiteral("txtPagina")),
              QStringList{QStringLiteral("Stampa eseguita in data 12/12/2026")});

    // The snapshot does not follow later changes of the report.
    list.report.FindText(QStringLiteral("txtTitolo"))->SetText(QStringLiteral("Altro"));
    EXPECT_EQ(job.Text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo fornitori"));
    // No modal dialog opened: the seam took the print and the preview.
    EXPECT_TRUE(dialogs.modalClasses.isEmpty());
}

// Preview on an unprepared report prepares it first, so the seam receives one laid-out page.
TEST_F(ReportTest, PrintPreparesAReportNeverPrepared)
{
    TReport r;
    r.Page(0)->AddText(QStringLiteral("txtTitolo"), 0, 0, 100, 8, QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE"));
    EXPECT_FALSE(r.IsPrepared());
    r.ShowPreview(nullptr);
    ASSERT_EQ(seam.jobs.size(), 1u);
    EXPECT_EQ(seam.jobs[0].PageCount(), 1);
    EXPECT_EQ(seam.jobs[0].report->PreparedPage(0).Lines(QStringLiteral("txtTitolo")),
              QStringList{QStringLiteral("SCHEDA ANAGRAFICA PAZIENTE")});
}

// The preview opens at the top of the first page, where the heading and the logo are, and stays
// there while it is laid out and resized; once the user has scrolled, a resize keeps the place.
TEST_F(ReportTest, ThePreviewOpensAtTheTopOfTheFirstPage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintPreviewDialog dlg(&printer);
    // Paints two pages, so the preview is far taller than its window.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [](QPrinter* p) {
        QPainter painter(p);
        painter.drawText(200, 200, QStringLiteral("FATTURA"));
        p->newPage();
        painter.drawText(200, 200, QStringLiteral("Pagina 2"));
    });
    // Maximises the dialog and fits the page to the window width, as the next test checks.
    ShapePreviewDialog(&dlg);
    dlg.show();
    // Lets the dialog lay out and paint before the scroll bar is read.
    Process();
    auto* view = dlg.findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->minimum() + 200);   // two pages as wide as the window: far taller
    EXPECT_EQ(bar->value(), bar->minimum());
    // Resizing before any scrolling must leave the view at the top.
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(700, 500)}) {
        SCOPED_TRACE(size.width());
        dlg.resize(size);
        Process();
        EXPECT_EQ(bar->value(), bar->minimum());
    }
    // Scrolls one page step; from now on a resize must keep the view off the top.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    Process();
    ASSERT_GT(bar->value(), bar->minimum());
    dlg.resize(1024, 768);
    Process();
    EXPECT_GT(bar->value(), bar->minimum());
    dlg.close();
}

// Shaping must keep the dialog's own actions. The print action is recognised by its object name or
// by an English or Italian text.
TEST_F(ReportTest, ThePreviewOpensMaximisedWithThePageAsWideAsTheWindow)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dlg(&printer);
    ShapePreviewDialog(&dlg);
    EXPECT_TRUE(dlg.windowState() & Qt::WindowMaximized);
    auto* view = dlg.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // Its own tools stay: the print action among them.
    bool print = false;
    for (QAction* a : dlg.findChildren<QAction*>())
        print = print || a->objectName() == QLatin1String("printAction") || a->text().contains(QStringLiteral("Print")) ||
                a->text().contains(QStringLiteral("Stampa"));
    EXPECT_TRUE(print);
}
