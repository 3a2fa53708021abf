#pragma once
#include "framework/YearWindow.h"

// The medical-report year window: the year window design with the values of its register.
class TfrmMenuReferti : public TYearWindow {
    Q_OBJECT
public:
    explicit TfrmMenuReferti(QWidget* owner = nullptr);
};

extern TfrmMenuReferti* frmMenuReferti;
