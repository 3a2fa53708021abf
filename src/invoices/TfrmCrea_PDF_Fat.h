#pragma once
#include "framework/Form.h"

class TfrmCrea_PDF_Fat : public TForm {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fat(QWidget* owner = nullptr);
};

extern TfrmCrea_PDF_Fat* frmCrea_PDF_Fat;
