#pragma once
#include "framework/Form.h"

class TfrmRiepAnnuale : public TForm {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget* owner = nullptr);
};

extern TfrmRiepAnnuale* frmRiepAnnuale;
