#pragma once
#include "framework/Form.h"

class TfrmTrovaFornitori : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget* owner = nullptr);
};

extern TfrmTrovaFornitori* frmTrovaFornitori;
