#pragma once
#include "framework/Form.h"

class TfrmExpFarmaci : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpFarmaci(QWidget* owner = nullptr);
};

extern TfrmExpFarmaci* frmExpFarmaci;
