#pragma once
// The invoices of the open year in a grid and in "Fatture.xls".
#include "framework/ExportWindow.h"

class TfrmExpFatture : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget* owner = nullptr);
};

extern TfrmExpFatture* frmExpFatture;
