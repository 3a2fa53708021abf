#pragma once
// The appointments of the day picked in the appointment window's calendar, in time order.
#include "appointments/AppointmentGrids.h"

class TfrmExpGiornaliere : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget* owner = nullptr);

protected:
    void FormShow() override;
};

extern TfrmExpGiornaliere* frmExpGiornaliere;
