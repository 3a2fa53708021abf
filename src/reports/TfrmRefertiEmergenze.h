/*
 * Declares a list window that adds only a constructor to TListWindow.
 */
#pragma once
#include "framework/ListWindow.h"

class TfrmRefertiEmergenze : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmRefertiEmergenze(QWidget* owner = nullptr);
};

extern TfrmRefertiEmergenze* frmRefertiEmergenze;
