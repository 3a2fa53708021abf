#pragma once
#include "framework/Form.h"

class TfrmStampaPrev : public TForm {
    Q_OBJECT
public:
    explicit TfrmStampaPrev(QWidget* owner = nullptr);
};

extern TfrmStampaPrev* frmStampaPrev;
