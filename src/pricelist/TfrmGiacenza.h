#pragma once
#include "framework/Form.h"

class TfrmGiacenza : public TForm {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* owner = nullptr);
};

extern TfrmGiacenza* frmGiacenza;
