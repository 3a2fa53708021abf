#pragma once
#include "app/Form.h"

class TfrmRefertiEmergenze : public TForm {
    Q_OBJECT
public:
    explicit TfrmRefertiEmergenze(QWidget* owner = nullptr);
};

extern TfrmRefertiEmergenze* frmRefertiEmergenze;
