#pragma once
#include "framework/Form.h"

class TfrmTrovaFatture : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget* owner = nullptr);
};

extern TfrmTrovaFatture* frmTrovaFatture;
