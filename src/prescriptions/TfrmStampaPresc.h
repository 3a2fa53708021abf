#pragma once
#include "app/Form.h"

class TfrmStampaPresc : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaPresc(QWidget* owner = nullptr);
};

extern TfrmStampaPresc* frmStampaPresc;
