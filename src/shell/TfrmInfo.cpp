/*
 * Implements the information window, a link window on the night theme: a painted header with an
 * "i" badge and a title, a mail link row, and the btnChiudi button on the right. Both pictures are
 * painted in code by functions handed to the builders. The link text and the mail it opens both
 * come from the maker's mail setting, read again on each show and each click.
 */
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

using namespace varnholt;

TfrmInfo* frmInfo = nullptr;

namespace {

QPixmap headerPicture()
{
    // Header of 392 by 54: the badge fills the 42-pixel square at the left, and the title fills
    // the 326-pixel band starting at x 60.
    return PaintBadgeHeader({QSize(392, 54), QRectF(6, 6, 42, 42), QFont(QStringLiteral("Times New Roman"), 24, QFont::Bold),
                             QStringLiteral("i"), QRectF(60, 0, 326, 54), QFont(QStringLiteral("Arial"), 16, QFont::Bold),
                             QStringLiteral("Informazioni su Varnholt 3.0")});
}

QPixmap mailPicture()
{
    // An envelope of 23 by 16: a rectangle with two lines from its top corners meeting below its
    // middle, drawing the flap.
    return PaintPicture(QSize(23, 16), Qt::transparent, [](QPainter& p) {
        p.setBrush(theme::Cornsilk);
        p.setPen(QPen(theme::DarkBlue, 1));
        p.drawRect(QRectF(0.5, 0.5, 22, 15));
        p.drawLine(QPointF(0.5, 0.5), QPointF(11.5, 9));
        p.drawLine(QPointF(22.5, 0.5), QPointF(11.5, 9));
    });
}

} // namespace

TfrmInfo::TfrmInfo(QWidget* owner) : TLinkWindow(QStringLiteral("TfrmInfo"), owner, theme::Night)
{
    setWindowTitle(QStringLiteral(" Informazioni su Varnholt 3.0"));

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 12);
    lay->addWidget(BuildLogoStrip(QStringLiteral("panInfo"), this, QSize(392, 54), headerPicture));
    lay->addStretch();
    lay->addLayout(BuildLinkRow(this, QStringLiteral("imgEmail"), QSize(23, 16), mailPicture, QString(), false));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(btnChiudi);
    lay->addLayout(buttons);

    // Fixed at 440 by 210, wide enough for the 392-pixel header plus its 16-pixel margins on each
    // side (424).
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
    // Recolours the link on click, then opens a mail to the trimmed address with a fixed subject
    // and opening line.
    SetLinkColour(lnkWeb, kLinkColour);
    TMisc::OpenMail(Trim(MakerMail()), QStringLiteral("Software Varnholt 3.0"),
                    QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}
