#pragma once
// Prints the estimate on screen.
#include "documents/DocumentReport.h"

class TfrmStampaPrev : public varnholt::documents::TDocumentReportWindow {
    Q_OBJECT
public:
    explicit TfrmStampaPrev(QWidget* owner = nullptr);
};

extern TfrmStampaPrev* frmStampaPrev;
