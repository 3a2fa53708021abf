#pragma once
#include "framework/Form.h"
#include "framework/Link.h"

// The splash window of the main menu: the maker's picture and a link to the maker's web site.
class TfrmSplash : public TLinkWindow {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    void lnkWebClick() override;

protected:
    void FormShow() override;
};

extern TfrmSplash* frmSplash;
