#pragma once
// The invoice search: ten filters over the open year's invoices; a double click loads one into the invoice window.
#include "framework/ListWindow.h"

class TfrmTrovaFatture : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget* owner = nullptr);
};

extern TfrmTrovaFatture* frmTrovaFatture;
