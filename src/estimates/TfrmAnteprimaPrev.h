#pragma once
#include "framework/Form.h"

class TfrmAnteprimaPrev : public TForm {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
};

extern TfrmAnteprimaPrev* frmAnteprimaPrev;
