// Controls reached by name belong to the window itself, never to a dialog it owns; an amount field
// showing "0,00" is selected when it is entered; the key filter of number fields is for typed
// characters only, and a paste by any route goes in only when the field's own rule takes its result.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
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

// A window with an amount field (ten characters) and a digits field, set up as the cards do.
class NumberFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        amount = new QLineEdit(&window);
        amount->setMaxLength(10);
        digits = new QLineEdit(&window);
        digits->setMaxLength(5);
        layout->addWidget(amount);
        layout->addWidget(digits);
        FieldOptions a;
        a.keys = KeyFilter::Amount;
        a.onExit = [this] { amount->setText(FormattaImporto(amount->text(), AmountRule::Archive, amount->maxLength())); };
        SetupField(amount, a);
        FieldOptions d;
        d.keys = KeyFilter::Digits;
        SetupField(digits, d);
        window.show();
        QApplication::setActiveWindow(&window);
        Process();
    }
    void key(QLineEdit* e, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        e->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(e, k, m);
        Process();
    }
    void drop(QLineEdit* e, const QString& text)
    {
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent enter(e->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QDropEvent ev(QPointF(e->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &ev);
        Process();
    }
    QWidget window;
    QLineEdit* amount = nullptr;
    QLineEdit* digits = nullptr;
};

// Ctrl+A, Home, End, the arrows, Delete and the clipboard keys work in a number field as in any
// field; only typed characters meet the filter.
TEST_F(NumberFields, EditingKeysWorkAndOnlyTypedCharactersAreFiltered)
{
    // Ctrl+A and typing replace the price: "3,2", not "4,903,2" (which would leave as 0,00).
    amount->setText(QStringLiteral("4,90"));
    key(amount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(amount, QStringLiteral("3,2"));
    EXPECT_EQ(amount->text(), QStringLiteral("3,2"));
    digits->setFocus(Qt::OtherFocusReason);
    Process();
    EXPECT_EQ(amount->text(), QStringLiteral("3,20"));
    // A quantity "1" replaced by 3, not made 31.
    digits->setText(QStringLiteral("1"));
    key(digits, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(digits, QStringLiteral("3"));
    EXPECT_EQ(digits->text(), QStringLiteral("3"));
    // Home, End, the arrows, Delete, Backspace; letters, blanks, a point and a minus still refused.
    digits->setText(QStringLiteral("12345"));
    key(digits, Qt::Key_Home);
    key(digits, Qt::Key_Delete);
    EXPECT_EQ(digits->text(), QStringLiteral("2345"));
    key(digits, Qt::Key_End);
    key(digits, Qt::Key_Backspace);
    key(digits, Qt::Key_Left);
    key(digits, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(digits->selectedText(), QStringLiteral("3"));
    QTest::keyClicks(digits, QStringLiteral("x.- 9"));
    EXPECT_EQ(digits->text(), QStringLiteral("294"));
    key(digits, Qt::Key_Right);
    EXPECT_EQ(digits->cursorPosition(), 3);
    // Cut, paste back (a second paste would not fit the five digits), undo twice.
    QApplication::clipboard()->clear();
    key(digits, Qt::Key_A, Qt::ControlModifier);
    key(digits, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(digits->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("294"));
    key(digits, Qt::Key_V, Qt::ControlModifier);
    key(digits, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(digits->text(), QStringLiteral("294"));
    key(digits, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(digits->text(), QString());
    key(digits, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(digits->text(), QStringLiteral("294"));
    key(digits, Qt::Key_A, Qt::ControlModifier);
    key(digits, Qt::Key_C, Qt::ControlModifier);
    key(amount, Qt::Key_A, Qt::ControlModifier);
    key(amount, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(amount->text(), QStringLiteral("294"));
}

struct PasteCase {
    const char* what;
    bool amountField;
    const char* before;
    int from, to;         // the selection (from == to: the cursor there)
    const char* clip;
    const char* after;    // nullptr: nothing changes
};

// Every paste route (Ctrl+V, Shift+Insert, the context menu, a drop, the middle button where the
// desktop has a selection) gives the field what its own rule takes, or leaves it as it was.
TEST_F(NumberFields, APasteGoesInOnlyWhenTheResultPassesTheFieldsRule)
{
    const PasteCase cases[] = {
        {"an amount over the whole amount", true, "4,90", 0, 4, "12,5", "12,5"},
        {"digits after the comma", true, "4,", 2, 2, "75", "4,75"},
        {"letters", true, "4,90", 0, 4, "abc", nullptr},
        {"thousands separator", true, "", 0, 0, "1.500,00", nullptr},
        {"a minus sign", true, "4,90", 0, 4, "-5", nullptr},
        {"a second comma", true, "4,", 2, 2, "1,5", nullptr},
        {"more than the field holds", true, "12345", 5, 5, "678901", nullptr},
        {"blanks", true, "", 0, 0, " 5", nullptr},
        {"digits into digits", false, "12", 2, 2, "345", "12345"},
        {"a comma into digits", false, "12", 2, 2, "3,5", nullptr},
        {"letters into digits", false, "", 0, 0, "abc", nullptr},
        {"two lines", false, "", 0, 0, "1\n2", nullptr},
    };
    for (const PasteCase& c : cases) {
        for (const char* route : {"Ctrl+V", "Shift+Insert", "menu", "drop", "middle"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + route);
            const QString r = QLatin1String(route);
            QLineEdit* e = c.amountField ? amount : digits;
            e->setFocus(Qt::OtherFocusReason);
            e->setText(QLatin1String(c.before));
            e->setSelection(c.from, c.to - c.from);
            if (c.from == c.to)
                e->setCursorPosition(c.from);
            const QString clip = QLatin1String(c.clip);
            QString expected = c.after ? QLatin1String(c.after) : QLatin1String(c.before);
            if (r == QLatin1String("Ctrl+V") || r == QLatin1String("Shift+Insert")) {
                QApplication::clipboard()->setText(clip);
                if (r == QLatin1String("Ctrl+V"))
                    key(e, Qt::Key_V, Qt::ControlModifier);
                else
                    key(e, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (r == QLatin1String("menu")) {
                QApplication::clipboard()->setText(clip);
                EXPECT_EQ(PasteByMenu(e), c.after != nullptr) << "Incolla offered";
            } else if (r == QLatin1String("drop")) {
                // A drop inserts where it lands (the middle of the field here), replacing nothing.
                if (c.after && c.from != c.to)
                    continue;
                const int at = e->cursorPositionAt(e->rect().center());
                drop(e, clip);
                if (c.after)
                    expected = QString(QLatin1String(c.before)).insert(at, clip);
            } else {
                // The desktop's selection, pasted by the middle button where it is pressed.
                if (!QApplication::clipboard()->supportsSelection() || c.from != c.to)
                    continue;
                QApplication::clipboard()->setText(clip, QClipboard::Selection);
                const int at = e->cursorPositionAt(e->rect().center());
                QTest::mouseClick(e, Qt::MiddleButton, Qt::NoModifier, e->rect().center());
                Process();
                if (c.after)
                    expected = QString(QLatin1String(c.before)).insert(at, clip);
            }
            EXPECT_EQ(e->text(), expected);
        }
    }
}

} // namespace
