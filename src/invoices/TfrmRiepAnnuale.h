#pragma once
// The invoices of the whole year the invoice window has open, with their sums.
#include "invoices/SummaryWindow.h"

class TfrmRiepAnnuale : public varnholt::invoices::TSummaryWindow {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiepAnnuale(QWidget* owner = nullptr);
};

extern TfrmRiepAnnuale* frmRiepAnnuale;
