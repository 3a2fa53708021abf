#include "checks/TfrmCarta.h"

#include <QLineEdit>

#include "checks/Checks.h"
#include "platform/Dialogs.h"
#include "text/Text.h"

using namespace varnholt;

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* owner)
    : TCheckForm({"TfrmCarta", " Controllo carta di credito", 519, 254,
                  "Immettere il numero di carta di credito e premere il pulsante di controllo.", "txtNumero", 30,
                  KeyFilter::Digits, true},
                 owner)
{
}

void TfrmCarta::btnControllaClick()
{
    const QString trimmed = Trim(Text());
    if (trimmed.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il "
                                  "pulsante di controllo."),
                   MsgType::Warning);
        FocusEdit();
        return;
    }
    // Vc keeps only the digits, so the text goes in as it stands. A valid number of no known type
    // (first digits 32, 39, ...) gets the same verdict as a wrong one.
    const QString type = TipoCarta(trimmed, Vc(Text()));
    if (type.isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                  "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."),
                   MsgType::Warning);
    } else {
        MessageDlg(QStringLiteral("Il numero di carta di credito ") + trimmed +
                       QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + type +
                       QStringLiteral("."),
                   MsgType::Information);
    }
    CloseAfterVerdict();
}
