#pragma once
// Prints the invoice on screen.
#include "documents/DocumentReport.h"

class TfrmStampaFat : public varnholt::documents::TDocumentReportWindow {
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget* owner = nullptr);
};

extern TfrmStampaFat* frmStampaFat;
