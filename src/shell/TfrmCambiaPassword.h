#pragma once
#include "framework/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The password-change window; it returns to the login window however it is closed.
class TfrmCambiaPassword : public TForm {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* owner = nullptr);
    void cmdOKClick();

protected:
    void BuildContent() override;
    void FormShow() override;
    void FormClose() override;

private:
    void updateOK();
    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QLabel* lblMemory;
};

extern TfrmCambiaPassword* frmCambiaPassword;
