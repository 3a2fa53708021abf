#pragma once
#include "framework/Form.h"

class TfrmRiepTrimestrale : public TForm {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
};

extern TfrmRiepTrimestrale* frmRiepTrimestrale;
