// The four check dialogs driven through their controls, and the helpers the card windows open them with.
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>

#include "TestSupport.h"
#include "checks/CheckDialogs.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"
#include "text/Text.h"

using namespace varnholt;

namespace {

// These texts are compared in full with what the dialogs pass to the recorded message calls, so
// any change of wording, accent or the "\r\n\r\n" breaks inside the dialogs must be made here too.
const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kPivaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// kPivaValid stops after "del Comune di ": the tests append the office and a full stop, so an
// unknown office gives "... del Comune di ." as in the 00000000000 case below.
const QString kPivaValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                          "E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kPivaWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                          "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCardEmpty = QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                          "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// The valid-card message repeats the number exactly as it stood in the edit, blanks included,
// which is why a caller's grouped number such as "3782 822463 10005" appears unchanged in the
// verdict.
QString CardValid(const QString& text, const QString& type)
{
    return QStringLiteral("Il numero di carta di credito ") + text +
           QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + type + QStringLiteral(".");
}

// One fixture object serves every row of a table-driven test, so loops call dialogs.clear() before
// each row; otherwise expectOneMessage would count messages left by earlier rows.
class CheckDialogs : public VarnholtTest {
protected:
    // Shows a dialog, types text into its edit and clicks "Controlla".
    void typeAndCheck(QDialog& dlg, const char* edit, const QString& text)
    {
        // The dialog is shown and pending events are run before any key is sent, so the edit
        // already has focus and its key handling runs as it does for a user.
        dlg.show();
        Process();
        auto* e = Ctl<QLineEdit>(&dlg, QString::fromLatin1(edit));
        // ASSERT_NE inside a void helper leaves only this helper on failure; the calling test goes
        // on, and its own checks then report the missing edit again.
        ASSERT_NE(e, nullptr);
        TypeText(e, text);
        Click(Ctl<QPushButton>(&dlg, QStringLiteral("btnControlla")));
    }
    void expectOneMessage(MsgType type, const QString& text)
    {
        // The size check comes first because messages[0] is read just below; more than one
        // message, such as a length warning followed by a verdict, also fails here.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].type, type);
        EXPECT_EQ(dialogs.messages[0].text, text);
    }
    // A caller's owner window.
    QWidget owner;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Frame

TEST_F(CheckDialogs, FrameOfTheFourDialogs)
{
    // Each row gives the expected object name, the caption with its leading blank, the edit's name
    // and maximum length, and the fixed size in pixels.
    struct Frame { TForm* dlg; const char* name; const char* caption; const char* edit; int maxLength; QSize size; };
    TfrmCodFisc cf;
    TfrmPartitaIva piva;
    TfrmCarta carta;
    TfrmIban iban;
    const Frame frames[] = {
        {&cf, "frmCodFisc", " Controllo codice fiscale", "txtCodFisc", 16, QSize(478, 254)},
        {&piva, "frmPartitaIva", " Controllo partita IVA", "txtPartitaIva", 11, QSize(480, 254)},
        {&carta, "frmCarta", " Controllo carta di credito", "txtNumero", 30, QSize(519, 254)},
        {&iban, "frmIban", " Controllo IBAN", "txtIban", 27, QSize(608, 270)},
    };
    for (const Frame& f : frames) {
        EXPECT_EQ(f.dlg->objectName(), QString::fromLatin1(f.name));
        EXPECT_EQ(f.dlg->windowTitle(), QString::fromUtf8(f.caption));
        EXPECT_EQ(f.dlg->size(), f.size) << f.name;
        auto* e = Ctl<QLineEdit>(f.dlg, QString::fromLatin1(f.edit));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->maxLength(), f.maxLength) << f.name;
        EXPECT_TRUE(e->font().bold());
        EXPECT_EQ(e->font().pointSize(), 20);
        EXPECT_EQ(Ctl<QPushButton>(f.dlg, QStringLiteral("btnControlla"))->text(), QStringLiteral("Controlla"));
        EXPECT_EQ(Ctl<QPushButton>(f.dlg, QStringLiteral("btnChiudi"))->text(), QStringLiteral("Chiudi"));
        f.dlg->show();
        Process();
        EXPECT_TRUE(e->hasFocus()) << f.name;
        Click(Ctl<QPushButton>(f.dlg, QStringLiteral("btnChiudi")));
        EXPECT_FALSE(f.dlg->isVisible()) << f.name;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// The first Return in the edit only moves the focus to Controlla; a second Return on the focused
// button runs the check, and a valid verdict then hides the dialog.
TEST_F(CheckDialogs, EnterMovesToControllaAndASecondEnterChecks)
{
    TfrmCodFisc dlg;
    dlg.show();
    Process();
    auto* e = Ctl<QLineEdit>(&dlg, QStringLiteral("txtCodFisc"));
    auto* btn = Ctl<QPushButton>(&dlg, QStringLiteral("btnControlla"));
    TypeText(e, QStringLiteral("RSSMRA85T10A562S"));
    PressKey(e, Qt::Key_Return);
    EXPECT_TRUE(dialogs.messages.empty());   // Enter in the edit does not run the check
    EXPECT_TRUE(btn->hasFocus());
    EXPECT_TRUE(dlg.isVisible());
    // The key goes straight to the button, and Process lets the resulting click and its message
    // run before the checks.
    QTest::keyClick(btn, Qt::Key_Return);
    Process();
    expectOneMessage(MsgType::Information, kCfValid);
    EXPECT_FALSE(dlg.isVisible());
}

// ---------------------------------------------------------------------------------------------
// Tax code

TEST_F(CheckDialogs, TaxCodeVerdicts)
{
    // Each row gives the text typed, the text the edit must then show, the kind of message and the
    // expected message text, held by pointer.
    struct V { const char* typed; const char* shown; MsgType type; const QString* text; };
    const V cases[] = {
        {"RSSMRA85T10A562S", "RSSMRA85T10A562S", MsgType::Information, &kCfValid},
        {"rssmra85t10a562s", "RSSMRA85T10A562S", MsgType::Information, &kCfValid},  // upper-cased as typed
        {"RSSMRAURTMLARSNL", "RSSMRAURTMLARSNL", MsgType::Information, &kCfValid},  // omocodia
        {"BNCGVN80A41F205Q", "BNCGVN80A41F205Q", MsgType::Information, &kCfValid},
        {"RSSMRA85T10A562T", "RSSMRA85T10A562T", MsgType::Warning, &kCfWrong},
        {"RSSMRA85T10A56-S", "RSSMRA85T10A56-S", MsgType::Warning, &kCfWrong},
    };
    for (const V& c : cases) {
        dialogs.clear();
        TfrmCodFisc dlg;
        typeAndCheck(dlg, "txtCodFisc", QString::fromLatin1(c.typed));
        // Comparing the edit after typing checks that small letters are upper-cased while typing,
        // before the check runs.
        EXPECT_EQ(Ctl<QLineEdit>(&dlg, QStringLiteral("txtCodFisc"))->text(), QString::fromLatin1(c.shown));
        expectOneMessage(c.type, *c.text);
        EXPECT_FALSE(dlg.isVisible()) << c.typed;   // every verdict closes the dialog
    }
}

// A length warning, unlike a verdict, leaves the dialog open with the focus back in the edit, so
// the same dialog can be checked again; the second verdict is then message 1.
TEST_F(CheckDialogs, TaxCodeLengthKeepsTheDialogOpen)
{
    TfrmCodFisc dlg;
    typeAndCheck(dlg, "txtCodFisc", QStringLiteral("RSSMRA85T10A562"));
    expectOneMessage(MsgType::Warning, kCfLength);
    EXPECT_TRUE(dlg.isVisible());
    auto* e = Ctl<QLineEdit>(&dlg, QStringLiteral("txtCodFisc"));
    EXPECT_TRUE(e->hasFocus());
    // The user completes the code and checks again.
    TypeText(e, QStringLiteral("S"));
    Click(Ctl<QPushButton>(&dlg, QStringLiteral("btnControlla")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, kCfValid);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(CheckDialogs, TaxCodeTypingTrimsAndStopsAtSixteen)
{
    TfrmCodFisc dlg;
    dlg.show();
    Process();
    auto* e = Ctl<QLineEdit>(&dlg, QStringLiteral("txtCodFisc"));
    // Every key release trims and upper-cases: a blank typed at the end goes at once.
    TypeText(e, QStringLiteral(" rss mra"));
    EXPECT_EQ(e->text(), QStringLiteral("RSSMRA"));
    e->clear();
    // The seventeenth character is refused by the maximum length of 16, so the X never appears.
    TypeText(e, QStringLiteral("RSSMRA85T10A562SX"));
    EXPECT_EQ(e->text(), QStringLiteral("RSSMRA85T10A562S"));
}

TEST_F(CheckDialogs, ACallersLongerTextIsJudgedWhole)
{
    // Seventeen characters handed in are not cut to sixteen: the length warning follows.
    dialogs.modalHandlers.push_back([this](QDialog* d) {
        auto* e = Ctl<QLineEdit>(d, QStringLiteral("txtCodFisc"));
        EXPECT_EQ(e->text(), QStringLiteral("RSSMRA85T10A562SX"));
        Click(Ctl<QPushButton>(d, QStringLiteral("btnControlla")));
        EXPECT_EQ(dialogs.lastText(), kCfLength);
        EXPECT_TRUE(d->isVisible());
        // The user may shorten it, but cannot lengthen it again beyond its own length.
        PressKey(e, Qt::Key_End);
        PressKey(e, Qt::Key_Backspace);
        EXPECT_EQ(e->text(), QStringLiteral("RSSMRA85T10A562S"));
        TypeText(e, QStringLiteral("Q"));
        EXPECT_EQ(e->text(), QStringLiteral("RSSMRA85T10A562S"));
        EXPECT_EQ(e->maxLength(), 16);
        Click(Ctl<QPushButton>(d, QStringLiteral("btnControlla")));
        EXPECT_EQ(dialogs.lastText(), kCfValid);
        return 0;
    });
    // Only the outer blanks are removed before the text reaches the edit; the seventeen characters
    // inside are kept whole.
    OpenTaxCodeCheck(&owner, QStringLiteral("  RSSMRA85T10A562SX "));
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmCodFisc")});
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

// All-digit text, even only ten digits, opens the VAT dialog; anything else, including empty,
// blank-only or "IT"-prefixed text, opens the tax code dialog. The field is trimmed but its case
// is kept.
TEST_F(CheckDialogs, TaxCodeButtonRouting)
{
    struct R { const char* field; const char* dialog; const char* edit; const char* handed; const QString* verdict; };
    const R cases[] = {
        {"", "TfrmCodFisc", "txtCodFisc", "", &kCfLength},
        {"   ", "TfrmCodFisc", "txtCodFisc", "", &kCfLength},
        {" rssmra85t10a562s ", "TfrmCodFisc", "txtCodFisc", "rssmra85t10a562s", &kCfValid},
        {"00743110157", "TfrmPartitaIva", "txtPartitaIva", "00743110157", nullptr},
        {" 00743110158 ", "TfrmPartitaIva", "txtPartitaIva", "00743110158", &kPivaWrong},
        {"0074311015", "TfrmPartitaIva", "txtPartitaIva", "0074311015", &kPivaLength},
        {"IT00743110157", "TfrmCodFisc", "txtCodFisc", "IT00743110157", &kCfLength},
    };
    for (const R& c : cases) {
        dialogs.clear();
        QString handed;
        // The handler captures handed and the row by reference; this is sound because it runs
        // inside OpenTaxCodeCheck, before the row goes out of scope.
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            handed = Ctl<QLineEdit>(d, QString::fromLatin1(c.edit))->text();
            Click(Ctl<QPushButton>(d, QStringLiteral("btnControlla")));
            return 0;
        });
        OpenTaxCodeCheck(&owner, QString::fromLatin1(c.field));
        EXPECT_EQ(dialogs.modalClasses, QStringList{QString::fromLatin1(c.dialog)}) << c.field;
        EXPECT_EQ(handed, QString::fromLatin1(c.handed));
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.field;
        // A null verdict marks the valid VAT number, whose message also names its office.
        if (c.verdict)
            EXPECT_EQ(dialogs.messages[0].text, *c.verdict) << c.field;
        else
            EXPECT_EQ(dialogs.messages[0].text, kPivaValid + QStringLiteral("Milano 1."));
    }
    // The dialogs were freed: none is left among the owner's children.
    EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// VAT number

TEST_F(CheckDialogs, VatNumberVerdictsNameTheOffice)
{
    // An empty office still gives a valid verdict; the message then reads "... del Comune di .".
    struct V { const char* number; const char* office; };
    const V cases[] = {
        {"00743110157", "Milano 1"},
        {"00488410010", "Torino"},
        {"12345670967", "Monza (Milano 2)"},
        {"12345671205", "Bologna 2"},
        {"07654320402", "Forl\xc3\xac"},
        {"00000000000", ""},   // "... del Comune di ."
    };
    for (const V& c : cases) {
        dialogs.clear();
        TfrmPartitaIva dlg;
        typeAndCheck(dlg, "txtPartitaIva", QString::fromLatin1(c.number));
        expectOneMessage(MsgType::Information, kPivaValid + QString::fromUtf8(c.office) + QStringLiteral("."));
        EXPECT_FALSE(dlg.isVisible());
    }
    // A wrong check digit gives the ERRATO warning and closes the dialog, unlike the length
    // warning.
    dialogs.clear();
    TfrmPartitaIva dlg;
    typeAndCheck(dlg, "txtPartitaIva", QStringLiteral("00743110150"));
    expectOneMessage(MsgType::Warning, kPivaWrong);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(CheckDialogs, VatNumberAcceptsOnlyDigitsAndChecksLength)
{
    TfrmPartitaIva dlg;
    // Typing keeps only digits: "IT 007-4311015" becomes "0074311015", ten digits, so the length
    // warning follows and the dialog stays open.
    typeAndCheck(dlg, "txtPartitaIva", QStringLiteral("IT 007-4311015"));
    auto* e = Ctl<QLineEdit>(&dlg, QStringLiteral("txtPartitaIva"));
    EXPECT_EQ(e->text(), QStringLiteral("0074311015"));
    expectOneMessage(MsgType::Warning, kPivaLength);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(e->hasFocus());
    // Editing keys still work.
    PressKey(e, Qt::Key_Left);
    PressKey(e, Qt::Key_Backspace);
    PressKey(e, Qt::Key_Delete);
    EXPECT_EQ(e->text(), QStringLiteral("00743110"));
}

TEST_F(CheckDialogs, VatNumberFromACallerIsJudgedWhole)
{
    // A caller's text skips the typing filter: the 13-character prefixed number gets the length
    // warning, and a letter, which cannot be typed, reaches the check and is judged ERRATO.
    struct V { const char* field; MsgType type; QString text; };
    const V cases[] = {
        {"IT00743110157", MsgType::Warning, kPivaLength},   // country prefix: 13 characters
        {"0074311015A", MsgType::Warning, kPivaWrong},      // a letter only a caller can pass
        {" 00905811006 ", MsgType::Information, kPivaValid + QStringLiteral("Roma 2.")},
    };
    for (const V& c : cases) {
        dialogs.clear();
        QString handed;
        dialogs.modalHandlers.push_back([&](QDialog* d) {
            handed = Ctl<QLineEdit>(d, QStringLiteral("txtPartitaIva"))->text();
            Click(Ctl<QPushButton>(d, QStringLiteral("btnControlla")));
            return 0;
        });
        OpenVatCheck(&owner, QString::fromLatin1(c.field));
        EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmPartitaIva")});
        // What the dialog receives is the caller's text trimmed of outer blanks and nothing else.
        EXPECT_EQ(handed, Trim(QString::fromLatin1(c.field)));
        expectOneMessage(c.type, c.text);
    }
}

// ---------------------------------------------------------------------------------------------
// Payment card

TEST_F(CheckDialogs, CardVerdicts)
{
    // A number valid by the digit rule but of no known type, such as 3200000000000002, still gets
    // the ERRATO warning, as the rows below show.
    struct V { const char* number; const char* type; };   // type empty: the "ERRATO" warning
    const V cases[] = {
        {"4111111111111111", "Visa"},
        {"4111111111111112", ""},
        {"378282246310005", "American Express"},
        {"5555555555554444", "MasterCard"},
        {"6011111111111117", "Discover"},
        {"30569309025904", "Diner's Club / Carte Blanche"},
        {"3566002020360505", "JCB"},
        {"3200000000000002", ""},   // valid, no known type
        {"3900000000000005", ""},
        {"2221000000000009", ""},
        {"7000000000000005", ""},
        {"1000000000000008", ""},
        {"0000000000000000", ""},
    };
    for (const V& c : cases) {
        dialogs.clear();
        TfrmCarta dlg;
        typeAndCheck(dlg, "txtNumero", QString::fromLatin1(c.number));
        if (*c.type)
            expectOneMessage(MsgType::Information, CardValid(QString::fromLatin1(c.number), QString::fromLatin1(c.type)));
        else
            expectOneMessage(MsgType::Warning, kCardWrong);
        EXPECT_FALSE(dlg.isVisible()) << c.number;
    }
}

TEST_F(CheckDialogs, CardEmptyKeepsTheDialogOpenAndTypingTakesDigitsOnly)
{
    TfrmCarta dlg;
    // None of " x-" is accepted, so the edit stays empty, the empty-number warning appears and the
    // dialog stays open with the focus in the edit.
    typeAndCheck(dlg, "txtNumero", QStringLiteral(" x-"));
    auto* e = Ctl<QLineEdit>(&dlg, QStringLiteral("txtNumero"));
    EXPECT_EQ(e->text(), QString());
    expectOneMessage(MsgType::Warning, kCardEmpty);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(e->hasFocus());
    // Blanks are dropped and only digits kept; of the 32 digits typed, the maximum length of 30
    // keeps the first 30.
    TypeText(e, QStringLiteral("4111 1111 1111 1111 0000 0000 0000 0000"));
    EXPECT_EQ(e->text(), QStringLiteral("411111111111111100000000000000"));   // 30 at most
}

TEST_F(CheckDialogs, CardFromACallerKeepsItsBlanks)
{
    QString handed;
    // From a caller only the outer blanks go; the inner ones stay in the edit and in the message.
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        handed = Ctl<QLineEdit>(d, QStringLiteral("txtNumero"))->text();
        Click(Ctl<QPushButton>(d, QStringLiteral("btnControlla")));
        return 0;
    });
    OpenCardCheck(&owner, QStringLiteral("  3782 822463 10005 "));
    EXPECT_EQ(handed, QStringLiteral("3782 822463 10005"));
    expectOneMessage(MsgType::Information, CardValid(QStringLiteral("3782 822463 10005"), QStringLiteral("American Express")));

    // More than 20 characters: only the digits among the first 20 count. The whole text is kept and shown.
    dialogs.clear();
    // Its first 20 characters, "4111 1111 1111 1111 ", hold the 16 digits of a valid number; the
    // nines after them do not count, yet the verdict quotes all 39 characters.
    const QString longText = QStringLiteral("4111 1111 1111 1111 9999 9999 9999 9999");
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        handed = Ctl<QLineEdit>(d, QStringLiteral("txtNumero"))->text();
        Click(Ctl<QPushButton>(d, QStringLiteral("btnControlla")));
        return 0;
    });
    OpenCardCheck(&owner, longText);
    EXPECT_EQ(handed, longText);
    expectOneMessage(MsgType::Information, CardValid(longText, QStringLiteral("Visa")));
}

// ---------------------------------------------------------------------------------------------
// IBAN

TEST_F(CheckDialogs, IbanVerdicts)
{
    struct V { const char* typed; MsgType type; const QString* text; };
    const V cases[] = {
        {"IT60X0542811101000000123456", MsgType::Information, &kIbanValid},
        {"it60x0542811101000000123456", MsgType::Information, &kIbanValid},
        {"IT60X0542811101000000123457", MsgType::Warning, &kIbanWrong},
        {"FR1420041010050500013M02606", MsgType::Information, &kIbanValid},   // 27 characters too
        {"SM86U0322509800000000270100", MsgType::Information, &kIbanValid},
        {"IT60X054281110100000012345!", MsgType::Warning, &kIbanWrong},
        {"DE89370400440532013000", MsgType::Warning, &kIbanLength},
        {"GB82WEST12345698765432", MsgType::Warning, &kIbanLength},
        {"IT60X054281110100000012345", MsgType::Warning, &kIbanLength},
    };
    for (const V& c : cases) {
        dialogs.clear();
        TfrmIban dlg;
        typeAndCheck(dlg, "txtIban", QString::fromLatin1(c.typed));
        expectOneMessage(c.type, *c.text);
        // Only the length warning leaves the dialog visible, whether the verdict is valid or
        // wrong.
        EXPECT_EQ(dlg.isVisible(), c.text == &kIbanLength) << c.typed;   // only the length error keeps it open
    }
}

TEST_F(CheckDialogs, IbanTypedInSmallLettersIsShownInCapitals)
{
    TfrmIban dlg;
    dlg.show();
    Process();
    auto* e = Ctl<QLineEdit>(&dlg, QStringLiteral("txtIban"));
    TypeText(e, QStringLiteral("it60x0542811101000000123456"));
    EXPECT_EQ(e->text(), QStringLiteral("IT60X0542811101000000123456"));
}

TEST_F(CheckDialogs, IbanWithBlanksFromACallerGetsTheLengthWarning)
{
    // This text has 33 characters against the 27 the dialog requires, so the length warning comes
    // before any remainder check; the dialog stays visible.
    const QString grouped = QStringLiteral("IT60 X054 2811 1010 0000 0123 456");
    QString handed;
    dialogs.modalHandlers.push_back([&](QDialog* d) {
        handed = Ctl<QLineEdit>(d, QStringLiteral("txtIban"))->text();
        Click(Ctl<QPushButton>(d, QStringLiteral("btnControlla")));
        EXPECT_TRUE(d->isVisible());
        return 0;
    });
    OpenIbanCheck(&owner, QStringLiteral(" ") + grouped + QStringLiteral(" "));
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmIban")});
    EXPECT_EQ(handed, grouped);   // all 33 characters, not cut to 27
    expectOneMessage(MsgType::Warning, kIbanLength);
}
