#pragma once
#include "app/Form.h"

// The estimate window: shown by its year window; closing it returns to the main menu.
class TfrmPreventivi : public TForm {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmPreventivi* frmPreventivi;
