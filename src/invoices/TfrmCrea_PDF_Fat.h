#pragma once
// Writes the invoice on screen to "Fattura.pdf".
#include "documents/DocumentReport.h"

class TfrmCrea_PDF_Fat : public varnholt::documents::TDocumentReportWindow {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fat(QWidget* owner = nullptr);
};

extern TfrmCrea_PDF_Fat* frmCrea_PDF_Fat;
