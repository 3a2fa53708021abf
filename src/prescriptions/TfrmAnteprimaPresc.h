#pragma once
#include "prescriptions/PrescriptionPrint.h"

// Shows the prescription on screen in the report preview.
class TfrmAnteprimaPresc : public TPrintSheetWindow {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPresc(QWidget* owner = nullptr);
};

extern TfrmAnteprimaPresc* frmAnteprimaPresc;
