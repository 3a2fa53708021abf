#pragma once
#include "app/Form.h"

class TfrmDaConfermare : public TForm {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* owner = nullptr);
};

extern TfrmDaConfermare* frmDaConfermare;
