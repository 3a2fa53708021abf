#pragma once
#include "framework/Form.h"

class TfrmRicontattaFor : public TForm {
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget* owner = nullptr);
};

extern TfrmRicontattaFor* frmRicontattaFor;
