#pragma once
#include "app/Form.h"

class QLabel;
class QLineEdit;

// The estimate year window: proposes the current year; on closing it goes where its memory label says
// ("avvio": back to the main menu).
class TfrmMenuPreventivi : public TForm {
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget* owner = nullptr);

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QLineEdit* m_anno = nullptr;
    QLabel* m_memory = nullptr;
};

extern TfrmMenuPreventivi* frmMenuPreventivi;
