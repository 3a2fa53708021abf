/*
 * Runs the VAT-number check. A text that is not 11 characters long keeps the dialog open with the
 * focus back in the edit. Otherwise CheckPIVA decides; a valid number's message names the office
 * town that UfficioIva finds, and the dialog closes after either verdict.
 */
#include "checks/TfrmPartitaIva.h"

#include <QLineEdit>

#include "checks/Checks.h"
#include "platform/Dialogs.h"
#include "text/Text.h"

using namespace varnholt;

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : TCheckForm({"TfrmPartitaIva", " Controllo partita IVA", 480, 254,
                  "Immettere il numero di partita IVA e premere il pulsante di controllo.", "txtPartitaIva", 11,
                  KeyFilter::Digits, false},
                 owner)
{
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString number = UpperAZ(Text());
    // CheckPIVA refuses any character that is not a digit, so only the length is tested here.
    if (number.size() != 11) {
        MessageDlg(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."),
                   MsgType::Warning);
        FocusEdit();
        return;
    }
    if (CheckPIVA(number)) {
        // The three office digits come from the text as typed. A code missing from the table
        // leaves the town empty in the message.
        const QString office = UfficioIva(MidStr(Text(), 8, 3));
        MessageDlg(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                  "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                       office + QStringLiteral("."),
                   MsgType::Information);
    } else {
        MessageDlg(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                  "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                                  "che lo ha rilasciato."),
                   MsgType::Warning);
    }
    CloseAfterVerdict();
}
