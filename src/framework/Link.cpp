#include "framework/Link.h"
#include "framework/Theme.h"

#include <QPushButton>

#include <QFont>
#include <QPalette>

const QColor kLinkColour = theme::LinkBlue;
const QColor kLinkPressedColour = theme::Orange;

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

void TLinkWindow::btnChiudiClick() { close(); }

void TLinkWindow::lnkWebMouseDown() { SetLinkColour(lnkWeb, kLinkPressedColour); }

void TLinkWindow::lnkWebMouseUp() { SetLinkColour(lnkWeb, kLinkColour); }

void TLinkWindow::WireLinkAndClose(TImage* picture)
{
    for (TImage* part : {picture, lnkWeb}) {
        connect(part, &TImage::pressed, this, &TLinkWindow::lnkWebMouseDown);
        connect(part, &TImage::released, this, &TLinkWindow::lnkWebMouseUp);
        connect(part, &TImage::clicked, this, [this] { lnkWebClick(); });
    }
    connect(btnChiudi, &QPushButton::clicked, this, &TLinkWindow::btnChiudiClick);
}
