/*
 * Declares the numbering-start dialog and its global pointer.
 */
#pragma once
#include "app/Form.h"

class TfrmNumerazione : public TForm {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* owner = nullptr);
};

extern TfrmNumerazione* frmNumerazione;
