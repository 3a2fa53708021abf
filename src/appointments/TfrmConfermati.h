#pragma once
#include "app/Form.h"

class TfrmConfermati : public TForm {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* owner = nullptr);
};

extern TfrmConfermati* frmConfermati;
