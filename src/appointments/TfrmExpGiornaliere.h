#pragma once
#include "app/Form.h"

class TfrmExpGiornaliere : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget* owner = nullptr);
};

extern TfrmExpGiornaliere* frmExpGiornaliere;
