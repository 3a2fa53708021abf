#pragma once
#include "framework/Form.h"
#include "framework/Link.h"

// The information window of the main menu: a link that writes an information request to the maker.
class TfrmInfo : public TLinkWindow {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);

    void lnkWebClick() override;

protected:
    void FormShow() override;
};

extern TfrmInfo* frmInfo;
