#pragma once
#include "app/RegisterWindow.h"

// The prescription register: shown by its year window; closing it returns to the main menu.
class TfrmPrescrizioni : public TRegisterWindow {
    Q_OBJECT
public:
    explicit TfrmPrescrizioni(QWidget* owner = nullptr);
};

extern TfrmPrescrizioni* frmPrescrizioni;
