// Controls reached by name belong to the window itself, never to a dialog it owns; an amount field
// showing "0,00" is selected when it is entered.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "TestSupport.h"
#include "framework/Controls.h"
#include "framework/ListWindow.h"
#include "text/Numbers.h"

using namespace varnholt;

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
    ASSERT_TRUE(SetTextOf(&window, QStringLiteral("txtCliente"), QStringLiteral("ROSSI MARIO")));
    EXPECT_EQ(own->text(), QStringLiteral("ROSSI MARIO"));
    EXPECT_TRUE(filter->text().isEmpty());
    EXPECT_EQ(TextOf(&window, QStringLiteral("txtCliente")), QStringLiteral("ROSSI MARIO"));
    EXPECT_EQ(WindowControl(&window, QStringLiteral("txtNessuno")), nullptr);
}

namespace {

enum class Entry { Tab, Enter, Click };

struct EntryCase {
    const char* what;
    const char* shown;  // what the amount field holds before it is entered
    Entry entry;
    const char* typed;
    const char* left;   // the field's text once it is left again
};

// An amount field that shows "0,00" is selected whole however the focus arrives, so typing replaces
// the zero (the key filter still holds); a field holding another amount keeps the cursor where the
// click put it, and a second click into the zero field places the cursor as usual.
TEST(AmountFields, EnteringAZeroAmountSelectsItSoTypingReplacesIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    before->setObjectName(QStringLiteral("txtDescrizione"));
    auto* amount = new QLineEdit(&window);
    amount->setObjectName(QStringLiteral("txtPrezzo"));
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amount->setFixedWidth(200);
    layout->addWidget(before);
    layout->addWidget(amount);
    FieldOptions first;
    first.enterNext = amount;
    SetupField(before, first);
    FieldOptions o;
    o.keys = KeyFilter::Amount;
    o.enterNext = before;
    o.onExit = [amount] { amount->setText(FormattaImporto(amount->text(), AmountRule::Archive, amount->maxLength())); };
    SetupField(amount, o);
    window.show();
    QApplication::setActiveWindow(&window);
    Process();

    const EntryCase cases[] = {
        {"Tab", "0,00", Entry::Tab, "120,50", "120,50"},
        {"Enter", "0,00", Entry::Enter, "120,50", "120,50"},
        {"click", "0,00", Entry::Click, "120,50", "120,50"},
        {"click, letters refused", "0,00", Entry::Click, "7x.5", "75,00"},
        // The click lands left of the right-aligned text: the cursor goes before it.
        {"click into another amount", "12,00", Entry::Click, "5", "512,00"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        amount->setText(QLatin1String(c.shown));
        before->setFocus(Qt::OtherFocusReason);
        Process();
        ASSERT_TRUE(before->hasFocus());
        switch (c.entry) {
        case Entry::Tab: QTest::keyClick(before, Qt::Key_Tab); break;
        case Entry::Enter: QTest::keyClick(before, Qt::Key_Return); break;
        case Entry::Click: QTest::mouseClick(amount, Qt::LeftButton, Qt::NoModifier, amount->rect().center()); break;
        }
        Process();
        ASSERT_TRUE(amount->hasFocus());
        EXPECT_EQ(amount->hasSelectedText(), QLatin1String(c.shown) == QLatin1String("0,00"));
        QTest::keyClicks(amount, QLatin1String(c.typed));
        Process();
        before->setFocus(Qt::OtherFocusReason);
        Process();
        EXPECT_EQ(amount->text(), QLatin1String(c.left));
    }

    // Once in the field, a click places the cursor even on "0,00".
    amount->setText(QStringLiteral("0,00"));
    amount->setFocus(Qt::OtherFocusReason);
    Process();
    QTest::mouseClick(amount, Qt::LeftButton, Qt::NoModifier, amount->rect().center());
    Process();
    EXPECT_FALSE(amount->hasSelectedText());
}

} // namespace
