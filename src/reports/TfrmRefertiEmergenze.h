#pragma once
#include "framework/Form.h"

class TfrmRefertiEmergenze : public TForm {
    Q_OBJECT
public:
    explicit TfrmRefertiEmergenze(QWidget* owner = nullptr);
};

extern TfrmRefertiEmergenze* frmRefertiEmergenze;
