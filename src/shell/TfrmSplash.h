#pragma once
#include "framework/Form.h"
#include "framework/Link.h"

class QLabel;
class QPushButton;
class TImage;

// The splash window of the main menu: the maker's picture and a link to the maker's web site.
class TfrmSplash : public TLinkWindow {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    void lnkWebClick() override;

protected:
    void FormShow() override;

private:
    QLabel* imgLogo = nullptr;
    TImage* imgWeb = nullptr;
};

extern TfrmSplash* frmSplash;
