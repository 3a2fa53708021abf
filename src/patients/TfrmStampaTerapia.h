#pragma once
#include "patients/PatientCardPrint.h"

class TfrmStampaTerapia : public TSheetWindow {
    Q_OBJECT
public:
    explicit TfrmStampaTerapia(QWidget* owner = nullptr);
};

extern TfrmStampaTerapia* frmStampaTerapia;
