#pragma once
#include "framework/Form.h"

class TfrmExpFornitori : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpFornitori(QWidget* owner = nullptr);
};

extern TfrmExpFornitori* frmExpFornitori;
