#pragma once
// Writes the estimate on screen to "Preventivo.pdf".
#include "documents/DocumentReport.h"

class TfrmCrea_PDF_Prev : public varnholt::documents::TDocumentReportWindow {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Prev(QWidget* owner = nullptr);
};

extern TfrmCrea_PDF_Prev* frmCrea_PDF_Prev;
