/*
 * Runs the IBAN check on the trimmed text. Any length other than 27 gives a warning and the focus
 * goes back to the edit. Otherwise CheckIBAN gives the verdict and the dialog closes.
 */
#include "checks/TfrmIban.h"

#include <QLineEdit>

#include "checks/Checks.h"
#include "platform/Dialogs.h"
#include "text/Text.h"

using namespace varnholt;

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* owner)
    : TCheckForm({"TfrmIban", " Controllo IBAN", 608, 270,
                  "Immettere l'IBAN e premere il pulsante di controllo.", "txtIban", 27, KeyFilter::None, true},
                 owner)
{
}

void TfrmIban::btnControllaClick()
{
    const QString iban = Trim(Text());
    // Inner blanks count toward the 27 here, but CheckIBAN removes them, so such a text is checked
    // shorter.
    if (iban.size() != 27) {
        MessageDlg(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."),
                   MsgType::Warning);
        FocusEdit();
        return;
    }
    if (CheckIBAN(iban))
        MessageDlg(QStringLiteral("L'IBAN digitato è VALIDO."), MsgType::Information);
    else
        MessageDlg(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"), MsgType::Warning);
    CloseAfterVerdict();
}
