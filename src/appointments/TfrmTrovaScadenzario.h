#pragma once
#include "app/Form.h"

class TfrmTrovaScadenzario : public TForm {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);
};

extern TfrmTrovaScadenzario* frmTrovaScadenzario;
