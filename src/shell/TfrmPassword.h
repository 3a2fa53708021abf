#pragma once
#include "framework/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the first window and the application's main window.
class TfrmPassword : public TForm {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* owner = nullptr);

    void txtPasswordChange();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    // Empties the password field and puts the focus into it (the password-change window returns here).
    void ResetPassword();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QLineEdit* txtPassword;
    QWidget* effPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblMemory;
    QLabel* lblPasswordIniziale;
};

extern TfrmPassword* frmPassword;
