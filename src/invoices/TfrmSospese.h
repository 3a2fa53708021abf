#pragma once
#include "framework/Form.h"

class TfrmSospese : public TForm {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget* owner = nullptr);
};

extern TfrmSospese* frmSospese;
