#pragma once
#include "framework/RegisterWindow.h"

// The estimate window: shown by its year window; closing it returns to the main menu.
class TfrmPreventivi : public TRegisterWindow {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget* owner = nullptr);
};

extern TfrmPreventivi* frmPreventivi;
