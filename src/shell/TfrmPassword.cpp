/*
 * Implements the login window, the first window shown: a masked password field, OK, exit and
 * change-password buttons, and a crimson note naming the initial password. OK, or Enter on a
 * non-blank field, checks the typed text against the password store. A match opens the main menu
 * and hides this window, a mismatch warns and empties the field, and an unreadable store advises
 * reinstalling. The change-password button hands over to frmCambiaPassword, which comes back
 * through ResetPassword. Closing this window quits the application.
 */
#include "shell/TfrmPassword.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "shell/Installation.h"
#include "shell/PasswordStore.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "platform/Dialogs.h"
#include "text/Text.h"
#include "framework/Theme.h"

using namespace varnholt;

TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* owner) : TForm(QStringLiteral("TfrmPassword"), owner)
{
    setWindowTitle(QStringLiteral(" Varnholt 3.0 - Autenticazione"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 18);
    lay->addWidget(new QLabel(QStringLiteral("E' possibile proteggere l'accesso al programma"), this));
    lay->addWidget(new QLabel(QStringLiteral("con una password di propria scelta."), this));
    // A copy of the window palette with crimson text, shared by the two notes about the first
    // access.
    QPalette crimson = palette();
    crimson.setColor(QPalette::WindowText, theme::Crimson);
    auto* n1 = new QLabel(QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), this);
    n1->setPalette(crimson);
    lay->addWidget(n1);
    lblPasswordIniziale = new QLabel(this);
    lblPasswordIniziale->setObjectName(QStringLiteral("lblPasswordIniziale"));
    lblPasswordIniziale->setPalette(crimson);
    lay->addWidget(lblPasswordIniziale);
    lay->addSpacing(8);
    lay->addWidget(new QLabel(QStringLiteral("Immettere la password e premere OK."), this));

    auto* box = new QWidget(this);
    auto* bl = new QVBoxLayout(box);
    bl->setContentsMargins(4, 4, 4, 4);
    txtPassword = new QLineEdit(box);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    bl->addWidget(txtPassword);
    lay->addWidget(box);
    // The highlight widget is made for the field here and handed to SetupField below.
    effPassword = MakeHighlight(txtPassword, QStringLiteral("effPassword"));

    auto* buttons = new QHBoxLayout();
    btnCambiaPassword = new QPushButton(QStringLiteral("Cambia Password"), this);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Disabled until the field holds non-blank text; txtPasswordChange keeps it in step with each
    // edit.
    cmdOK->setEnabled(false);
    cmdOK->setAutoDefault(false);
    cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    // With no button auto-default, Enter in the field reaches the enterAction below rather than
    // pressing a button.
    for (QPushButton* b : {btnCambiaPassword, cmdOK, cmdEsci})
        b->setAutoDefault(false);
    buttons->addWidget(btnCambiaPassword);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);
    lay->addLayout(buttons);
    lblMemory = MemoryLabel(QStringLiteral("lblMemory"), this);

    FieldOptions o;
    o.highlight = effPassword;
    // Enter on a blank or space-only field does nothing; otherwise it acts as OK, matching the
    // button's enabled state.
    o.enterAction = [this] {
        if (!Trim(txtPassword->text()).isEmpty())
            cmdOKClick();
    };
    SetupField(txtPassword, o);
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
    connect(btnCambiaPassword, &QPushButton::clicked, this, [this] { btnCambiaPasswordClick(); });
    adjustSize();
    // At least 460 by 300, even when the laid-out size hint is smaller.
    setFixedSize(sizeHint().expandedTo(QSize(460, 300)));
}

void TfrmPassword::FormShow()
{
    // The initial password is read on each show, so the note follows the installation's current
    // setting.
    lblPasswordIniziale->setText(QStringLiteral("usare la password \"") + InitialPassword() +
                                 QStringLiteral("\" (senza le virgolette)."));
    activateWindow();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::FormClose()
{
    // Closing the login window ends the program.
    QApplication::quit();
}

void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::cmdOKClick()
{
    // The untrimmed text is checked, although OK is enabled by a trimmed test: "pw " is checked
    // with its space.
    const StoreCheck r = CheckPassword(txtPassword->text());
    lblMemory->clear();
    switch (r) {
    case StoreCheck::Match:
        // The field is emptied before the window hides, and the menu is shown before this window
        // goes.
        txtPassword->clear();
        frmAvvio->Show();
        hide();
        break;
    case StoreCheck::Mismatch:
        MessageDlg(QStringLiteral("Attenzione: password errata."), MsgType::Warning);
        txtPassword->clear();
        txtPassword->setFocus(Qt::OtherFocusReason);
        break;
    // The field keeps its text, so the user can try again.
    case StoreCheck::Unreadable:
        ShowMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                   "della password. Si consiglia di reinstallare il software."));
        break;
    }
}

// The close reaches FormClose, which quits the application.
void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::btnCambiaPasswordClick()
{
    // Hides rather than closes, since closing this window quits the application.
    frmCambiaPassword->Show();
    hide();
}

// The password-change window's FormClose calls this; Show brings the window back, and the focus
// then goes to the empty field.
void TfrmPassword::ResetPassword()
{
    txtPassword->clear();
    lblMemory->clear();
    Show();
    txtPassword->setFocus(Qt::OtherFocusReason);
}
