#pragma once
#include "app/Form.h"

class TfrmExpReferti : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget* owner = nullptr);
};

extern TfrmExpReferti* frmExpReferti;
