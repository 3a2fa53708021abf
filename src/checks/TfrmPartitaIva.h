#pragma once
#include "checks/CheckForm.h"

// VAT number check: 11 digits with their check digit; a valid number names its VAT office.
class TfrmPartitaIva : public TCheckForm {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner = nullptr);
    void btnControllaClick() override;
};

extern TfrmPartitaIva* frmPartitaIva;
