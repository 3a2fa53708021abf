#pragma once
#include "framework/Form.h"

// The drug card: a working window of the main menu; closing it returns to the menu.
class TfrmFarmaci : public TForm {
    Q_OBJECT
public:
    explicit TfrmFarmaci(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmFarmaci* frmFarmaci;
