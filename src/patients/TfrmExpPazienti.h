#pragma once
// The patient archive in a grid and its export to "Pazienti.xls".
#include "framework/ExportWindow.h"

// The export's member table, also used without the window.
TExportDef PazientiExportDef();

class TfrmExpPazienti : public TExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpPazienti(QWidget* owner = nullptr);
};

extern TfrmExpPazienti* frmExpPazienti;
