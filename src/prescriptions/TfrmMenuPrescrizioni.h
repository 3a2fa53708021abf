#pragma once
#include "framework/YearWindow.h"

// The prescription year window: the year window design with the values of its register.
class TfrmMenuPrescrizioni : public TYearWindow {
    Q_OBJECT
public:
    explicit TfrmMenuPrescrizioni(QWidget* owner = nullptr);
};

extern TfrmMenuPrescrizioni* frmMenuPrescrizioni;
