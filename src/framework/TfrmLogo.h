#pragma once
#include "framework/Form.h"

#include <QImage>

class QLabel;
class QPushButton;
class QToolButton;
class TImage;

// The practice logo dialog: shows "Logo.bmp", lets the user pick a JPEG or bitmap picture, clear
// the logo or go back to the built-in picture, and writes the picture shown as "Logo.bmp".
class TfrmLogo : public TForm {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* owner = nullptr);

    // The picture being edited, at its own size.
    const QImage& Picture();

    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void BuildContent() override;
    void FormShow() override;

private:
    void setPicture(const QImage& picture);

    QImage m_picture;
    QLabel* imgLogo;
    QLabel* imgTemp;
    QLabel* imgBianco;
    QPushButton* btnSfoglia;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QToolButton* btnCancLogo;
    TImage* imgEuro;
};

extern TfrmLogo* frmLogo;
