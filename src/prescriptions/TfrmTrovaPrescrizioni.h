#pragma once
#include "app/Form.h"

class TfrmTrovaPrescrizioni : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaPrescrizioni(QWidget* owner = nullptr);
};

extern TfrmTrovaPrescrizioni* frmTrovaPrescrizioni;
