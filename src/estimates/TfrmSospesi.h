#pragma once
#include "framework/Form.h"

class TfrmSospesi : public TForm {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget* owner = nullptr);
};

extern TfrmSospesi* frmSospesi;
