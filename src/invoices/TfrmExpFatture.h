#pragma once
#include "framework/Form.h"

class TfrmExpFatture : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget* owner = nullptr);
};

extern TfrmExpFatture* frmExpFatture;
