#pragma once
#include "app/Form.h"

#include <QColor>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TImage;

// The help window: a topic title and its text, with a link to the user guide "Guida.pdf".
class TfrmGuida : public TForm {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void FormShow() override;

private:
    QLabel* imgLogo = nullptr;
    QLabel* lblTitolo = nullptr;
    QPlainTextEdit* txtGuida = nullptr;
    TImage* imgPDF = nullptr;
    TImage* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;
};

extern TfrmGuida* frmGuida;

// Link texts of the help, information and splash windows: dark blue, orange while pressed.
extern const QColor kLinkColour;
extern const QColor kLinkPressedColour;
void SetLinkColour(QWidget* link, const QColor& colour);
QColor LinkColour(const QWidget* link);
// A link text: Tahoma 14, underlined, dark blue, hand cursor.
TImage* MakeLink(const QString& name, const QString& text, QWidget* parent);
// Centres a window on the screen it is shown on.
void CentreOnScreen(QWidget* window);
