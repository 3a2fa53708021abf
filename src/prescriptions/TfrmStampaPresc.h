#pragma once
#include "prescriptions/PrescriptionPrint.h"

// Prints the prescription on screen.
class TfrmStampaPresc : public TPrintSheetWindow {
    Q_OBJECT
public:
    explicit TfrmStampaPresc(QWidget* owner = nullptr);
};

extern TfrmStampaPresc* frmStampaPresc;
