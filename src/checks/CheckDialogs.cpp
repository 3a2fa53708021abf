/*
 * Opens the identifier-check dialogs through one template that creates the dialog, gives it the
 * trimmed text, runs it modally and frees it on return. The tax-code entry point tests the trimmed
 * text first and sends a text of digits only to the VAT check instead.
 */
#include "checks/CheckDialogs.h"

#include <memory>

#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

template <class T> void OpenCheck(QWidget* owner, const QString& text)
{
    std::unique_ptr<T> dlg(new T(owner));
    dlg->SetText(Trim(text));
    dlg->ShowModalDialog();
}

} // namespace

void OpenTaxCodeCheck(QWidget* owner, const QString& text)
{
    const QString t = Trim(text);
    if (!t.isEmpty() && IsStrANumber(t))
        OpenCheck<TfrmPartitaIva>(owner, t);
    else
        OpenCheck<TfrmCodFisc>(owner, t);
}

void OpenVatCheck(QWidget* owner, const QString& text) { OpenCheck<TfrmPartitaIva>(owner, text); }
void OpenCardCheck(QWidget* owner, const QString& text) { OpenCheck<TfrmCarta>(owner, text); }
void OpenIbanCheck(QWidget* owner, const QString& text) { OpenCheck<TfrmIban>(owner, text); }
