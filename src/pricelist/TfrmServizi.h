#pragma once
#include "framework/Form.h"

// The price-list card: a working window of the main menu; closing it returns to the menu.
class TfrmServizi : public TForm {
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmServizi* frmServizi;
