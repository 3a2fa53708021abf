#pragma once
#include "framework/Form.h"

class TfrmDaOrdinare : public TForm {
    Q_OBJECT
public:
    explicit TfrmDaOrdinare(QWidget* owner = nullptr);
};

extern TfrmDaOrdinare* frmDaOrdinare;
