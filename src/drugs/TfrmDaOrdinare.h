#pragma once
#include "app/Form.h"

class TfrmDaOrdinare : public TForm {
    Q_OBJECT
public:
    explicit TfrmDaOrdinare(QWidget* owner = nullptr);
};

extern TfrmDaOrdinare* frmDaOrdinare;
