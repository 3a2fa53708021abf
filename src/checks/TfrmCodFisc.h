#pragma once
#include "checks/CheckForm.h"

// Tax code check: 16 characters, the 16th being the check character of the first 15.
class TfrmCodFisc : public TCheckForm {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner = nullptr);
    void btnControllaClick() override;
};

extern TfrmCodFisc* frmCodFisc;
