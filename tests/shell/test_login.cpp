// Login and password change through the real controls, with the store holding a hash only.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TestSupport.h"
#include "framework/Form.h"
#include "shell/PasswordStore.h"
#include "shell/Startup.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"
#include "storage/IniFile.h"

using namespace varnholt;

// Fixture that starts each test at the login window with the main menu and the change window
// hidden, and keeps the password field and its OK button at hand.
class LoginTest : public VarnholtTest {
protected:
    void SetUp() override
    {
        VarnholtTest::SetUp();
        // The windows used below must exist before they are hidden or shown.
        EnsureWindows();
        frmAvvio->hide();
        frmCambiaPassword->hide();
        frmPassword->Show();
        // Lets pending events run so the show and hide calls have taken effect before the controls
        // are looked up.
        Process();
        pw = Ctl<QLineEdit>(frmPassword, "txtPassword");
        ok = Ctl<QPushButton>(frmPassword, "cmdOK");
        pw->clear();   // as the program's start shows it: an earlier test may have left its text
    }
    // The store is unins000.dll in the test directory; CreateStore writes there the hash of the
    // given password.
    void createStore(const QString& password) { ASSERT_TRUE(CreateStore(path("unins000.dll"), password)); }
    // Reads the raw stored value, the Valore key of section Accesso, so tests can compare it or
    // write damaged copies of it.
    QString storedValue() const
    {
        return TIniFile(path("unins000.dll")).ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore"));
    }
    QLineEdit* pw = nullptr;
    QPushButton* ok = nullptr;
};

TEST_F(LoginTest, AcceptsThePasswordWhateverTheCaseOfAtoZAndSurroundingBlanks)
{
    createStore(QStringLiteral("contrassegnato"));
    const QByteArray store = readFile(QStringLiteral("unins000.dll"));
    // The store starts with the [Accesso] section and a Valore beginning $argon2id$, and the
    // password appears in the file in no case.
    EXPECT_TRUE(store.startsWith("\xEF\xBB\xBF[Accesso]\nValore=$argon2id$"));
    EXPECT_FALSE(store.toUpper().contains("CONTRASSEGNATO"));

    // Surrounding blanks are dropped and letters A to Z compared without case, so all three
    // typings log in; each round first puts the login window back, since a successful login hides
    // it and shows the main menu.
    for (const char* typed : {"contrassegnato", "  ConTrasSEGNATO ", "CONTRASSEGNATO"}) {
        frmAvvio->hide();
        frmPassword->Show();
        TypeText(pw, QString::fromLatin1(typed));
        EXPECT_TRUE(ok->isEnabled());
        PressKey(pw, Qt::Key_Return);
        EXPECT_TRUE(dialogs.messages.empty()) << typed;
        EXPECT_TRUE(frmAvvio->isVisible()) << typed;
        EXPECT_FALSE(frmPassword->isVisible()) << typed;
        EXPECT_TRUE(Ctl<QLabel>(frmPassword, "lblMemory")->text().isEmpty());
    }
}

// A wrong password gives one warning, empties and focuses the field, and leaves the main menu
// closed.
TEST_F(LoginTest, WrongPasswordWarnsAndEmptiesTheField)
{
    createStore(QStringLiteral("contrassegnato"));
    TypeText(pw, QStringLiteral("sbagliata"));
    Click(ok);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].type, MsgType::Warning);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Attenzione: password errata."));
    EXPECT_TRUE(pw->text().isEmpty());
    EXPECT_TRUE(pw->hasFocus());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
}

// Case folding covers only A to Z: PERCHÉ fails against perché because É keeps its case, while
// PERCHé matches.
TEST_F(LoginTest, AccentedLettersKeepTheirCase)
{
    createStore(QStringLiteral("perché"));
    TypeText(pw, QStringLiteral("PERCHÉ"));
    Click(ok);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: password errata."));
    TypeText(pw, QStringLiteral("PERCHé"));
    Click(ok);
    EXPECT_TRUE(frmAvvio->isVisible());
}

// OK stays disabled while the field is empty or holds only blanks, and Enter on such a field shows
// nothing and stays on the login.
TEST_F(LoginTest, EnterOnBlankFieldDoesNothingAndOkStaysDisabled)
{
    createStore(QStringLiteral("contrassegnato"));
    EXPECT_FALSE(ok->isEnabled());
    TypeText(pw, QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled());
    PressKey(pw, Qt::Key_Return);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(frmPassword->isVisible());
}

TEST_F(LoginTest, MissingOrForeignStore)
{
    // No store: every password is wrong.
    TypeText(pw, QStringLiteral("contrassegnato"));
    Click(ok);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: password errata."));
    // A store that does not hold a hash of ours: the reading-error message, the typed text stays.
    writeFile(QStringLiteral("unins000.dll"), "[Accesso]\nValore=ZZ41\n");
    TypeText(pw, QStringLiteral("contrassegnato"));
    Click(ok);
    EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                                 "lettura della password. Si consiglia di reinstallare il software."));
    EXPECT_EQ(pw->text(), QStringLiteral("contrassegnato"));
    // The unreadable store is left byte for byte as it was.
    EXPECT_EQ(readFile(QStringLiteral("unins000.dll")), QByteArray("[Accesso]\nValore=ZZ41\n"));
}

TEST_F(LoginTest, ADamagedHashIsAReadingErrorNotAWrongPassword)
{
    // A hash string cut short or with a broken parameter cannot be a wrong password: the store is
    // damaged and must be put back, so the login says so and keeps what was typed.
    createStore(QStringLiteral("contrassegnato"));
    const QString good = storedValue();
    // Four damaged values: the last ten characters cut, everything from the final dollar sign on
    // cut, the m parameter made non-numeric, and the bare prefix followed by other text.
    const QString damaged[] = {good.left(good.size() - 10), good.left(good.lastIndexOf(QLatin1Char('$'))),
                               QString(good).replace(QStringLiteral("m="), QStringLiteral("m=x")),
                               QStringLiteral("$argon2id$rotto")};
    for (const QString& value : damaged) {
        writeFile(QStringLiteral("unins000.dll"), "[Accesso]\nValore=" + value.toLatin1() + "\n");
        // Messages are cleared so each round counts only its own.
        dialogs.clear();
        pw->clear(); // the previous round's text stays in the field
        TypeText(pw, QStringLiteral("contrassegnato"));
        Click(ok);
        ASSERT_EQ(dialogs.messages.size(), 1u) << value.toStdString();
        EXPECT_EQ(dialogs.lastType(), MsgType::Plain) << value.toStdString();
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: si è verificato un errore durante la procedura "
                                                     "di lettura della password. Si consiglia di reinstallare il "
                                                     "software."))
            << value.toStdString();
        EXPECT_EQ(pw->text(), QStringLiteral("contrassegnato"));
        EXPECT_TRUE(frmPassword->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
    }
}

// Fixture that creates a store holding contrassegnato and opens the change window from the login
// window's button.
class PasswordChangeTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        createStore(QStringLiteral("contrassegnato"));
        Click(Ctl<QPushButton>(frmPassword, "btnCambiaPassword"));
        oldPw = Ctl<QLineEdit>(frmCambiaPassword, "txtPasswordOld");
        newPw = Ctl<QLineEdit>(frmCambiaPassword, "txtPasswordNew");
        conf = Ctl<QLineEdit>(frmCambiaPassword, "txtConferma");
        changeOk = Ctl<QPushButton>(frmCambiaPassword, "cmdOK");
    }
    // Types the old, new and confirmation values into their fields in that order.
    void fill(const QString& o, const QString& n, const QString& c)
    {
        TypeText(oldPw, o);
        TypeText(newPw, n);
        TypeText(conf, c);
    }
    QLineEdit *oldPw = nullptr, *newPw = nullptr, *conf = nullptr;
    QPushButton* changeOk = nullptr;
};

// Enter only moves focus around the three fields, old to new to confirmation and back to old, and
// never submits; OK needs all three non-blank, so a blank confirmation keeps it disabled.
TEST_F(PasswordChangeTest, OpensInPlaceOfTheLoginWithEmptyFieldsAndAnEnterRing)
{
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_TRUE(oldPw->hasFocus());
    EXPECT_FALSE(changeOk->isEnabled());
    PressKey(oldPw, Qt::Key_Return);
    EXPECT_TRUE(newPw->hasFocus());
    PressKey(newPw, Qt::Key_Return);
    EXPECT_TRUE(conf->hasFocus());
    PressKey(conf, Qt::Key_Return);
    EXPECT_TRUE(oldPw->hasFocus());
    EXPECT_TRUE(dialogs.messages.empty()); // Enter never runs OK
    fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" "));
    EXPECT_FALSE(changeOk->isEnabled());
}

// The old password is matched as at login, so CONTRASSEGNATO is accepted, and the new one is
// trimmed, so " nuova " equals the confirmation nuova; afterwards the store holds a new hash that
// only the new password matches.
TEST_F(PasswordChangeTest, ChangesThePasswordAndReturnsToTheLogin)
{
    const QString before = storedValue();
    fill(QStringLiteral("CONTRASSEGNATO"), QStringLiteral(" nuova "), QStringLiteral("nuova"));
    Click(changeOk);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Modifica della password completata con successo."));
    EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_TRUE(pw->text().isEmpty());
    EXPECT_NE(storedValue(), before);
    EXPECT_FALSE(readFile(QStringLiteral("unins000.dll")).toUpper().contains("NUOVA"));
    EXPECT_EQ(CheckPassword(QStringLiteral("NUOVA")), StoreCheck::Match);
    EXPECT_EQ(CheckPassword(QStringLiteral("contrassegnato")), StoreCheck::Mismatch);
}

// The old password is checked first: a wrong one clears and focuses only the old field.
TEST_F(PasswordChangeTest, RefusesAWrongOldPasswordOrAConfirmationThatDiffersInCase)
{
    const QByteArray before = readFile(QStringLiteral("unins000.dll"));
    fill(QStringLiteral("altra"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    Click(changeOk);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: vecchia password errata."));
    EXPECT_TRUE(oldPw->text().isEmpty());
    EXPECT_TRUE(oldPw->hasFocus());

    // The old field is filled again; the empty old value passed to fill below leaves it as typed
    // here.
    TypeText(oldPw, QStringLiteral("contrassegnato"));
    newPw->clear();
    conf->clear();
    // New and confirmation differ only in case, Nuova against nuova, and this is refused although
    // the login itself ignores the case of A to Z.
    fill(QStringLiteral(""), QStringLiteral("Nuova"), QStringLiteral("nuova"));
    Click(changeOk);
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                             "reinserire entrambi i valori."));
    EXPECT_TRUE(newPw->text().isEmpty());
    EXPECT_TRUE(conf->text().isEmpty());
    EXPECT_TRUE(newPw->hasFocus());
    // Neither refusal touched the store file.
    EXPECT_EQ(readFile(QStringLiteral("unins000.dll")), before);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
}

// cmdEsci goes back to the login without writing, even with valid values filled in.
TEST_F(PasswordChangeTest, CloseWithoutWritingReturnsToTheLogin)
{
    const QByteArray before = readFile(QStringLiteral("unins000.dll"));
    fill(QStringLiteral("contrassegnato"), QStringLiteral("x"), QStringLiteral("x"));
    Click(Ctl<QPushButton>(frmCambiaPassword, "cmdEsci"));
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(readFile(QStringLiteral("unins000.dll")), before);
}

// With the stored hash cut short the old password cannot be checked, so the change reports its own
// error and writes nothing.
TEST_F(PasswordChangeTest, ADamagedHashIsAChangeErrorAndNothingIsWritten)
{
    const QString good = storedValue();
    const QByteArray damaged = "[Accesso]\nValore=" + good.left(good.size() - 10).toLatin1() + "\n";
    writeFile(QStringLiteral("unins000.dll"), damaged);
    fill(QStringLiteral("contrassegnato"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    Click(changeOk);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.lastType(), MsgType::Plain);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                                 "modifica della password. Si consiglia di reinstallare il "
                                                 "software."));
    EXPECT_EQ(readFile(QStringLiteral("unins000.dll")), damaged);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
}

// The program's own start: every start-up window is created before the login window shows, the
// login window alone is shown, and a password confirmed or "Cambia Password" pressed at once opens
// its window.
class FirstStartTest : public VarnholtTest {
protected:
    // Hides every TForm left shown, so the visible-window check sees only what this start shows.
    void SetUp() override
    {
        VarnholtTest::SetUp();
        // What an earlier test in this process left shown is put away.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(w))
                w->hide();
    }
    // Counts the start-up table entries whose global window pointer is set.
    static int windowsCreated()
    {
        int count = 0;
        const StartupWindowEntry* table = StartupWindowTable(&count);
        int created = 0;
        for (int i = 0; i < count; ++i)
            created += table[i].global() != nullptr;
        return created;
    }
    // Object names of the visible top-level TForm windows, in the order the application lists
    // them.
    static QStringList visibleWindows()
    {
        QStringList visible;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<TForm*>(w))
                visible << w->objectName();
        return visible;
    }
};

TEST_F(FirstStartTest, TheLoginWindowShowsAloneWithEveryWindowCreated)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    ShowLoginWindow();
    // The first start sets the window pointer of all 83 entries the test expects.
    EXPECT_EQ(windowsCreated(), 83);
    Process();
    EXPECT_EQ(visibleWindows(), QStringList{QStringLiteral("frmPassword")});
    ShowLoginWindow();   // a second start creates nothing twice
    EXPECT_EQ(windowsCreated(), 83);
}

// The store exists before start-up, so the right password typed straight away opens the main menu
// with no message.
TEST_F(FirstStartTest, ThePasswordConfirmedAtOnceOpensTheMainMenu)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    ASSERT_TRUE(CreateStore(path("unins000.dll"), QStringLiteral("contrassegnato")));
    ShowLoginWindow();
    TypeText(Ctl<QLineEdit>(frmPassword, "txtPassword"), QStringLiteral("contrassegnato"));
    Click(Ctl<QPushButton>(frmPassword, "cmdOK"));
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
}

// With no store written, Cambia Password pressed right after start replaces the login window with
// the change window.
TEST_F(FirstStartTest, ChangePasswordPressedAtOnceOpensItsWindow)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();
    ShowLoginWindow();
    Click(Ctl<QPushButton>(frmPassword, "btnCambiaPassword"));
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}
