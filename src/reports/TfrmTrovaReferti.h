#pragma once
#include "app/ListWindow.h"

class TfrmTrovaReferti : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaReferti(QWidget* owner = nullptr);
};

extern TfrmTrovaReferti* frmTrovaReferti;
