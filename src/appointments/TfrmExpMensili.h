#pragma once
// The appointments of the month picked in the appointment window's calendar, in date and time order.
#include "appointments/AppointmentGrids.h"

class TfrmExpMensili : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget* owner = nullptr);

protected:
    void FormShow() override;
};

extern TfrmExpMensili* frmExpMensili;
