#pragma once
// Link texts of the help, information and splash windows: Tahoma 14, underlined, dark blue with the
// hand cursor, orange while pressed. The picture beside a link text acts as the link.
#include <functional>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QSize>

#include "framework/Controls.h"
#include "framework/Form.h"

class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPainter;
class QPixmap;
class QPushButton;

extern const QColor kLinkColour;        // dark blue
extern const QColor kLinkPressedColour; // orange
void SetLinkColour(QWidget* link, const QColor& colour);
QColor LinkColour(const QWidget* link);
// A link text of that objectName.
TImage* MakeLink(const QString& name, const QString& text, QWidget* parent);

// A picture of that size: filled with `fill`, then drawn by `paint` with antialiasing on.
QPixmap PaintPicture(QSize size, const QColor& fill, const std::function<void(QPainter&)>& paint);

// The header picture of the help and information windows, on white: a blue badge holding a sign,
// a title beside it and, when given, a grey line under the title.
struct BadgeHeader {
    QSize size;
    QRectF badge;
    QFont signFont;
    QString sign;
    QRectF titleRect;
    QFont titleFont;
    QString title;
    QRectF lineRect = {};
    QFont lineFont = {};
    QString line = {};
};
QPixmap PaintBadgeHeader(const BadgeHeader& header);

// A small window with a link (a text and a picture beside it) and a "Chiudi" button: the help,
// information and splash windows. Pressing the link turns it orange, releasing it dark blue again.
class TLinkWindow : public TForm {
    Q_OBJECT
public:
    // A dialog with only a title bar, on a gradient from `gradientTop` to white.
    TLinkWindow(const QString& className, QWidget* owner, const QColor& gradientTop);
    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    virtual void lnkWebClick() = 0;

protected:
    using Painter = std::function<QPixmap()>;
    // A panel of that objectName centred in the window; returns its column (no margins).
    QVBoxLayout* BuildCentredPanel(const QString& name);
    // imgLogo: a picture of that size painted when the window is first shown.
    QLabel* BuildLogo(QWidget* parent, QSize size, Painter paint);
    // imgLogo centred on a white strip of that objectName.
    QWidget* BuildLogoStrip(const QString& stripName, QWidget* parent, QSize size, Painter paint);
    // The link row: the picture `pictureName` (of `pictureSize` when that is valid), lnkWeb with
    // `linkText`, a stretch and, when `closeInRow`, btnChiudi at its end. btnChiudi is created in
    // any case (after the link, so the tab order stays); the caller places it when not in the row.
    // Wires the picture, the link and btnChiudi to the handlers above.
    QHBoxLayout* BuildLinkRow(QWidget* parent, const QString& pictureName, QSize pictureSize, Painter paint,
                              const QString& linkText, bool closeInRow);

    QLabel* imgLogo = nullptr;
    TImage* imgLink = nullptr; // the picture beside the link text
    TImage* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;

private:
    void WireLinkAndClose();
};
