/*
 * Declares the therapy history print window, a TPrintSheetWindow with only a constructor.
 */
#pragma once
#include "patients/PatientCardPrint.h"

class TfrmStampaTerapia : public TPrintSheetWindow {
    Q_OBJECT
public:
    explicit TfrmStampaTerapia(QWidget* owner = nullptr);
};

extern TfrmStampaTerapia* frmStampaTerapia;
