/*
 * Implements the splash window, a link window on the night theme: a 625 by 380 painted picture
 * with the program name and the maker, above a row with a globe and a link to the maker's web
 * site. The maker is named by the host part of the web-site setting, or by a generic name when no
 * host can be taken from it. The caption and the link text read that setting on every show. A
 * click opens the site only when the setting is not empty.
 */
#include "shell/TfrmSplash.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "shell/Installation.h"
#include "framework/Link.h"
#include "framework/TfrmGuida.h"
#include "platform/Opener.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmSplash* frmSplash = nullptr;

namespace {

// The maker as the caption names it: the host of the maker's web site.
QString makerName()
{
    const QString host = QUrl(MakerWebSite()).host();
    // A setting with a scheme yields its host; one without a scheme parses as a relative path with
    // no host, so the generic name is used, as for an empty setting.
    return host.isEmpty() ? QStringLiteral("il produttore") : host;
}

QPixmap makerPicture()
{
    return PaintPicture(QSize(625, 380), Qt::white, [](QPainter& p) {
        // A vertical gradient from dark blue at the top to blue at the bottom, over the full
        // 380-pixel height.
        QLinearGradient g(0, 0, 0, 380);
        g.setColorAt(0, theme::DarkBlue);
        g.setColorAt(1, theme::Blue);
        p.fillRect(QRect(0, 0, 625, 380), g);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Arial"), 44, QFont::Bold));
        p.drawText(QRectF(0, 90, 625, 90), Qt::AlignCenter, QStringLiteral("Varnholt 3.0"));
        p.setFont(QFont(QStringLiteral("Arial"), 18));
        p.drawText(QRectF(0, 180, 625, 40), Qt::AlignCenter, QStringLiteral("Gestione dello studio medico"));
        p.setFont(QFont(QStringLiteral("Arial"), 12));
        // The bottom line, from y 300 to 330, names the maker.
        p.drawText(QRectF(0, 300, 625, 30), Qt::AlignCenter, makerName());
    });
}

QPixmap webPicture()
{
    return PaintPicture(QSize(39, 36), Qt::transparent, [](QPainter& p) {
        p.setBrush(theme::Blue);
        p.setPen(QPen(theme::DarkBlue, 1.5));
        // A globe of 33 by 32 inside the 39 by 36 picture; the inner ellipse, inset 9 on each
        // side, is 15 wide and draws a meridian.
        const QRectF globe(3, 2, 33, 32);
        p.drawEllipse(globe);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.2));
        p.drawEllipse(globe.adjusted(9, 0, -9, 0));
        p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
        p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
    });
}

} // namespace

TfrmSplash::TfrmSplash(QWidget* owner) : TLinkWindow(QStringLiteral("TfrmSplash"), owner, theme::Night)
{

    // The layout comes with its panel, whose widget hosts the logo and the link row.
    QVBoxLayout* lay = BuildCentredPanel(QStringLiteral("panSplash"));
    QWidget* panel = lay->parentWidget();

    lay->addWidget(BuildLogo(panel, QSize(625, 380), makerPicture));
    lay->addLayout(BuildLinkRow(panel, QStringLiteral("imgWeb"), QSize(39, 36), webPicture, QString(), true));
    // 665 by 460 leaves 40 pixels of width beyond the 625-pixel picture.
    setFixedSize(665, 460);
}

void TfrmSplash::FormShow()
{
    // Caption and link name the maker's web site, a setting of the installation read when shown.
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - ") + makerName());
    lnkWeb->setText(Trim(MakerWebSite()));
    // Centred on its owner, or on the screen when it has none.
    if (QWidget* owner = parentWidget()) {
        const QRect o = owner->window()->frameGeometry();
        // Subtracts half its own frame from the owner window's centre: an owner centred at (800,
        // 450) and a 665 by 490 frame put the top-left at (468, 205).
        move(o.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    } else {
        CentreOnScreen(this);
    }
}

void TfrmSplash::lnkWebClick()
{
    SetLinkColour(lnkWeb, kLinkColour);
    const QString address = MakerWebSite();
    // An empty setting leaves the click with only the recolouring.
    if (!address.isEmpty())
        TMisc::Open(address);
}
