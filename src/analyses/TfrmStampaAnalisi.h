#pragma once
// The analysis sheet of the card on screen, printed on one A4 page with the "Mutuabile" flag.
#include "framework/CardSheet.h"

TCardSheetDef StampaAnalisiDef();

class TfrmStampaAnalisi : public TCardSheetWindow {
    Q_OBJECT
public:
    explicit TfrmStampaAnalisi(QWidget* owner = nullptr);
};

extern TfrmStampaAnalisi* frmStampaAnalisi;
