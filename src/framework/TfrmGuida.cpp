#include "framework/TfrmGuida.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "platform/Opener.h"
#include "storage/ProgramFolder.h"
#include "framework/Theme.h"

TfrmGuida* frmGuida = nullptr;

void CentreOnScreen(QWidget* window)
{
    QScreen* s = window->screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    window->move(area.center() - QPoint(window->frameGeometry().width() / 2, window->frameGeometry().height() / 2));
}

namespace {

QPixmap headerPicture()
{
    QPixmap pm(587, 69);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(theme::Blue);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(8, 8, 53, 53));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 28, QFont::Bold));
    p.drawText(QRectF(8, 8, 53, 53), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(theme::DarkBlue);
    p.setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
    p.drawText(QRectF(76, 4, 505, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Varnholt 3.0"));
    p.setPen(theme::TextGrey);
    p.setFont(QFont(QStringLiteral("Arial"), 12));
    p.drawText(QRectF(76, 38, 505, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Guida all'utilizzo del software"));
    return pm;
}

QPixmap pdfPicture()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(theme::Red);
    p.setPen(QPen(theme::DarkRed, 1));
    p.drawRoundedRect(QRectF(2, 1, 28, 30), 3, 3);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    p.drawText(QRectF(2, 1, 28, 30), Qt::AlignCenter, QStringLiteral("PDF"));
    return pm;
}

} // namespace

TfrmGuida::TfrmGuida(QWidget* owner) : TLinkWindow(QStringLiteral("TfrmGuida"), owner)
{
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetGradient(theme::LightBlue, Qt::white);

    auto* outer = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panGuida"));
    outer->addWidget(panel, 0, Qt::AlignCenter);
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);

    auto* rctLogo = new QWidget(panel);
    rctLogo->setObjectName(QStringLiteral("rctLogo"));
    SetFill(rctLogo, Qt::white);
    auto* logoLay = new QHBoxLayout(rctLogo);
    logoLay->setContentsMargins(4, 4, 4, 4);
    imgLogo = new QLabel(rctLogo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(587, 69);
    DeferPicture(imgLogo, headerPicture);
    logoLay->addWidget(imgLogo, 0, Qt::AlignCenter);
    lay->addWidget(rctLogo);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), panel);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    QPalette tp = lblTitolo->palette();
    tp.setColor(QPalette::WindowText, theme::Crimson); // crimson
    lblTitolo->setPalette(tp);
    lay->addWidget(lblTitolo);

    txtGuida = new QPlainTextEdit(panel);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    txtGuida->setFixedSize(625, 350);
    lay->addWidget(txtGuida, 0, Qt::AlignHCenter);

    auto* bottom = new QHBoxLayout();
    imgPDF = new TImage(QStringLiteral("imgPDF"), panel);
    DeferPicture(imgPDF, pdfPicture);
    lnkWeb = MakeLink(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), panel);
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panel);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setAutoDefault(false);
    bottom->addWidget(imgPDF);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);
    lay->addLayout(bottom);

    WireLinkAndClose(imgPDF);
    setFixedSize(676, 598);
}

void TfrmGuida::FormShow()
{
    setFixedSize(676, 598);
    CentreOnScreen(this);
}

void TfrmGuida::lnkWebClick()
{
    SetLinkColour(lnkWeb, kLinkColour);
    TMisc::Open(QStringLiteral("\"") + ProgramFolder() + QStringLiteral("Guida.pdf\""));
}
