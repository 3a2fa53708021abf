#pragma once
#include "framework/RegisterWindow.h"

// The medical-report register: shown by its year window; closing it returns to the main menu.
class TfrmReferti : public TRegisterWindow {
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget* owner = nullptr);
};

extern TfrmReferti* frmReferti;
