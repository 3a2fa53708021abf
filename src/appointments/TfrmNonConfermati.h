#pragma once
#include "app/Form.h"

class TfrmNonConfermati : public TForm {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget* owner = nullptr);
};

extern TfrmNonConfermati* frmNonConfermati;
