#pragma once
#include "framework/Form.h"

class TfrmRiepMensile : public TForm {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget* owner = nullptr);
};

extern TfrmRiepMensile* frmRiepMensile;
