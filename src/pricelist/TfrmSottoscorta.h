#pragma once
// The items to reorder: every price-list item whose stock is at or below its threshold; a double
// click loads the item into the price-list card. An item whose stock or threshold is not a number
// is left out and the list goes on.
#include "framework/ListWindow.h"

TListDef SottoscortaDef();

class TfrmSottoscorta : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* owner = nullptr);
};

extern TfrmSottoscorta* frmSottoscorta;
