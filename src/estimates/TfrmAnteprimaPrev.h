#pragma once
// Shows the print preview of the estimate on screen.
#include "documents/DocumentReport.h"

class TfrmAnteprimaPrev : public varnholt::documents::TDocumentReportWindow {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget* owner = nullptr);
};

extern TfrmAnteprimaPrev* frmAnteprimaPrev;
