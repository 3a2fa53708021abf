#pragma once
#include "framework/Form.h"

class TfrmImportaPreventivi : public TForm {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget* owner = nullptr);
};

extern TfrmImportaPreventivi* frmImportaPreventivi;
