#pragma once
#include "framework/Form.h"

class TfrmStampaServizi : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget* owner = nullptr);
};

extern TfrmStampaServizi* frmStampaServizi;
