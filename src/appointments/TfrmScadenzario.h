#pragma once
#include "app/Form.h"

// The appointment book: a working window of the main menu; closing it returns to the menu.
class TfrmScadenzario : public TForm {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmScadenzario* frmScadenzario;
