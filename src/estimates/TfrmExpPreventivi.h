#pragma once
#include "framework/Form.h"

class TfrmExpPreventivi : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget* owner = nullptr);
};

extern TfrmExpPreventivi* frmExpPreventivi;
