#pragma once
#include "app/Form.h"

class TfrmStampaServizi : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget* owner = nullptr);
};

extern TfrmStampaServizi* frmStampaServizi;
