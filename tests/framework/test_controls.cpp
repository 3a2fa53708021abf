// Controls reached by name belong to the window itself, never to a dialog it owns.
#include <QDialog>
#include <QLineEdit>

#include "TestSupport.h"
#include "framework/Controls.h"
#include "framework/ListWindow.h"

TEST(WindowControls, AWindowsOwnControlWinsOverTheSameNameInADialogItOwns)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmPreventivi"));
    // The lookup dialog the window opened, created before the window's own field and holding a
    // filter of the same name.
    auto* dialog = new QDialog(&window);
    auto* filter = new QLineEdit(dialog);
    filter->setObjectName(QStringLiteral("txtCliente"));
    auto* panel = new QWidget(&window);
    auto* own = new QLineEdit(panel);
    own->setObjectName(QStringLiteral("txtCliente"));

    EXPECT_EQ(WindowControl(&window, QStringLiteral("txtCliente")), own);
    ASSERT_TRUE(SetControlText(&window, QStringLiteral("txtCliente"), QStringLiteral("ROSSI MARIO")));
    EXPECT_EQ(own->text(), QStringLiteral("ROSSI MARIO"));
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(ControlText(&window, QStringLiteral("txtCliente")), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(WindowControl(&window, QStringLiteral("txtNessuno")), nullptr);
}
