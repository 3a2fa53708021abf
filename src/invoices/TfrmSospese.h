#pragma once
// The invoices of the open year subject to VAT ("IVA esente" not ticked), in file order.
#include "framework/ListWindow.h"

class TfrmSospese : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget* owner = nullptr);
};

extern TfrmSospese* frmSospese;
