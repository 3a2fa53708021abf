/*
 * Implements the password-change window: three masked fields whose Enter key moves round in a
 * ring, an OK button enabled only while all three hold non-blank text, and a close button. Its
 * content is built in BuildContent, and FormShow empties every field on each show. cmdOKClick
 * checks the old password against the store, compares the new one with its confirmation and stores
 * it. However the window closes, FormClose hands control back to the login window through
 * frmPassword.
 */
#include "shell/TfrmCambiaPassword.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "shell/PasswordStore.h"
#include "shell/TfrmPassword.h"
#include "platform/Dialogs.h"
#include "text/Text.h"

using namespace varnholt;

TfrmCambiaPassword* frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : TForm(QStringLiteral("TfrmCambiaPassword"), owner)
{
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Created in the constructor rather than in BuildContent; FormShow clears it on every show.
    lblMemory = MemoryLabel(QStringLiteral("lblMemory"), this);
}

void TfrmCambiaPassword::BuildContent()
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 18);
    lay->addWidget(new QLabel(QStringLiteral("Per cambiare la password, compilare i campi"), this));
    lay->addWidget(new QLabel(QStringLiteral("sottostanti e premere il pulsante OK."), this));
    auto* form = new QFormLayout();
    form->setVerticalSpacing(10);
    // Makes one masked field, gives it its object name and adds it as a labelled row of the form.
    auto makeEdit = [this, form](const char* name, const char* caption) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEchoMode(QLineEdit::Password);
        form->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    txtPasswordOld = makeEdit("txtPasswordOld", "Vecchia PW:");
    txtPasswordNew = makeEdit("txtPasswordNew", "Nuova PW:");
    txtConferma = makeEdit("txtConferma", "Conferma nuova PW:");
    lay->addLayout(form);
    auto* buttons = new QHBoxLayout();
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Starts disabled; updateOK enables it once all three fields hold non-blank text.
    cmdOK->setEnabled(false);
    cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    // With auto-default off, Enter in a field does not press a button; the field options below
    // decide what Enter does.
    cmdOK->setAutoDefault(false);
    cmdEsci->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);
    lay->addLayout(buttons);

    // Enter in each field moves to the next, and from the confirmation it wraps back to the old
    // password; each field also gets its own highlight widget.
    struct Ring { QLineEdit* e; const char* eff; QLineEdit* next; };
    const Ring ring[] = {{txtPasswordOld, "effPasswordOld", txtPasswordNew},
                         {txtPasswordNew, "effPasswordNew", txtConferma},
                         {txtConferma, "effConferma", txtPasswordOld}};
    for (const Ring& r : ring) {
        FieldOptions o;
        o.highlight = MakeHighlight(r.e, QString::fromLatin1(r.eff));
        o.enterNext = r.next;
        SetupField(r.e, o);
        connect(r.e, &QLineEdit::textChanged, this, [this] { updateOK(); });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { close(); });
    adjustSize();
    // Never smaller than 420 by 260, even when the laid-out size hint is smaller.
    setFixedSize(sizeHint().expandedTo(QSize(420, 260)));
}

void TfrmCambiaPassword::updateOK()
{
    // Trim makes a field of spaces count as empty, so three fields holding only spaces keep OK
    // disabled.
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                      !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    activateWindow();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::FormClose()
{
    // Shows the login window again, with an empty field, before this one hides, so closing by OK
    // or by Chiudi both lead back there.
    frmPassword->ResetPassword();
    hide();
}

void TfrmCambiaPassword::cmdOKClick()
{
    EnsureBuilt();
    const QString changeError = QStringLiteral(
        "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
        "Si consiglia di reinstallare il software.");
    // The old password is checked as typed, without trimming; an unreadable store stops here with
    // the reinstall advice.
    const StoreCheck r = CheckPassword(txtPasswordOld->text());
    if (r == StoreCheck::Unreadable) {
        ShowMessage(changeError);
        return;
    }
    if (r == StoreCheck::Mismatch) {
        ShowMessage(QStringLiteral("Attenzione: vecchia password errata."));
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Both values are compared after trimming, so "abc " and "abc" match, while StorePassword
    // receives the new field's untrimmed text.
    if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
        ShowMessage(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                   "E' necessario reinserire entrambi i valori."));
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!StorePassword(txtPasswordNew->text())) {
        ShowMessage(changeError);
        return;
    }
    ShowMessage(QStringLiteral("Modifica della password completata con successo."));
    // The close leads to FormClose, which brings back the login window.
    close();
}
