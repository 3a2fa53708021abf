#pragma once
#include "framework/Form.h"

// The clinical-analysis card: a working window of the main menu; closing it returns to the menu.
class TfrmAnalisi : public TForm {
    Q_OBJECT
public:
    explicit TfrmAnalisi(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmAnalisi* frmAnalisi;
