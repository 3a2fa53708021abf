#pragma once
#include "framework/Form.h"

class TfrmExpAnalisi : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpAnalisi(QWidget* owner = nullptr);
};

extern TfrmExpAnalisi* frmExpAnalisi;
