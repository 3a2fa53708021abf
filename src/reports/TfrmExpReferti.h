#pragma once
#include "framework/Form.h"

class TfrmExpReferti : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget* owner = nullptr);
};

extern TfrmExpReferti* frmExpReferti;
