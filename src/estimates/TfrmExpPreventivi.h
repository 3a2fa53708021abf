#pragma once
// The estimates of the open year in a grid and in "Preventivi.xls".
#include "framework/ExportWindow.h"

class TfrmExpPreventivi : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget* owner = nullptr);
};

extern TfrmExpPreventivi* frmExpPreventivi;
