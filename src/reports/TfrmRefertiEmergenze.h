#pragma once
#include "app/ListWindow.h"

class TfrmRefertiEmergenze : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmRefertiEmergenze(QWidget* owner = nullptr);
};

extern TfrmRefertiEmergenze* frmRefertiEmergenze;
