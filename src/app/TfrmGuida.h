#pragma once
#include "app/Form.h"
#include "app/Link.h"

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

// Centres a window on the screen it is shown on.
void CentreOnScreen(QWidget* window);
