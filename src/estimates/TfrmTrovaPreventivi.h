#pragma once
// The estimate search: ten filters over the open year's estimates; a double click loads one into the estimate window.
#include "framework/ListWindow.h"

class TfrmTrovaPreventivi : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget* owner = nullptr);
};

extern TfrmTrovaPreventivi* frmTrovaPreventivi;
