#pragma once
#include "app/Form.h"

class TfrmStampaPrev : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaPrev(QWidget* owner = nullptr);
};

extern TfrmStampaPrev* frmStampaPrev;
