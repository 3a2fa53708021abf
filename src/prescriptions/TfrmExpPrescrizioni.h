#pragma once
// The prescriptions of the open year in a grid and their export to "Archivio_Prescrizioni.xls".
#include "framework/ExportWindow.h"

// The export's member table, also used without the window.
TExportDef PrescrizioniExportDef();

class TfrmExpPrescrizioni : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpPrescrizioni(QWidget* owner = nullptr);
};

extern TfrmExpPrescrizioni* frmExpPrescrizioni;
