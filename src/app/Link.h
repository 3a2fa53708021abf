#pragma once
// Link texts of the help, information and splash windows: Tahoma 14, underlined, dark blue with the
// hand cursor, orange while pressed. The picture beside a link text acts as the link.
#include <QColor>
#include <QObject>

#include "app/Controls.h"

extern const QColor kLinkColour;        // dark blue
extern const QColor kLinkPressedColour; // orange
void SetLinkColour(QWidget* link, const QColor& colour);
QColor LinkColour(const QWidget* link);
// A link text of that objectName.
TImage* MakeLink(const QString& name, const QString& text, QWidget* parent);

// Makes a picture and a link text one link of window: pressing either of them runs the window's
// down handler, releasing it up, and a click on it click.
template <class Window>
void WireLink(Window* window, TImage* picture, TImage* link, void (Window::*down)(), void (Window::*up)(),
              void (Window::*click)())
{
    for (TImage* part : {picture, link}) {
        QObject::connect(part, &TImage::pressed, window, down);
        QObject::connect(part, &TImage::released, window, up);
        QObject::connect(part, &TImage::clicked, window, click);
    }
}
