#pragma once
#include "framework/Form.h"

class TfrmTrovaReferti : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaReferti(QWidget* owner = nullptr);
};

extern TfrmTrovaReferti* frmTrovaReferti;
