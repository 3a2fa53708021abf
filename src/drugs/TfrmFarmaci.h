#pragma once
// The drug card: a working window of the main menu over "Farmaci.qrv"; closing it returns to the menu.
#include "framework/ArchiveCard.h"

TArchiveCardDef FarmaciCardDef();

class TfrmFarmaci : public TArchiveCard {
    Q_OBJECT
public:
    explicit TfrmFarmaci(QWidget* owner = nullptr);
};

extern TfrmFarmaci* frmFarmaci;
