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

TfrmSplash* frmSplash = nullptr;

namespace {

// The maker as the caption names it: the host of the maker's web site.
QString makerName()
{
    const QString host = QUrl(MakerWebSite()).host();
    return host.isEmpty() ? QStringLiteral("il produttore") : host;
}

QPixmap makerPicture()
{
    QPixmap pm(625, 380);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 380);
    g.setColorAt(0, theme::DarkBlue);
    g.setColorAt(1, theme::Blue);
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 44, QFont::Bold));
    p.drawText(QRectF(0, 90, 625, 90), Qt::AlignCenter, QStringLiteral("Varnholt 3.0"));
    p.setFont(QFont(QStringLiteral("Arial"), 18));
    p.drawText(QRectF(0, 180, 625, 40), Qt::AlignCenter, QStringLiteral("Gestione dello studio medico"));
    p.setFont(QFont(QStringLiteral("Arial"), 12));
    p.drawText(QRectF(0, 300, 625, 30), Qt::AlignCenter, makerName());
    return pm;
}

QPixmap webPicture()
{
    QPixmap pm(39, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(theme::Blue);
    p.setPen(QPen(theme::DarkBlue, 1.5));
    const QRectF globe(3, 2, 33, 32);
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawEllipse(globe.adjusted(9, 0, -9, 0));
    p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
    p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
    return pm;
}

} // namespace

TfrmSplash::TfrmSplash(QWidget* owner) : TLinkWindow(QStringLiteral("TfrmSplash"), owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetGradient(theme::Night, Qt::white);

    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panSplash"));
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);

    imgLogo = new QLabel(panel);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(625, 380);
    DeferPicture(imgLogo, makerPicture);
    lay->addWidget(imgLogo);

    auto* row = new QHBoxLayout();
    imgWeb = new TImage(QStringLiteral("imgWeb"), panel);
    imgWeb->setFixedSize(39, 36);
    DeferPicture(imgWeb, webPicture);
    lnkWeb = MakeLink(QStringLiteral("lnkWeb"), QString(), panel);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panel);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setAutoDefault(false);
    row->addWidget(imgWeb);
    row->addWidget(lnkWeb);
    row->addStretch();
    row->addWidget(btnChiudi);
    lay->addLayout(row);

    WireLinkAndClose(imgWeb);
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
        move(o.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    } else {
        CentreOnScreen(this);
    }
}

void TfrmSplash::lnkWebClick()
{
    SetLinkColour(lnkWeb, kLinkColour);
    const QString address = MakerWebSite();
    if (!address.isEmpty())
        TMisc::Open(address);
}
