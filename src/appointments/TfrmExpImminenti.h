#pragma once
#include "app/Form.h"

class TfrmExpImminenti : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget* owner = nullptr);
};

extern TfrmExpImminenti* frmExpImminenti;
