#pragma once
#include "app/Form.h"

class TfrmExpAnalisi : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpAnalisi(QWidget* owner = nullptr);
};

extern TfrmExpAnalisi* frmExpAnalisi;
