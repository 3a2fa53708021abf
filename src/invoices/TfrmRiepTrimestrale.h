#pragma once
// The invoices of one quarter of the year the invoice window writes into lblAnno.
#include "invoices/SummaryWindow.h"

class TfrmRiepTrimestrale : public varnholt::invoices::TSummaryWindow {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
};

extern TfrmRiepTrimestrale* frmRiepTrimestrale;
