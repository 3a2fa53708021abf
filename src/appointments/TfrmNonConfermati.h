#pragma once
// The services performed, the history (flag Effettuata "Sì").
#include "appointments/AppointmentLists.h"

class TfrmNonConfermati : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget* owner = nullptr);
};

extern TfrmNonConfermati* frmNonConfermati;
