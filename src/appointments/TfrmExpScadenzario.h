#pragma once
#include "app/Form.h"

class TfrmExpScadenzario : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* owner = nullptr);
};

extern TfrmExpScadenzario* frmExpScadenzario;
