#pragma once
#include "framework/Form.h"

class TfrmTrovaAnalisi : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaAnalisi(QWidget* owner = nullptr);
};

extern TfrmTrovaAnalisi* frmTrovaAnalisi;
