#pragma once
#include "framework/Form.h"

class TfrmStampaFat : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget* owner = nullptr);
};

extern TfrmStampaFat* frmStampaFat;
