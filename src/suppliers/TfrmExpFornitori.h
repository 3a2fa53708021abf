#pragma once
// The supplier export: the whole supplier archive in a grid, written to "Fornitori.xls".
#include "framework/ExportWindow.h"

TExportDef FornitoriExportDef();

class TfrmExpFornitori : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFornitori(QWidget* owner = nullptr);
};

extern TfrmExpFornitori* frmExpFornitori;
