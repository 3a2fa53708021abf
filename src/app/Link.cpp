/*
 * Makes the link texts and keeps their colour in the palette's WindowText role. LinkColour
 * therefore reads back whatever SetLinkColour last set, for instance the pressed orange.
 */
#include "app/Link.h"

#include <QFont>
#include <QPalette>

const QColor kLinkColour(0x00, 0x00, 0x8B);
const QColor kLinkPressedColour(0xFF, 0xA5, 0x00);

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
