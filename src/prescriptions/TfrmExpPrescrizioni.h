#pragma once
#include "app/Form.h"

class TfrmExpPrescrizioni : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpPrescrizioni(QWidget* owner = nullptr);
};

extern TfrmExpPrescrizioni* frmExpPrescrizioni;
