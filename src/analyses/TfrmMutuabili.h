#pragma once
// The list of the analyses marked "Mutuabile" (covered by the national health service): the
// lookup's lines, sorted; a double click loads the analysis into the analysis card.
#include "framework/ListWindow.h"

TListDef MutuabiliListDef();

class TfrmMutuabili : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmMutuabili(QWidget* owner = nullptr);
};

extern TfrmMutuabili* frmMutuabili;
