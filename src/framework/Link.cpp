/*
 * Helpers colour link texts through the palette's WindowText role, make underlined Tahoma link
 * labels and paint pictures into pixmaps, and TLinkWindow builds a centred panel, a logo and a
 * link row from them. BuildLinkRow sets imgLink, lnkWeb and btnChiudi before WireLinkAndClose
 * connects them. Pictures go to DeferPicture, so their painters run only when the window is first
 * shown.
 */
#include "framework/Link.h"
#include "framework/Theme.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

const QColor kLinkColour = theme::LinkBlue;
const QColor kLinkPressedColour = theme::Orange;

// The palette is copied, changed in one role and set back, so the widget's other colours stay as
// they were; LinkColour reads the same role.
void SetLinkColour(QWidget* link, const QColor& colour)
{
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}

QColor LinkColour(const QWidget* link) { return link->palette().color(QPalette::WindowText); }

TImage* MakeLink(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new TImage(name, parent);
    l->setText(text);
    QFont f(QStringLiteral("Tahoma"), 14);
    f.setUnderline(true);
    l->setFont(f);
    SetLinkColour(l, kLinkColour);
    return l;
}

// The fill comes before the painter opens, so whatever paint leaves untouched shows the fill
// colour.
QPixmap PaintPicture(QSize size, const QColor& fill, const std::function<void(QPainter&)>& paint)
{
    QPixmap pm(size);
    pm.fill(fill);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pm;
}

QPixmap PaintBadgeHeader(const BadgeHeader& h)
{
    // Capturing h by reference holds because PaintPicture runs the lambda before this function
    // returns.
    return PaintPicture(h.size, Qt::white, [&h](QPainter& p) {
        p.setBrush(theme::Blue);
        p.setPen(Qt::NoPen);
        p.drawEllipse(h.badge);
        p.setPen(Qt::white);
        p.setFont(h.signFont);
        p.drawText(h.badge, Qt::AlignCenter, h.sign);
        p.setPen(theme::DarkBlue);
        p.setFont(h.titleFont);
        p.drawText(h.titleRect, Qt::AlignLeft | Qt::AlignVCenter, h.title);
        // Without a line, lineRect and lineFont are never read and may stay default.
        if (h.line.isEmpty())
            return;
        p.setPen(theme::TextGrey);
        p.setFont(h.lineFont);
        p.drawText(h.lineRect, Qt::AlignLeft | Qt::AlignVCenter, h.line);
    });
}

TLinkWindow::TLinkWindow(const QString& className, QWidget* owner, const QColor& gradientTop)
    : TForm(className, owner)
{
    // Only the title bar is kept, with no close button: closing goes through btnChiudi, or Esc
    // when the window is modal.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetGradient(gradientTop, Qt::white);
}

void TLinkWindow::btnChiudiClick() { close(); }

// EnsureBuilt first, so lnkWeb exists even on a window never shown.
void TLinkWindow::lnkWebMouseDown() { EnsureBuilt(); SetLinkColour(lnkWeb, kLinkPressedColour); }

void TLinkWindow::lnkWebMouseUp() { EnsureBuilt(); SetLinkColour(lnkWeb, kLinkColour); }

QVBoxLayout* TLinkWindow::BuildCentredPanel(const QString& name)
{
    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(name);
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    return lay;
}

QLabel* TLinkWindow::BuildLogo(QWidget* parent, QSize size, Painter paint)
{
    // Sets the imgLogo member as well as returning it; the fixed size holds the place until the
    // pixmap arrives.
    imgLogo = new QLabel(parent);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(size);
    DeferPicture(imgLogo, std::move(paint));
    return imgLogo;
}

QWidget* TLinkWindow::BuildLogoStrip(const QString& stripName, QWidget* parent, QSize size, Painter paint)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(stripName);
    SetFill(strip, Qt::white);
    auto* lay = new QHBoxLayout(strip);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(BuildLogo(strip, size, std::move(paint)), 0, Qt::AlignCenter);
    return strip;
}

QHBoxLayout* TLinkWindow::BuildLinkRow(QWidget* parent, const QString& pictureName, QSize pictureSize, Painter paint,
                                       const QString& linkText, bool closeInRow)
{
    imgLink = new TImage(pictureName, parent);
    // An invalid size, such as QSize(), leaves the picture's size to its layout.
    if (pictureSize.isValid())
        imgLink->setFixedSize(pictureSize);
    DeferPicture(imgLink, std::move(paint));
    lnkWeb = MakeLink(QStringLiteral("lnkWeb"), linkText, parent);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), parent);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Off, so the button does not become the default when it takes focus.
    btnChiudi->setAutoDefault(false);
    auto* row = new QHBoxLayout();
    row->addWidget(imgLink);
    row->addWidget(lnkWeb);
    row->addStretch();
    if (closeInRow)
        row->addWidget(btnChiudi);
    WireLinkAndClose();
    return row;
}

void TLinkWindow::WireLinkAndClose()
{
    // The picture and the text share all three handlers, so pressing either one turns lnkWeb
    // orange, and clicking either one runs the subclass's lnkWebClick.
    for (TImage* part : {imgLink, lnkWeb}) {
        connect(part, &TImage::pressed, this, &TLinkWindow::lnkWebMouseDown);
        connect(part, &TImage::released, this, &TLinkWindow::lnkWebMouseUp);
        connect(part, &TImage::clicked, this, [this] { lnkWebClick(); });
    }
    connect(btnChiudi, &QPushButton::clicked, this, &TLinkWindow::btnChiudiClick);
}
