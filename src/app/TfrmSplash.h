#pragma once
#include "app/Form.h"

class QLabel;
class QPushButton;
class TImage;

// The splash window of the main menu: the maker's picture and a link to the maker's web site.
class TfrmSplash : public TForm {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void FormShow() override;

private:
    QLabel* imgLogo = nullptr;
    TImage* imgWeb = nullptr;
    TImage* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;
};

extern TfrmSplash* frmSplash;
