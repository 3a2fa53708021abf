#pragma once
// Exports the services table of the patient card on screen to "Prestazioni.xls".
#include "framework/Form.h"

class QPushButton;

class TfrmExpPrestazioni : public TForm {
    Q_OBJECT
public:
    explicit TfrmExpPrestazioni(QWidget* owner = nullptr);

    void btnStampaClick();
    void btnAnnullaClick() { close(); }

    QPushButton* btnStampa = nullptr;
    QPushButton* btnAnnulla = nullptr;
};

extern TfrmExpPrestazioni* frmExpPrestazioni;
