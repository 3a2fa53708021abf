// The main menu: web-site strip through the opener, help and info pictures, exit and close.
#include <QApplication>
#include <QTimer>

#include "TestSupport.h"
#include "app/Installation.h"
#include "app/TfrmAvvio.h"

class MenuTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        frmAvvio->Show();
        Process();
    }
    // Runs the event loop until the program ends; false when it did not end within two seconds.
    bool endsProgram(const std::function<void()>& action)
    {
        // The action is queued so it runs inside exec below. The 2000 ms timer exits with 1, so a
        // program that does not end fails the test instead of hanging it; only an exit code of 0
        // passes.
        QTimer::singleShot(0, action);
        QTimer::singleShot(2000, [] { QApplication::exit(1); });
        return QApplication::exec() == 0;
    }
};

TEST_F(MenuTest, WebSiteStripOpensTheMakersAddressWithoutAShell)
{
    Click(Ctl<QWidget>(frmAvvio, "imgSito"));
    // The opener records each URL it is given; a single entry means the click opened the site
    // once.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl(MakerWebSite()));
    EXPECT_TRUE(opener.opened[0].scheme().startsWith(QStringLiteral("http")));
}

TEST_F(MenuTest, InfoSplashAndHelpAreModalOverTheMenu)
{
    Click(Ctl<QWidget>(frmAvvio, "imgInfo"));
    Click(Ctl<QWidget>(frmAvvio, "imgCopyright"));
    Click(Ctl<QWidget>(frmAvvio, "imgGuida"));
    // Each click opened a modal window of the listed class, in click order, while the menu stayed
    // visible.
    EXPECT_EQ(dialogs.modalClasses,
              (QStringList{QStringLiteral("TfrmInfo"), QStringLiteral("TfrmSplash"), QStringLiteral("TfrmGuida")}));
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(MenuTest, ExitPictureEndsTheProgram)
{
    EXPECT_TRUE(endsProgram([] { Click(Ctl<QWidget>(frmAvvio, "imgEsci")); }));
}

TEST_F(MenuTest, ClosingTheMenuEndsTheProgram)
{
    EXPECT_TRUE(endsProgram([] { frmAvvio->close(); }));
}

TEST_F(MenuTest, AWebAddressWithoutSchemeStillOpensAWebPage)
{
    // The address has blanks around it and no scheme; it is trimmed and opened as https.
    writeFile(QStringLiteral("Installazione.ini"), "[Installazione]\nSito web= www.esempio.it \n");
    Click(Ctl<QWidget>(frmAvvio, "imgSito"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral("https://www.esempio.it")));
}
