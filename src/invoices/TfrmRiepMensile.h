#pragma once
// The invoices of one month of the year the invoice window writes into lblAnno.
#include "invoices/SummaryWindow.h"

class TfrmRiepMensile : public varnholt::invoices::TSummaryWindow {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiepMensile(QWidget* owner = nullptr);
};

extern TfrmRiepMensile* frmRiepMensile;
