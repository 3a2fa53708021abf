#pragma once
#include "framework/Form.h"

class TfrmExpServizi : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget* owner = nullptr);
};

extern TfrmExpServizi* frmExpServizi;
