/*
 * Declares the preview window for the analysis sheet and its global pointer.
 */
#pragma once
#include "patients/PatientCardPrint.h"

class TfrmAnteprimaDentale : public TPrintSheetWindow {
    Q_OBJECT
public:
    explicit TfrmAnteprimaDentale(QWidget* owner = nullptr);
};

extern TfrmAnteprimaDentale* frmAnteprimaDentale;
