#include "shell/TfrmInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "shell/Installation.h"
#include "framework/Link.h"
#include "framework/TfrmGuida.h"
#include "platform/Opener.h"
#include "text/Text.h"
#include "framework/Theme.h"

TfrmInfo* frmInfo = nullptr;

namespace {

QPixmap headerPicture()
{
    QPixmap pm(392, 54);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(theme::Blue);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(6, 6, 42, 42));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Times New Roman"), 24, QFont::Bold));
    p.drawText(QRectF(6, 6, 42, 42), Qt::AlignCenter, QStringLiteral("i"));
    p.setPen(theme::DarkBlue);
    p.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    p.drawText(QRectF(60, 0, 326, 54), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Informazioni su Varnholt 3.0"));
    return pm;
}

QPixmap mailPicture()
{
    QPixmap pm(23, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(theme::Cornsilk);
    p.setPen(QPen(theme::DarkBlue, 1));
    p.drawRect(QRectF(0.5, 0.5, 22, 15));
    p.drawLine(QPointF(0.5, 0.5), QPointF(11.5, 9));
    p.drawLine(QPointF(22.5, 0.5), QPointF(11.5, 9));
    return pm;
}

} // namespace

TfrmInfo::TfrmInfo(QWidget* owner) : TLinkWindow(QStringLiteral("TfrmInfo"), owner)
{
    setWindowTitle(QStringLiteral(" Informazioni su Varnholt 3.0"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetGradient(theme::Night, Qt::white);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 12);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panInfo"));
    SetFill(panel, Qt::white);
    auto* pl = new QHBoxLayout(panel);
    pl->setContentsMargins(4, 4, 4, 4);
    imgLogo = new QLabel(panel);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(392, 54);
    DeferPicture(imgLogo, headerPicture);
    pl->addWidget(imgLogo, 0, Qt::AlignCenter);
    lay->addWidget(panel);
    lay->addStretch();

    auto* row = new QHBoxLayout();
    imgEmail = new TImage(QStringLiteral("imgEmail"), this);
    imgEmail->setFixedSize(23, 16);
    DeferPicture(imgEmail, mailPicture);
    lnkWeb = MakeLink(QStringLiteral("lnkWeb"), QString(), this);
    row->addWidget(imgEmail);
    row->addWidget(lnkWeb);
    row->addStretch();
    lay->addLayout(row);

    auto* buttons = new QHBoxLayout();
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnChiudi);
    lay->addLayout(buttons);

    WireLinkAndClose(imgEmail);

    setFixedSize(440, 210);
}

void TfrmInfo::FormShow()
{
    // The link shows the maker's mail address, a setting of the installation read when shown.
    lnkWeb->setText(Trim(MakerMail()));
    CentreOnScreen(this);
}

void TfrmInfo::lnkWebClick()
{
    SetLinkColour(lnkWeb, kLinkColour);
    TMisc::OpenMail(Trim(MakerMail()), QStringLiteral("Software Varnholt 3.0"),
                    QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}
