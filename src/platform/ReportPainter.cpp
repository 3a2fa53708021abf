/*
 * Lays out text objects into lines and paints prepared pages with QPainter. LayoutText measures on
 * a fixed high-resolution image so the breaks are the same on every device: it cuts each paragraph
 * into words and stretches of blanks, fills lines greedily, and cuts a word wider than the box by
 * binary search over its characters. PaintPage scales millimetres to device pixels, measures again
 * on the painting device for alignment and justification, and draws text, pictures, lines and
 * shapes, each inside its item's clip. Runs keep a bold flag throughout, and neighbouring runs of
 * the same weight are merged.
 */
#include "platform/ReportPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "text/Text.h"

namespace varnholt {

namespace {

// Line breaks are measured once, at a fine fixed resolution, so that every device gets the
// same lines; alignment is measured again on the device that paints.
constexpr double kRefDpi = 1200.0;

// Built once, on first use, as a function-local static; only its resolution matters for font
// metrics, so 4 by 4 pixels suffice. 1200 dpi is about 47244 dots per metre.
QPaintDevice* RefDevice()
{
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_RGB32);
        const int dpm = qRound(kRefDpi / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return &img;
}

// Example: 1200 reference pixels are 25.4 mm.
double RefPxToMm(double px) { return px * 25.4 / kRefDpi; }

// Joins text to the last run when the weight matches, so lines keep as few runs as possible; empty
// text adds nothing.
void AppendRun(TTextLine& line, const QString& text, bool bold)
{
    if (text.isEmpty())
        return;
    if (!line.isEmpty() && line.last().bold == bold)
        line.last().text += text;
    else
        line.append({text, bold});
}

int CharCount(const TTextLine& line)
{
    int n = 0;
    for (const TTextRun& r : line)
        n += r.text.size();
    return n;
}

// Counts characters across runs. Example: runs "ab" plain and "cde" bold with from 1 and count 3
// give "b" plain and "cd" bold.
TTextLine Slice(const TTextLine& line, int from, int count)
{
    TTextLine out;
    int pos = 0;
    for (const TTextRun& r : line) {
        const int a = std::max(from, pos), b = std::min(from + count, pos + int(r.text.size()));
        if (a < b)
            AppendRun(out, r.text.mid(a - pos, b - a), r.bold);
        pos += r.text.size();
    }
    return out;
}

// Drops trailing spaces, and runs that become empty, so the line left at a wrap point ends on its
// last word; tabs are left in place.
void TrimTrailingBlanks(TTextLine& line)
{
    while (!line.isEmpty()) {
        QString& t = line.last().text;
        while (!t.isEmpty() && t.back() == QLatin1Char(' '))
            t.chop(1);
        if (!t.isEmpty())
            return;
        line.removeLast();
    }
}

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Holds the plain and bold metrics of one report font on one device.
class Measure {
public:
    Measure(const TReportFont& f, QPaintDevice* device)
        : m_normal(ReportPainter::MakeFont(f, false), device), m_bold(ReportPainter::MakeFont(f, true), device)
    {
    }
    const QFontMetricsF& fm(bool bold) const { return bold ? m_bold : m_normal; }
    double Width(const TTextLine& line) const
    {
        double w = 0;
        for (const TTextRun& r : line)
            w += fm(r.bold).horizontalAdvance(r.text);
        return w;
    }

private:
    QFontMetricsF m_normal, m_bold;
};

// A word or a stretch of blanks, possibly made of bold and plain parts.
struct Token {
    TTextLine parts;
    bool blank = false;
    double width = 0;
};

// A new token starts whenever the character changes between blank and non-blank: "ab  c" gives
// "ab", "  " and "c". Each token is measured whole, so the width of a word is its real advance and
// not a sum of single glyphs.
QVector<Token> Tokenize(const TTextLine& line, const Measure& m)
{
    QVector<Token> tokens;
    for (const TTextRun& r : line) {
        for (QChar c : r.text) {
            const bool blank = IsBlank(c);
            if (tokens.isEmpty() || tokens.last().blank != blank)
                tokens.append(Token{{}, blank, 0});
            AppendRun(tokens.last().parts, QString(c), r.bold);
        }
    }
    for (Token& t : tokens)
        t.width = m.Width(t.parts);
    return tokens;
}

} // namespace

namespace ReportPainter {

QFont MakeFont(const TReportFont& f, bool bold)
{
    QFont q(f.family);
    q.setPointSizeF(f.size > 0 ? f.size : 1);
    q.setBold(f.bold || bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    QFont::StyleHint hint = QFont::SansSerif;
    if (SameTextAZ(f.family, QStringLiteral("Courier New")) || SameTextAZ(f.family, QStringLiteral("Courier")))
        hint = QFont::TypeWriter;
    else if (SameTextAZ(f.family, QStringLiteral("Times New Roman")))
        hint = QFont::Serif;
    q.setStyleHint(hint);
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

TTextLayout LayoutText(const TReportText& text, const QVector<TTextLine>& lines, double innerWidthMm)
{
    const Measure m(text.font, RefDevice());
    TTextLayout out;
    // The taller of plain and bold sets the pitch so mixed lines never overlap; lineSpacing is
    // added in mm.
    out.pitch = RefPxToMm(std::max(m.fm(false).height(), m.fm(true).height())) + text.lineSpacing;
    // The box width in reference pixels, never negative: 50 mm gives about 2362 pixels.
    const double limit = std::max(0.0, innerWidthMm) * kRefDpi / 25.4;
    auto pushLine = [&](TTextLine line, bool end) {
        const double y = out.lines.size() * out.pitch;
        out.lines.append(TLaidLine{line, y, end});
    };

    for (const TTextLine& para : lines) {
        // Without word wrap each paragraph is one printed line, however wide, marked as a
        // paragraph end.
        if (!text.wordWrap) {
            TTextLine merged;
            for (const TTextRun& r : para)
                AppendRun(merged, r.text, r.bold);
            pushLine(merged, true);
            continue;
        }
        TTextLine cur;
        double curW = 0;
        bool curHasWord = false, wrapped = false;
        // A wrapped line is not a paragraph end, so Justify may stretch it.
        auto breakLine = [&]() {
            TrimTrailingBlanks(cur);
            pushLine(cur, false);
            cur.clear();
            curW = 0;
            curHasWord = false;
            wrapped = true;
        };
        for (const Token& tok : Tokenize(para, m)) {
            if (tok.blank) {
                // Blanks right after a wrap point are dropped, but blanks at the start of a
                // paragraph are kept because `wrapped` is still false there.
                if (wrapped && cur.isEmpty())
                    continue;   // blanks at a wrap point go
                for (const TTextRun& r : tok.parts)
                    AppendRun(cur, r.text, r.bold);
                // Blanks add to the width but never cause a break; trailing blanks are trimmed
                // when the line breaks.
                curW += tok.width;
                continue;
            }
            // A word that doesn't fit after an earlier word moves to a fresh line; the check below
            // then decides whether it fits even there.
            if (curHasWord && curW + tok.width > limit)
                breakLine();
            if (!curHasWord && curW + tok.width > limit) {
                // A word wider than the box: cut it at characters.
                TTextLine rest = tok.parts;
                while (CharCount(rest) > 0) {
                    const int total = CharCount(rest);
                    // Binary search for the longest prefix that still fits after curW; mid rounds
                    // up so the loop always shrinks the range and ends.
                    int lo = 0, hi = total;   // largest prefix that fits
                    while (lo < hi) {
                        const int mid = (lo + hi + 1) / 2;
                        if (curW + m.Width(Slice(rest, 0, mid)) <= limit)
                            lo = mid;
                        else
                            hi = mid - 1;
                    }
                    // The remainder fits, so it stays on the open line and later words may join
                    // it.
                    if (lo == total) {
                        for (const TTextRun& r : rest)
                            AppendRun(cur, r.text, r.bold);
                        curW += m.Width(rest);
                        curHasWord = true;
                        break;
                    }
                    // At least one character goes on each line, so a box narrower than one glyph
                    // still makes progress, with that glyph overflowing.
                    const int n = std::max(lo, 1);
                    for (const TTextRun& r : Slice(rest, 0, n))
                        AppendRun(cur, r.text, r.bold);
                    breakLine();
                    rest = Slice(rest, n, total - n);
                }
                continue;
            }
            for (const TTextRun& r : tok.parts)
                AppendRun(cur, r.text, r.bold);
            curW += tok.width;
            curHasWord = true;
        }
        // Every paragraph ends with a paragraph-end line, so an empty paragraph still takes one
        // empty line.
        pushLine(cur, true);
    }
    return out;
}

void PaintPage(const TPreparedPage& page, QPainter& p, double dpiX, double dpiY)
{
    // Device pixels per mm: 300 dpi gives about 11.81.
    const double sx = dpiX / 25.4, sy = dpiY / 25.4;
    auto R = [&](const QRectF& mm) {
        return QRectF(mm.left() * sx, mm.top() * sy, mm.width() * sx, mm.height() * sy);
    };
    auto P = [&](const QPointF& mm) { return QPointF(mm.x() * sx, mm.y() * sy); };
    auto penOf = [&](const QColor& c, double widthMm) {
        // A pen is at least one pixel wide, so thin lines still show on low-resolution devices.
        QPen pen(c, std::max(widthMm * sx, 1.0));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    };
    auto drawFrame = [&](const TReportFrame& f, const QRectF& box) {
        if (!f.Any())
            return;
        p.setPen(penOf(f.color, f.width));
        p.setBrush(Qt::NoBrush);
        if (f.left)
            p.drawLine(box.topLeft(), box.bottomLeft());
        if (f.right)
            p.drawLine(box.topRight(), box.bottomRight());
        if (f.top)
            p.drawLine(box.topLeft(), box.topRight());
        if (f.bottom)
            p.drawLine(box.bottomLeft(), box.bottomRight());
    };

    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const TPreparedItem& item : page.items) {
        const TReportObject* obj = item.object.get();
        if (!obj || !obj->visible)
            continue;
        p.save();
        // Everything is clipped to the item's clip; text is also clipped to its own box just
        // below.
        p.setClipRect(R(item.clip));
        const QRectF box = R(item.rect);

        if (auto* t = dynamic_cast<const TReportText*>(obj)) {
            if (t->fill.isValid() && t->fill.alpha() > 0)
                p.fillRect(box, t->fill);
            p.save();
            p.setClipRect(box, Qt::IntersectClip);
            const Measure m(t->font, p.device());
            // The larger ascent puts the baseline in the same place whether a line's runs are
            // plain or bold.
            const double ascent = std::max(m.fm(false).ascent(), m.fm(true).ascent());
            const double innerLeft = box.left() + t->gapX * sx;
            const double innerWidth = box.width() - 2 * t->gapX * sx;
            p.setPen(t->font.color);
            for (const TLaidLine& line : item.lines) {
                const double baseline = box.top() + line.y * sy + ascent;
                // Width is measured again on the painting device, so alignment uses the metrics
                // that are actually drawn, while the breaks stay those from the reference layout.
                const double width = m.Width(line.runs);
                double x = innerLeft;
                double extra = 0;   // justified lines: added to every blank
                switch (t->hAlign) {
                case THAlign::Left: break;
                case THAlign::Center: x += (innerWidth - width) / 2; break;
                case THAlign::Right: x += innerWidth - width; break;
                case THAlign::Justify:
                    // Only wrapped lines narrower than the box are stretched, with the gap shared
                    // evenly among spaces and tabs: 60 spare pixels and 3 blanks add 20 to each.
                    // The last line of a paragraph stays at the left.
                    if (!line.paragraphEnd && width < innerWidth) {
                        int blanks = 0;
                        for (const TTextRun& r : line.runs)
                            blanks += int(std::count_if(r.text.begin(), r.text.end(), IsBlank));
                        if (blanks > 0)
                            extra = (innerWidth - width) / blanks;
                    }
                    break;
                }
                for (const TTextRun& r : line.runs) {
                    p.setFont(MakeFont(t->font, r.bold));
                    const QFontMetricsF& fm = m.fm(r.bold);
                    if (extra <= 0) {
                        p.drawText(QPointF(x, baseline), r.text);
                        x += fm.horizontalAdvance(r.text);
                        continue;
                    }
                    // Non-blank characters are collected into words and drawn together, and each
                    // blank then moves x on by its own advance plus the justification extra.
                    QString word;
                    auto flush = [&]() {
                        if (word.isEmpty())
                            return;
                        p.drawText(QPointF(x, baseline), word);
                        x += fm.horizontalAdvance(word);
                        word.clear();
                    };
                    for (QChar c : r.text) {
                        if (IsBlank(c)) {
                            flush();
                            x += fm.horizontalAdvance(c) + extra;
                        } else {
                            word += c;
                        }
                    }
                    flush();
                }
            }
            p.restore();
            // The frame is drawn after the box clip is lifted, so lines on the box edges aren't
            // cut by the box itself.
            drawFrame(t->frame, box);
        } else if (auto* pic = dynamic_cast<const TReportPicture*>(obj)) {
            if (!pic->image.isNull() && box.width() > 0 && box.height() > 0) {
                QRectF target = box;
                if (pic->fit == TPictureFit::KeepAspect) {
                    // The image is scaled to fit and centred: a 400 by 200 image in a 100 by 100
                    // box becomes 100 by 50, placed 25 down from the top.
                    const QSizeF s = QSizeF(pic->image.size()).scaled(box.size(), Qt::KeepAspectRatio);
                    target = QRectF(box.left() + (box.width() - s.width()) / 2,
                                    box.top() + (box.height() - s.height()) / 2, s.width(), s.height());
                }
                p.drawImage(target, pic->image);
            }
            drawFrame(pic->frame, box);
        } else if (auto* ln = dynamic_cast<const TReportLine*>(obj)) {
            p.setPen(penOf(ln->color, ln->width));
            // The item rect's corners are the line's two endpoints, in either direction.
            p.drawLine(P(item.rect.topLeft()), P(item.rect.bottomRight()));
        } else if (auto* sh = dynamic_cast<const TReportShape*>(obj)) {
            // A zero frame width draws no outline and an invalid fill no interior.
            p.setPen(sh->frameWidth > 0 ? penOf(sh->frameColor, sh->frameWidth) : QPen(Qt::NoPen));
            p.setBrush(sh->fill.isValid() ? QBrush(sh->fill) : QBrush(Qt::NoBrush));
            switch (sh->shape) {
            case TShapeKind::Rectangle: p.drawRect(box); break;
            // The corner radius is in mm, scaled on each axis separately.
            case TShapeKind::RoundRectangle: p.drawRoundedRect(box, sh->cornerRadius * sx, sh->cornerRadius * sy); break;
            case TShapeKind::Ellipse: p.drawEllipse(box); break;
            }
        }
        p.restore();
    }
    p.restore();
}

} // namespace ReportPainter

} // namespace varnholt
