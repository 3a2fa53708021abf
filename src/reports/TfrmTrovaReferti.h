/*
 * Declares a list window that adds only a constructor to TListWindow.
 */
#pragma once
#include "framework/ListWindow.h"

class TfrmTrovaReferti : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaReferti(QWidget* owner = nullptr);
};

extern TfrmTrovaReferti* frmTrovaReferti;
