#pragma once
#include "framework/Form.h"

class TfrmSottoscorta : public TForm {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* owner = nullptr);
};

extern TfrmSottoscorta* frmSottoscorta;
