#pragma once
#include "framework/Form.h"

class TfrmTrovaPreventivi : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget* owner = nullptr);
};

extern TfrmTrovaPreventivi* frmTrovaPreventivi;
