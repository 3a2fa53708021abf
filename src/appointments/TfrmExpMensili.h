#pragma once
#include "app/Form.h"

class TfrmExpMensili : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget* owner = nullptr);
};

extern TfrmExpMensili* frmExpMensili;
