#pragma once
// The drug archive in a grid and its export to "Archivio_Farmaci.xls".
#include "framework/ExportWindow.h"

// The export's member table, also used without the window.
TExportDef FarmaciExportDef();

class TfrmExpFarmaci : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFarmaci(QWidget* owner = nullptr);
};

extern TfrmExpFarmaci* frmExpFarmaci;
