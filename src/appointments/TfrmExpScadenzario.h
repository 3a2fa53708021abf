#pragma once
// Every appointment of the year last opened, in file order.
#include "appointments/AppointmentGrids.h"

class TfrmExpScadenzario : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* owner = nullptr);
};

extern TfrmExpScadenzario* frmExpScadenzario;
