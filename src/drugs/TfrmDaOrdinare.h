#pragma once
// The list of the drugs marked "Da ordinare": the lookup's lines, sorted; a double click loads the
// drug into the drug card.
#include "framework/ListWindow.h"

TListDef DaOrdinareListDef();

class TfrmDaOrdinare : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmDaOrdinare(QWidget* owner = nullptr);
};

extern TfrmDaOrdinare* frmDaOrdinare;
