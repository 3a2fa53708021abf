#pragma once
#include "app/Form.h"

class QLabel;
class QPushButton;
class TImage;

// The information window of the main menu: a link that writes an information request to the maker.
class TfrmInfo : public TForm {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);

    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void FormShow() override;

private:
    QLabel* imgLogo = nullptr;
    TImage* imgEmail = nullptr;
    TImage* lnkWeb = nullptr;
    QPushButton* btnChiudi = nullptr;
};

extern TfrmInfo* frmInfo;
