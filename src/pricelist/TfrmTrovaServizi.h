#pragma once
#include "framework/Form.h"

class TfrmTrovaServizi : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget* owner = nullptr);
};

extern TfrmTrovaServizi* frmTrovaServizi;
