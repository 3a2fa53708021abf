#pragma once
#include "app/Form.h"

class TfrmTrovaServizi : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget* owner = nullptr);
};

extern TfrmTrovaServizi* frmTrovaServizi;
