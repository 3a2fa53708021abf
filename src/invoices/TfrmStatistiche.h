#pragma once
#include "framework/Form.h"

// The revenue charts, reached from the invoice year window; closing them returns to the main menu.
class TfrmStatistiche : public TForm {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget* owner = nullptr);

protected:
    void FormClose() override;
};

extern TfrmStatistiche* frmStatistiche;
