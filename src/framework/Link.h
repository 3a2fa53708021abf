#pragma once
// Link texts of the help, information and splash windows: Tahoma 14, underlined, dark blue with the
// hand cursor, orange while pressed. The picture beside a link text acts as the link.
#include <QColor>
#include <QObject>

#include "framework/Controls.h"
#include "framework/Form.h"

class QPushButton;

extern const QColor kLinkColour;        // dark blue
extern const QColor kLinkPressedColour; // orange
void SetLinkColour(QWidget* link, const QColor& colour);
QColor LinkColour(const QWidget* link);
// A link text of that objectName.
TImage* MakeLink(const QString& name, const QString& text, QWidget* parent);

// A small window with a link (a text and a picture beside it) and a "Chiudi" button: the help,
// information and splash windows. Pressing the link turns it orange, releasing it dark blue again.
class TLinkWindow : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    virtual void lnkWebClick() = 0;

protected:
    // Wires the link text lnkWeb, its picture and btnChiudi to the handlers above.
    void WireLinkAndClose(TImage* picture);
    TImage* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;
};
