#pragma once
// The appointments of the current year imminent today, in date and time order.
#include "appointments/AppointmentGrids.h"

class TfrmExpImminenti : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget* owner = nullptr);

protected:
    void FormShow() override;
};

extern TfrmExpImminenti* frmExpImminenti;
