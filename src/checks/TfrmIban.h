#pragma once
#include "checks/CheckForm.h"

// IBAN check of the Italian length (27 characters) by the MOD 97-10 remainder.
class TfrmIban : public TCheckForm {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner = nullptr);
    void btnControllaClick() override;
};

extern TfrmIban* frmIban;
