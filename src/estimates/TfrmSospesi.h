#pragma once
// The estimates of the open year subject to VAT ("IVA esente" not ticked), in file order.
#include "framework/ListWindow.h"

class TfrmSospesi : public TListWindow {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget* owner = nullptr);
};

extern TfrmSospesi* frmSospesi;
