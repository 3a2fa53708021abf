#pragma once
#include "checks/CheckForm.h"

// Payment card check (Luhn); a valid number of a known type names the type.
class TfrmCarta : public TCheckForm {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner = nullptr);
    void btnControllaClick() override;
};

extern TfrmCarta* frmCarta;
