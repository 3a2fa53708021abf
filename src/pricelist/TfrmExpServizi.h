#pragma once
// The price-list export: the whole price list in a grid, written to "Magazzino.xls".
#include "framework/ExportWindow.h"

TExportDef ServiziExportDef();

class TfrmExpServizi : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget* owner = nullptr);
};

extern TfrmExpServizi* frmExpServizi;
