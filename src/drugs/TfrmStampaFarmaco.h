#pragma once
// The drug sheet of the card on screen, printed on one A4 page.
#include "framework/CardSheet.h"

TCardSheetDef StampaFarmacoDef();

class TfrmStampaFarmaco : public TCardSheetWindow {
    Q_OBJECT
public:
    explicit TfrmStampaFarmaco(QWidget* owner = nullptr);
};

extern TfrmStampaFarmaco* frmStampaFarmaco;
