#pragma once
#include "framework/YearWindow.h"

// The invoice year window: the year window design with the values of its register.
class TfrmMenuFatture : public TYearWindow {
    Q_OBJECT
public:
    explicit TfrmMenuFatture(QWidget* owner = nullptr);
};

extern TfrmMenuFatture* frmMenuFatture;
