#pragma once
#include "patients/PatientCardPrint.h"

class TfrmAnteprimaDentale : public TSheetWindow {
    Q_OBJECT
public:
    explicit TfrmAnteprimaDentale(QWidget* owner = nullptr);
};

extern TfrmAnteprimaDentale* frmAnteprimaDentale;
