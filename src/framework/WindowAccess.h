#pragma once
// How a window reaches the other windows of the program without knowing their classes: the
// start-up windows found by their names, the text of a control read and set by one rule, a card
// or a row of a card as the target of a lookup's pick, and the main menu shown again.
#include <QByteArray>
#include <QString>

class QWidget;
class TForm;

namespace varnholt {

class Record;

// ---- start-up windows

// Makes a new window of one class, owned by owner (nullptr: no owner).
using TWindowMaker = TForm* (*)(QWidget* owner);

// Registers a start-up window under its objectName (the shell's window table, as it creates them),
// with the maker of its class when it has one.
void RegisterStartupWindow(QWidget* window, TWindowMaker makeLike = nullptr);
// The start-up window of that objectName ("frmPazienti"): the registered one while it keeps that
// name; otherwise (a test building its own window) the top-level window of that name without an
// owner, else the first top-level window of that name; nullptr when there is none.
QWidget* StartupWindow(const QString& objectName);

// A new window of the class of the registered start-up window of that name, owned by owner.
// nullptr when no start-up window of that name was registered with a maker. The caller frees it;
// it is no start-up window.
TForm* NewWindowLike(const QString& startupName, QWidget* owner);

// The one way a window opens a window of another archive (the patient, drug, analysis, supplier
// and price-list lookups): a new window of the class of the start-up window startupName
// (NewWindowLike), owned by caller, with tag in its hidden label lblMemory, shown modally and
// freed when it closes. Every opening starts afresh (filters empty, first panel shown); a pick
// writes into the start-up window that the tag names, never into the caller's own instance.
// Nothing is shown when no window of that name can be made.
void OpenArchiveWindow(QWidget* caller, const QString& startupName, const QString& tag);

// Shows the main menu again (every working window does so when it closes); nothing when the
// start-up windows have not been created.
void ShowMainMenu();

// ---- the text of a control, one rule for the whole program

// Line edit: its text; combo box: its current text; plain or rich text edit: its plain text;
// check box: "Sì" ticked, "No" not; label and other buttons: their text; anything else: empty.
QString TextOf(const QWidget* control);
// The same of the control of that objectName in window (WindowControl: a window built on first
// use is built first); empty when either is missing (found tells).
QString TextOf(QWidget* window, const QString& control, bool* found = nullptr);
// The same kinds the other way: an editable combo takes the text as its edit text, a fixed one
// selects the item of that text; a check box is ticked by "Sì" only. False for another kind.
bool SetTextOf(QWidget* control, const QString& text);
// The same into the control of that objectName in window; false when either is missing.
bool SetTextOf(QWidget* window, const QString& control, const QString& text);
// Ticks or unticks the checkable button of that objectName in window; false when it is missing or
// cannot be ticked.
bool SetCheckedOf(QWidget* window, const QString& control, bool checked);

// ---- picks into a card

// What a lookup hands a card: the record it has just read and its 0-based position in the file.
class ICardPick {
public:
    virtual ~ICardPick() = default;
    virtual void LoadPicked(const QByteArray& record, qint64 position) = 0;
};
// The start-up window of that name as a pick target; nullptr when it is missing or no card.
ICardPick* CardPickTarget(const QString& objectName);
// Hands the record (read at its 0-based position) to the start-up window of that name when it
// takes picks: the card shows exactly that record and its number. False when there is no such
// window or it takes no picks.
bool PickIntoCard(const QString& window, const Record& record, qint64 position);
// The row a numbered tag names: TagRow("presc03", "presc", 7) == 3; 0 when it names no row (the
// digits must be exactly two, from 01 to rows).
int TagRow(const QString& tag, const QString& prefix, int rows);
// A pick into one row of a card: when tag names row NN (TagRow(tag, tagPrefix, rows)), writes text
// into the control controlPrefix + NN of the start-up window of that name. False when the tag names
// no row or the control is missing.
bool PickIntoTaggedRow(const QString& tag, const QString& tagPrefix, int rows, const QString& window,
                       const QString& controlPrefix, const QString& text);

} // namespace varnholt
