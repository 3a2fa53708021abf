#pragma once
#include "framework/RegisterWindow.h"

// The invoice window: shown by its year window; closing it returns to the main menu.
class TfrmFatture : public TRegisterWindow {
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget* owner = nullptr);
};

extern TfrmFatture* frmFatture;
