#pragma once
#include "framework/Form.h"

class TfrmTrovaFarmaci : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaFarmaci(QWidget* owner = nullptr);
};

extern TfrmTrovaFarmaci* frmTrovaFarmaci;
