#pragma once
#include "app/Form.h"

// The medical-report register: shown by its year window; closing it returns to the main menu.
class TfrmReferti : public TForm {
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmReferti* frmReferti;
