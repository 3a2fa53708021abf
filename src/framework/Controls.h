#pragma once
// Small controls and field behaviours shared by every window: clickable pictures, toolbar buttons,
// the yellow highlight, the Enter ring, key filters, upper-casing, hover hints and exit rules.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <functional>

class QKeyEvent;
class QPushButton;

// A picture (or caption picture) that acts on a click; shows the hand cursor.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(const QString& name, QWidget* parent = nullptr);
signals:
    void clicked();
    void pressed();
    void released();
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A toolbar button drawn as an image: it takes no focus, so the focused field keeps its text as typed.
class TToolButton : public QToolButton {
    Q_OBJECT
public:
    TToolButton(const QString& name, const QString& text, QWidget* parent = nullptr);
    // As wide as its caption and a small padding, so that a long toolbar fits a 1024-pixel screen.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// Colours set through the palette (never a style sheet).
void SetFill(QWidget* w, const QColor& background);
void SetTextColour(QWidget* w, const QColor& colour);
// A caption bar: bold text of colour fg on bg.
void SetBar(QWidget* w, const QColor& bg, const QColor& fg);

// The control of a window by name, never one of a dialog the window owns (its controls may bear
// the same names).
QWidget* WindowControl(QWidget* window, const QString& name);
template <class T> T* WindowControlAs(QWidget* window, const QString& name)
{
    return qobject_cast<T*>(WindowControl(window, name));
}

// The edit is at least wide enough to show sample (a typical full value) in its own font.
void SetRoomFor(QLineEdit* edit, const QString& sample);

// A hidden label used as memory of a window (lblMemory, lblFile, lblAnno, ...).
QLabel* MemoryLabel(const QString& name, QWidget* parent);

// A push button with its objectName; a label with its objectName when one is given.
QPushButton* NamedButton(const QString& name, const QString& text, QWidget* parent);
QLabel* NamedLabel(const QString& text, QWidget* parent, const QString& name = QString());
// A framed picture showing its caption in bold Verdana ("Guida", "Esci" of the year and summary
// panels), at least 64 pixels wide and minHeight high.
TImage* CaptionPicture(const QString& name, const QString& text, QWidget* parent, int pointSize = 10,
                       int minHeight = 32);

enum class KeyFilter { None, Digits, Amount };

// The key filter is for typed characters: a key that types none (Backspace, Delete, the arrows,
// Home, End, selecting with Shift, the shortcuts Ctrl+A, Ctrl+C/X/V/Z ...) is the field's own and
// passes; a typed character passes when the filter takes it (digits; an amount also the comma).
bool KeyPasses(KeyFilter keys, const QKeyEvent* key);
// Whether a key press types a character into an edit: a printable text without Ctrl, Alt or Meta.
bool TypesCharacter(const QKeyEvent* key);
// The field's own rule for its whole text after a paste: digits only; an amount, digits with at
// most one comma (what its exit rule reads as an amount). The empty text passes.
bool TextPasses(KeyFilter keys, const QString& text);
// A paste into field (Ctrl+V or Shift+Insert, the middle button, "Incolla" of the context menu, a
// drop) goes in only when the text it leaves passes rule and fits the field's maximum length whole;
// otherwise nothing changes. A combo box is guarded in its edit.
void AcceptPastesThat(QWidget* field, std::function<bool(const QString&)> rule);

// Configures a field: every option is optional.
struct FieldOptions {
    QWidget* highlight = nullptr;            // eff rectangle shown while the field has the focus
    QWidget* enterNext = nullptr;            // Enter moves the focus here
    std::function<void()> enterAction;       // or Enter runs this
    KeyFilter keys = KeyFilter::None;        // typed characters: digits (and comma) only; pastes by
                                             // TextPasses (KeyPasses, AcceptPastesThat)
    bool upperTrim = false;                  // upper-case a-z and trim while typing
    std::function<void()> onExit;            // exit rule (after the highlight is hidden)
    std::function<void()> onEnter;           // entry action (after the highlight is shown)
    std::function<void()> onKey;             // every key press but Tab and Shift+Tab, before the
                                             // Enter move and the key filter (accepted or refused)
};
// Every field with a key filter also takes only the pastes its TextPasses rule takes, and one with
// the amount filter selects a "0,00" on entry (SelectZeroAmountOnEntry).
void SetupField(QWidget* field, const FieldOptions& options);

// An amount field that shows "0,00" selects its whole text when it gets the focus (Tab, Enter, a
// click or the program), so typing replaces the zero instead of being added to it. A click that
// gives the focus selects when the button is released, so the press that places the cursor does
// not undo it; a field holding any other text keeps its cursor where it is put.
void SelectZeroAmountOnEntry(QLineEdit* edit);

// A yellow rectangle behind a field; hidden until the field gets the focus.
QWidget* MakeHighlight(QWidget* field, const QString& name);

// Moving the mouse over the control writes hint into the status line; moving over the window
// afterwards clears it. A text the window itself wrote into the line stays until a hint replaces it.
void SetHint(QWidget* control, QLabel* panInfo, const QString& hint);
void ClearHintOnHover(QWidget* window, QLabel* panInfo);
