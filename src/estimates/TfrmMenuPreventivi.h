#pragma once
#include "framework/YearWindow.h"

// The estimate year window: the year window design with the values of its register.
class TfrmMenuPreventivi : public TYearWindow {
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget* owner = nullptr);
};

extern TfrmMenuPreventivi* frmMenuPreventivi;
