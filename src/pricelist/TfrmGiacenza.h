#pragma once
#include "app/Form.h"

class TfrmGiacenza : public TForm {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* owner = nullptr);
};

extern TfrmGiacenza* frmGiacenza;
