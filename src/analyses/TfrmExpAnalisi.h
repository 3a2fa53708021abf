#pragma once
// The clinical-analysis archive in a grid and its export to "Analisi_Cliniche.xls".
#include "framework/ExportWindow.h"

// The export's member table, also used without the window.
TExportDef AnalisiExportDef();

class TfrmExpAnalisi : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpAnalisi(QWidget* owner = nullptr);
};

extern TfrmExpAnalisi* frmExpAnalisi;
