#pragma once
// The services still to perform, overdue or not (flag Effettuata "No").
#include "appointments/AppointmentLists.h"

class TfrmConfermati : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* owner = nullptr);
};

extern TfrmConfermati* frmConfermati;
