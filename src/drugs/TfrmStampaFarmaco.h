#pragma once
#include "framework/Form.h"

class TfrmStampaFarmaco : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaFarmaco(QWidget* owner = nullptr);
};

extern TfrmStampaFarmaco* frmStampaFarmaco;
