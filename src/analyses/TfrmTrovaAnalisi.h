#pragma once
#include "app/Form.h"

class TfrmTrovaAnalisi : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaAnalisi(QWidget* owner = nullptr);
};

extern TfrmTrovaAnalisi* frmTrovaAnalisi;
