#pragma once
#include "framework/Form.h"

// The supplier card: a working window of the main menu; closing it returns to the menu.
class TfrmFornitori : public TForm {
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmFornitori* frmFornitori;
