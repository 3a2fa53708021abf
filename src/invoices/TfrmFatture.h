#pragma once
#include "app/Form.h"

// The invoice window: shown by its year window; closing it returns to the main menu.
class TfrmFatture : public TForm {
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmFatture* frmFatture;
