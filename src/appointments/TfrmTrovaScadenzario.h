#pragma once
// The search of the year last opened, with ten filters; a pick loads the card only for the tag "Scadenzario".
#include "appointments/AppointmentLists.h"

class TfrmTrovaScadenzario : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);
};

extern TfrmTrovaScadenzario* frmTrovaScadenzario;
