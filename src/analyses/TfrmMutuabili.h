#pragma once
#include "framework/Form.h"

class TfrmMutuabili : public TForm {
    Q_OBJECT
public:
    explicit TfrmMutuabili(QWidget* owner = nullptr);
};

extern TfrmMutuabili* frmMutuabili;
