// The year windows between the main menu and the yearly registers: the year they accept, what
// "Apri" hands to the register, and where closing leads.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TestSupport.h"
#include "framework/Form.h"
#include "framework/YearWindow.h"

using namespace varnholt;

namespace {

// One row per year window: the window's object name, its year edit and its open button, the
// register it opens, the year file's extension, the register caption before the year, and the help
// title.
struct YearCase {
    const char* window;
    const char* yearEdit;
    const char* apri;
    const char* target;
    const char* extension;
    const char* captionPrefix;
    const char* help;
};

// Three of the windows reuse the names txtAnnoPreventivi and btnApriPreventivi; only
// frmMenuFatture has its own. Controls are therefore always looked up within their own window.
const YearCase kYears[] = {
    {"frmMenuReferti", "txtAnnoPreventivi", "btnApriPreventivi", "frmReferti", ".ref",
     " Varnholt 3.0 - Archivio referti anno ", "Emissione Referti."},
    {"frmMenuPrescrizioni", "txtAnnoPreventivi", "btnApriPreventivi", "frmPrescrizioni", ".med",
     " Varnholt 3.0 - Archivio prescrizioni anno ", "Emissione Prescrizioni."},
    {"frmMenuPreventivi", "txtAnnoPreventivi", "btnApriPreventivi", "frmPreventivi", ".pre",
     " Varnholt 3.0 - Archivio preventivi anno ", "Emissione Preventivi e Fatture."},
    {"frmMenuFatture", "txtAnnoFatture", "btnApriFatture", "frmFatture", ".fat",
     " Varnholt 3.0 - Archivio fatture anno ", "Emissione Preventivi e Fatture."},
};

// The warning every refused year must show, checked as the only message after each attempt.
const QString kWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

class YearWindowTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        EnsureWindows();
        // Each test starts with no TForm shown, so visibility checks see only what that test
        // opened.
        HideAll();
    }
    void TearDown() override
    {
        HideAll();
        VarnholtTest::TearDown();
    }
    static void HideAll()
    {
        // Only visible top-level TForms are hidden; other top-level widgets are left alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(w) && w->isVisible())
                w->hide();
        // Handles the events the hiding posts before the test continues.
        Process();
    }
    static TForm* open(const YearCase& y)
    {
        // The static_cast relies on Form returning a TForm for the names in kYears.
        auto* win = static_cast<TForm*>(Form(QString::fromLatin1(y.window)));
        win->Show();
        // Processing events after Show lets focus settle before the hasFocus checks.
        Process();
        return win;
    }
    static QString label(const char* window, const char* name)
    {
        return Ctl<QLabel>(Form(QString::fromLatin1(window)), QString::fromLatin1(name))->text();
    }
};

TEST_F(YearWindowTest, ApriHandsTheYearFileYearAndCaptionToTheRegister)
{
    for (const YearCase& y : kYears) {
        SCOPED_TRACE(y.window);
        TForm* win = open(y);
        auto* anno = Ctl<QLineEdit>(win, QString::fromLatin1(y.yearEdit));
        // The test expects the edit to propose 2026 when the window is shown.
        EXPECT_EQ(anno->text(), QStringLiteral("2026"));
        EXPECT_TRUE(anno->hasFocus());
        // The edit is cleared first because typing over "2026" with a four-digit cap would not
        // yield "2019".
        anno->clear();
        TypeText(anno, QStringLiteral("2019"));
        ASSERT_EQ(anno->text(), QStringLiteral("2019"));
        Click(Ctl<QPushButton>(win, QString::fromLatin1(y.apri)));
        Process();

        QWidget* reg = Form(QString::fromLatin1(y.target));
        // The file label is the program folder plus year plus extension, for example
        // folder()+"2019"+".ref" for frmMenuReferti.
        EXPECT_EQ(label(y.target, "lblFile"), folder() + QStringLiteral("2019") + QString::fromLatin1(y.extension));
        EXPECT_EQ(label(y.target, "lblAnno"), QStringLiteral("2019"));
        EXPECT_EQ(reg->windowTitle(), QString::fromLatin1(y.captionPrefix) + QStringLiteral("2019"));
        // Apri hides the year window and shows the register in its place.
        EXPECT_FALSE(win->isVisible());
        EXPECT_TRUE(reg->isVisible());
        // The register is only handed the file name; no file is created at this step.
        EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("2019") + QString::fromLatin1(y.extension)))
            << "the year window only names the file";
        EXPECT_TRUE(dialogs.messages.empty());
        // Everything is hidden before the next case, so each iteration starts with nothing shown.
        HideAll();
    }
}

TEST_F(YearWindowTest, OnlyFourAsciiDigitsOpenARegister)
{
    // Texts a paste can put past the key filter, and short ones.
    const char* const refused[] = {"202", "", "../x", "20 4", "2o24", "\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa4", " 202"};
    // The refused texts cover a short year, an empty one, a path, an inner blank, a letter and a
    // leading blank, all set directly and past the key filter.
    for (const YearCase& y : kYears) {
        TForm* win = open(y);
        auto* anno = Ctl<QLineEdit>(win, QString::fromLatin1(y.yearEdit));
        auto* memory = Ctl<QLabel>(win, QStringLiteral("lblMemory"));
        // The register's file label before any attempt; a refusal must leave it unchanged.
        const QString file = label(y.target, "lblFile");
        for (const char* text : refused) {
            SCOPED_TRACE(std::string(y.window) + " '" + text + "'");
            // setText bypasses the key filter, as a paste would.
            anno->setText(QString::fromUtf8(text));
            // Focus moves to the button first, so the later hasFocus check proves that the refusal
            // moved focus back to the year edit.
            Focus(Ctl<QPushButton>(win, QString::fromLatin1(y.apri)));
            // Clearing before each click makes the count exactly the one warning of this attempt.
            dialogs.clear();
            Click(Ctl<QPushButton>(win, QString::fromLatin1(y.apri)));
            Process();
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.lastText(), kWarning);
            EXPECT_EQ(dialogs.lastType(), MsgType::Warning);
            EXPECT_TRUE(win->isVisible());
            EXPECT_TRUE(anno->hasFocus());
            // lblMemory stays "avvio" after a refusal; the exit check below relies on this to
            // return to frmAvvio.
            EXPECT_EQ(memory->text(), QStringLiteral("avvio"));
            EXPECT_EQ(label(y.target, "lblFile"), file);
        }
        // Leaving by the exit picture after a refusal returns to the main menu.
        Click(Ctl<QWidget>(win, QStringLiteral("imgEsci")));
        Process();
        EXPECT_FALSE(win->isVisible()) << y.window;
        // After a refusal, leaving by imgEsci shows frmAvvio and not the register.
        EXPECT_TRUE(Form(QStringLiteral("frmAvvio"))->isVisible()) << y.window;
        EXPECT_FALSE(Form(QString::fromLatin1(y.target))->isVisible()) << y.window;
        HideAll();
    }
}

TEST_F(YearWindowTest, YearEditTakesDigitsOnlyAndEnterOnlyMovesToApri)
{
    for (const YearCase& y : kYears) {
        SCOPED_TRACE(y.window);
        TForm* win = open(y);
        auto* anno = Ctl<QLineEdit>(win, QString::fromLatin1(y.yearEdit));
        anno->clear();
        // Of "2a0 ,2-/.57" only the digits 2,0,2,5,7 pass the filter, and the four-digit cap drops
        // the final 7, which leaves "2025".
        TypeText(anno, QStringLiteral("2a0 ,2-/.57"));
        EXPECT_EQ(anno->text(), QStringLiteral("2025")) << "letters, blanks, punctuation ignored; four at most";
        // Left puts the cursor before the final 5, and Backspace then deletes the 2 before it:
        // "2025" becomes "205".
        PressKey(anno, Qt::Key_Left);
        PressKey(anno, Qt::Key_Backspace);
        EXPECT_EQ(anno->text(), QStringLiteral("205"));
        // Return only moves focus to Apri. Clicking with "205" would raise the warning, so the
        // empty message list proves nothing was opened.
        PressKey(anno, Qt::Key_Return);
        EXPECT_TRUE(Ctl<QPushButton>(win, QString::fromLatin1(y.apri))->hasFocus());
        EXPECT_TRUE(win->isVisible()) << "Enter opens nothing";
        EXPECT_TRUE(dialogs.messages.empty());

        // The next visit proposes the current year again and leads back to the menu.
        HideAll();
        // open() returns the same window, so anno still points at its edit, which is now reset to
        // the proposed year.
        open(y);
        EXPECT_EQ(anno->text(), QStringLiteral("2026"));
        // Each visit resets lblMemory to "avvio", whatever the previous visit left.
        EXPECT_EQ(Ctl<QLabel>(win, QStringLiteral("lblMemory"))->text(), QStringLiteral("avvio"));
        HideAll();
    }
}

TEST_F(YearWindowTest, HelpPictureShowsTheRegistersTopic)
{
    for (const YearCase& y : kYears) {
        TForm* win = open(y);
        QString title;
        // The handler runs when the help dialog is shown modally: it reads the dialog's title
        // label and returns 0 without waiting for input.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            title = Ctl<QLabel>(d, QStringLiteral("lblTitolo"))->text();
            return 0;
        });
        Click(Ctl<QWidget>(win, QStringLiteral("imgGuida")));
        Process();
        // Referti and Prescrizioni each have their own topic; Preventivi and Fatture share one.
        EXPECT_EQ(title, QString::fromLatin1(y.help)) << y.window;
        EXPECT_TRUE(win->isVisible()) << y.window;
        HideAll();
    }
}

TEST_F(YearWindowTest, ChartRouteNeedsNoYear)
{
    auto* win = static_cast<TForm*>(Form(QStringLiteral("frmMenuFatture")));
    win->Show();
    Process();
    // The year is emptied to show that the statistics button does not read it: no warning appears,
    // the window hides and frmStatistiche shows.
    Ctl<QLineEdit>(win, QStringLiteral("txtAnnoFatture"))->clear();
    Click(Ctl<QPushButton>(win, QStringLiteral("btnApriRiepStats")));
    Process();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(Form(QStringLiteral("frmStatistiche"))->isVisible());
}

} // namespace
