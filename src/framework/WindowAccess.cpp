#include "framework/WindowAccess.h"

#include "framework/Form.h"
#include "framework/ListWindow.h"

void ShowMainMenu()
{
    if (auto* menu = qobject_cast<TForm*>(StartupWindow(QStringLiteral("frmAvvio"))))
        menu->Show();
}
