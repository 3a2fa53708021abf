#pragma once
#include "framework/Form.h"

class TfrmAnteprimaFat : public TForm {
    Q_OBJECT
public:
    explicit TfrmAnteprimaFat(QWidget* owner = nullptr);
};

extern TfrmAnteprimaFat* frmAnteprimaFat;
