#pragma once
// The clinical-analysis card: a working window of the main menu over "Analisi.qrv"; closing it
// returns to the menu.
#include "framework/ArchiveCard.h"

TArchiveCardDef AnalisiCardDef();

class TfrmAnalisi : public TArchiveCard {
    Q_OBJECT
public:
    explicit TfrmAnalisi(QWidget* owner = nullptr);
};

extern TfrmAnalisi* frmAnalisi;
