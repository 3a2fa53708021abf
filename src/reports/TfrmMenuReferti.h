#pragma once
#include "app/Form.h"

class QLabel;
class QLineEdit;

// The medical-report year window: proposes the current year; on closing it goes where its memory label says
// ("avvio": back to the main menu).
class TfrmMenuReferti : public TForm {
    Q_OBJECT
public:
    explicit TfrmMenuReferti(QWidget* owner = nullptr);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QLineEdit* m_anno = nullptr;
    QLabel* m_memory = nullptr;
};

extern TfrmMenuReferti* frmMenuReferti;
