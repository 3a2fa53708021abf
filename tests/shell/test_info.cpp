// The information and splash windows of the main menu.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include "TestSupport.h"
#include "framework/TfrmGuida.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmSplash.h"

using namespace varnholt;

namespace {
// Subject and body that every mail link is expected to carry; both hold blanks, so the fully
// encoded link must percent-encode them.
const QString kSubject = QStringLiteral("Software Varnholt 3.0");
const QString kBody = QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
} // namespace

// Fixture for the information and splash windows: each test writes the install file the windows
// read their addresses from, drives the labels with clicks and inspects the links the recording
// opener collected.
class InfoWindows : public VarnholtTest {
protected:
    // Writes Installazione.ini with its [Installazione] header and CRLF line ends; the given lines
    // are appended as they are, so each must end with its own CRLF.
    void install(const QByteArray& lines)
    {
        writeFile(QStringLiteral("Installazione.ini"), QByteArray("\xEF\xBB\xBF[Installazione]\r\n") + lines);
    }
    // Parent for the windows under test, so they are built as children of a menu window as in the
    // program.
    QWidget menu;
};

// The address label and the mail picture both open the same mailto link, built from the configured
// address with the fixed subject and body.
TEST_F(InfoWindows, MailLinkWritesTheRequestToTheMaker)
{
    install("Posta elettronica=info@medico.example\r\n");
    TfrmInfo w(&menu);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Informazioni su Varnholt 3.0"));
    auto* lnk = Ctl<QLabel>(&w, QStringLiteral("lnkWeb"));
    EXPECT_EQ(lnk->text(), QStringLiteral("info@medico.example"));
    Click(lnk);
    Click(Ctl<QLabel>(&w, QStringLiteral("imgEmail")));
    ASSERT_EQ(opener.opened.size(), 2u) << "every click opens one more message";
    const QUrl u = opener.opened.front();
    EXPECT_EQ(u.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(u.path(QUrl::FullyDecoded), QStringLiteral("info@medico.example"));
    const QUrlQuery q(u);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), kSubject);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), kBody);
    EXPECT_FALSE(u.toString(QUrl::FullyEncoded).contains(QLatin1Char(' '))) << "blanks are percent-encoded";
    // The second click, on the picture, must produce exactly the same link as the first.
    EXPECT_EQ(opener.opened.back(), u);
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    Click(Ctl<QPushButton>(&w, QStringLiteral("btnChiudi")));
    EXPECT_FALSE(w.isVisible());
}

// An address holding a blank, a question mark and ampersands stays whole in the link's path; the
// query still holds only subject and body, in that order, so no cc or bcc item can appear.
TEST_F(InfoWindows, AnAddressCannotAddRecipientsOrParameters)
{
    install("Posta elettronica=a b?cc=spia@altro.example&bcc=x@y.example\r\n");
    TfrmInfo w(&menu);
    w.show();
    Click(Ctl<QLabel>(&w, QStringLiteral("lnkWeb")));
    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl u = opener.opened.front();
    EXPECT_EQ(u.path(QUrl::FullyDecoded), QStringLiteral("a b?cc=spia@altro.example&bcc=x@y.example"));
    const QUrlQuery q(u);
    const auto items = q.queryItems(QUrl::FullyDecoded);
    // On failure the fully encoded link is printed, showing where the address text ended up.
    ASSERT_EQ(items.size(), 2) << u.toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("subject"), kSubject));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("body"), kBody));
    EXPECT_FALSE(q.hasQueryItem(QStringLiteral("cc")));
    EXPECT_FALSE(q.hasQueryItem(QStringLiteral("bcc")));
}

// Pressing the link or its picture gives the link the pressed colour and releasing restores the
// normal one; each press and release also completes a click, so 2 windows times 2 targets give 4
// opened links.
TEST_F(InfoWindows, LinksTurnOrangeOnlyWhilePressed)
{
    install("Posta elettronica=info@medico.example\r\nSito web=https://www.medico.example/\r\n");
    TfrmInfo info(&menu);
    TfrmSplash splash(&menu);
    for (QWidget* w : {static_cast<QWidget*>(&info), static_cast<QWidget*>(&splash)}) {
        w->show();
        auto* lnk = Ctl<QLabel>(w, QStringLiteral("lnkWeb"));
        // The info window pairs the link with the mail picture, the splash window with the web
        // picture.
        auto* pic = Ctl<QLabel>(w, w == &info ? QStringLiteral("imgEmail") : QStringLiteral("imgWeb"));
        for (QLabel* target : {lnk, pic}) {
            QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
            EXPECT_EQ(LinkColour(lnk), kLinkPressedColour) << target->objectName().toStdString();
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
            EXPECT_EQ(LinkColour(lnk), kLinkColour);
        }
    }
    EXPECT_EQ(opener.opened.size(), 4u);
}

// The splash window shows the configured site in its link, path and query included, and both the
// link and the picture open that exact URL.
TEST_F(InfoWindows, SplashLinkOpensTheMakersSite)
{
    install("Sito web=https://www.medico.example/prodotti?id=3\r\n");
    TfrmSplash w(&menu);
    w.show();
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("Varnholt 3.0")));
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("www.medico.example")));
    auto* lnk = Ctl<QLabel>(&w, QStringLiteral("lnkWeb"));
    EXPECT_EQ(lnk->text(), QStringLiteral("https://www.medico.example/prodotti?id=3"));
    Click(lnk);
    Click(Ctl<QLabel>(&w, QStringLiteral("imgWeb")));
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral("https://www.medico.example/prodotti?id=3")));
    EXPECT_EQ(opener.opened[1], opener.opened[0]);
    EXPECT_TRUE(w.isVisible());
    Click(Ctl<QPushButton>(&w, QStringLiteral("btnChiudi")));
    EXPECT_FALSE(w.isVisible());
}

// A desktop without a browser: the user is told the page could not be opened, naming its address.
TEST_F(InfoWindows, APageTheDesktopCannotOpenIsNamedInAWarning)
{
    // The opener now fails every request but still records it, so one attempt is counted and
    // exactly one warning follows.
    opener.refuses = true;
    install("Sito web=https://www.medico.example/prodotti?id=3\r\n");
    TfrmSplash w(&menu);
    w.show();
    Click(Ctl<QLabel>(&w, QStringLiteral("lnkWeb")));
    EXPECT_EQ(opener.opened.size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: non è stato possibile aprire la pagina web "
                                                 "«https://www.medico.example/prodotti?id=3».\n\r\n\rVerificare "
                                                 "che nel computer sia installato un browser."));
}

TEST_F(InfoWindows, SiteWithoutSchemeIsStillAWebPage)
{
    install("Sito web=www.medico.example\r\n");
    TfrmSplash w(&menu);
    w.show();
    Click(Ctl<QLabel>(&w, QStringLiteral("lnkWeb")));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(opener.opened[0].host(), QStringLiteral("www.medico.example"));
    EXPECT_FALSE(opener.opened[0].isLocalFile());
}

// Shown modally, the info window runs the registered handler, which clicks the link and then the
// close button while the dialog is up.
TEST_F(InfoWindows, ShownModallyFromTheMenuAndFreed)
{
    install("Posta elettronica=info@medico.example\r\n");
    QPointer<QDialog> seen;
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        seen = d;
        Click(Ctl<QLabel>(d, QStringLiteral("lnkWeb")));
        Click(Ctl<QPushButton>(d, QStringLiteral("btnChiudi")));
        return int(mrNone);
    });
    auto* f = new TfrmInfo(&menu);
    f->ShowModalDialog();
    delete f;
    // The QPointer turns null once the dialog it saw is destroyed, so deleting the window also
    // frees the dialog that was shown modally.
    EXPECT_TRUE(seen.isNull());
    // Exactly one modal dialog was recorded, and it was of class TfrmInfo.
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmInfo")});
    EXPECT_EQ(opener.opened.size(), 1u);
}
