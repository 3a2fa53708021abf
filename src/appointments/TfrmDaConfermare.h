#pragma once
// The appointments awaiting confirmation (flag DaConfermare "Sì").
#include "appointments/AppointmentLists.h"

class TfrmDaConfermare : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* owner = nullptr);
};

extern TfrmDaConfermare* frmDaConfermare;
