#pragma once
#include "framework/Form.h"

class TfrmCrea_PDF_Prev : public TForm {
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Prev(QWidget* owner = nullptr);
};

extern TfrmCrea_PDF_Prev* frmCrea_PDF_Prev;
