// The window set: order, names, visibility and a program folder left untouched by start-up.
#include <QApplication>
#include <QDir>
#include <QLocale>

#include "TestSupport.h"
#include "app/Form.h"
#include "app/Startup.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmPassword.h"

class StartupTest : public VarnholtTest {};

TEST_F(StartupTest, CreatesEightyThreeWindowsInOrderNoneVisibleNoFileTouched)
{
    EnsureWindows();
    int count = 0;
    const char* const* order = WindowClassOrder(&count);
    ASSERT_EQ(count, 83);
    EXPECT_STREQ(order[0], "TfrmPassword");
    EXPECT_STREQ(order[1], "TfrmAvvio");
    EXPECT_STREQ(order[82], "TfrmStampaPresc");

    // Every start-up instance exists under its name, of its class, in creation order.
    QStringList created;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm*>(w))
            created << f->ClassName();
    for (int i = 0; i < count; ++i) {
        const QString cls = QString::fromLatin1(order[i]);
        QWidget* w = Form(cls.mid(1));
        ASSERT_NE(w, nullptr) << order[i];
        EXPECT_EQ(static_cast<TForm*>(w)->ClassName(), cls);
        EXPECT_FALSE(w->isVisible()) << order[i];
    }
    EXPECT_EQ(created.size(), 83);
    EXPECT_EQ(created.removeDuplicates(), 0);

    // Start-up reads and writes no file: the program folder stays empty.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Numbers print with the decimal comma whatever the system says.
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}

TEST_F(StartupTest, OnlyTheLoginWindowShowsFirst)
{
    EnsureWindows();
    frmPassword->Show();
    Process();
    QStringList visible;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<TForm*>(w))
            visible << w->objectName();
    EXPECT_EQ(visible, QStringList{QStringLiteral("frmPassword")});
    EXPECT_EQ(frmPassword->windowTitle(), QStringLiteral(" Varnholt 3.0 - Autenticazione"));
    EXPECT_EQ(frmAvvio->windowTitle(), QStringLiteral(" Varnholt 3.0"));
}
