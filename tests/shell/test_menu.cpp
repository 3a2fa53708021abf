// The main menu: web-site strip through the opener, help and info pictures, exit and close.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include "TestSupport.h"
#include "shell/Installation.h"
#include "shell/TfrmAvvio.h"

class MenuTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        frmAvvio->Show();
        Process();
    }
    // Runs the action in the program's event loop: true when it ended that loop as the program's
    // end does (every loop told to end, with code 0). The action runs in a loop of the test's own
    // inside the program's, so the test sees the loop told to end; an action that does not end it
    // has both loops ended with code 1 right after it.
    bool endsProgram(const std::function<void()>& action)
    {
        bool ended = false;
        QTimer::singleShot(0, [&] {
            QEventLoop during;
            QTimer::singleShot(0, [&] {
                action();
                ended = !during.isRunning();
                if (!ended)
                    QApplication::exit(1);
            });
            during.exec();
        });
        return QApplication::exec() == 0 && ended;
    }
};

TEST_F(MenuTest, WebSiteStripOpensTheMakersAddressWithoutAShell)
{
    Click(Ctl<QWidget>(frmAvvio, "imgSito"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl(MakerWebSite()));
    EXPECT_TRUE(opener.opened[0].scheme().startsWith(QStringLiteral("http")));
}

TEST_F(MenuTest, InfoSplashAndHelpAreModalOverTheMenu)
{
    Click(Ctl<QWidget>(frmAvvio, "imgInfo"));
    Click(Ctl<QWidget>(frmAvvio, "imgCopyright"));
    Click(Ctl<QWidget>(frmAvvio, "imgGuida"));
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
    writeFile(QStringLiteral("Installazione.ini"), "[Installazione]\nSito web= www.esempio.it \n");
    Click(Ctl<QWidget>(frmAvvio, "imgSito"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral("https://www.esempio.it")));
}

TEST_F(MenuTest, EveryTileAndItsCaptionOpenTheSameWindowInPlaceOfTheMenu)
{
    const struct { const char* app; const char* window; } tiles[] = {
        {"Pazienti", "frmPazienti"},         {"Tariffario", "frmServizi"},
        {"Fornitori", "frmFornitori"},       {"Farmaci", "frmFarmaci"},
        {"Analisi", "frmAnalisi"},           {"Appuntamenti", "frmScadenzario"},
        {"Referti", "frmMenuReferti"},       {"Prescrizioni", "frmMenuPrescrizioni"},
        {"Preventivi", "frmMenuPreventivi"}, {"Fatture", "frmMenuFatture"},
    };
    for (const auto& t : tiles) {
        for (const char* prefix : {"img", "btn"}) {
            const QString name = QString::fromLatin1(prefix) + QString::fromLatin1(t.app);
            QWidget* window = Form(QString::fromLatin1(t.window));
            ASSERT_NE(window, nullptr) << t.window;
            frmAvvio->Show();
            Process();
            QWidget* tile = Ctl<QWidget>(frmAvvio, name);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->cursor().shape(), Qt::PointingHandCursor) << name.toStdString();
            EXPECT_EQ(tile->size(), *prefix == 'i' ? QSize(185, 157) : QSize(180, 36)) << name.toStdString();
            Click(tile);
            EXPECT_TRUE(window->isVisible()) << name.toStdString();
            EXPECT_FALSE(frmAvvio->isVisible()) << name.toStdString();
            window->hide();
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}
