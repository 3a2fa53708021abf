#pragma once
#include "framework/Form.h"

class TfrmStampaAnalisi : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaAnalisi(QWidget* owner = nullptr);
};

extern TfrmStampaAnalisi* frmStampaAnalisi;
