/*
 * Declares the clinical analyses print window, a TPrintSheetWindow with only a constructor.
 */
#pragma once
#include "patients/PatientCardPrint.h"

class TfrmStampaDentale : public TPrintSheetWindow {
    Q_OBJECT
public:
    explicit TfrmStampaDentale(QWidget* owner = nullptr);
};

extern TfrmStampaDentale* frmStampaDentale;
