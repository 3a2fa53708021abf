#pragma once
// Shows the print preview of the invoice on screen.
#include "documents/DocumentReport.h"

class TfrmAnteprimaFat : public varnholt::documents::TDocumentReportWindow {
    Q_OBJECT
public:
    explicit TfrmAnteprimaFat(QWidget* owner = nullptr);
};

extern TfrmAnteprimaFat* frmAnteprimaFat;
