#pragma once
#include "app/Form.h"

// The prescription register: shown by its year window; closing it returns to the main menu.
class TfrmPrescrizioni : public TForm {
    Q_OBJECT
public:
    explicit TfrmPrescrizioni(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmPrescrizioni* frmPrescrizioni;
