#pragma once
#include "app/Form.h"

class TfrmDatiVeicolo : public TForm {
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget* owner = nullptr);
};

extern TfrmDatiVeicolo* frmDatiVeicolo;
