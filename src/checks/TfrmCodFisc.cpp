/*
 * Runs the tax-code check. An upper-cased text that is not 16 characters long gives a warning and
 * the focus goes back to the edit. Otherwise CheckCF gives the valid or wrong verdict and the
 * dialog closes.
 */
#include "checks/TfrmCodFisc.h"

#include <QLineEdit>

#include "checks/Checks.h"
#include "platform/Dialogs.h"
#include "text/Text.h"

using namespace varnholt;

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : TCheckForm({"TfrmCodFisc", " Controllo codice fiscale", 478, 254,
                  "Immettere il codice fiscale e premere il pulsante di controllo.", "txtCodFisc", 16,
                  KeyFilter::None, true},
                 owner)
{
}

void TfrmCodFisc::btnControllaClick()
{
    const QString code = UpperAZ(Text());   // upper-cased, not trimmed
    // A blank inside or around the code counts toward the 16, and CheckCF then reports the code as
    // wrong.
    if (code.size() != 16) {
        MessageDlg(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."),
                   MsgType::Warning);
        FocusEdit();
        return;
    }
    if (CheckCF(code))
        MessageDlg(QStringLiteral("Il codice fiscale digitato è VALIDO."), MsgType::Information);
    else
        MessageDlg(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), MsgType::Warning);
    CloseAfterVerdict();
}
