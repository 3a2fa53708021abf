#pragma once
#include "app/Form.h"

class TfrmAnteprimaPresc : public TForm {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPresc(QWidget* owner = nullptr);
};

extern TfrmAnteprimaPresc* frmAnteprimaPresc;
