/*
 * Declares TfrmDatiVeicolo and the global pointer, which the .cpp starts at null.
 */
#pragma once
#include "framework/Form.h"

class TfrmDatiVeicolo : public TForm {
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget* owner = nullptr);
};

extern TfrmDatiVeicolo* frmDatiVeicolo;
