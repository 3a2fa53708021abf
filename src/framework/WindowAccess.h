#pragma once
// How a window reaches the other windows of the program without knowing their classes: the
// start-up windows found by their names, the text of a control read and set by one rule, a card
// as the target of a lookup's pick, and the main menu shown again.
#include <QByteArray>
#include <QString>

class QWidget;
class TForm;

namespace varnholt {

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
// The same kinds the other way: an editable combo takes the text as its edit text, a fixed one
// selects the item of that text; a check box is ticked by "Sì" only. False for another kind.
bool SetTextOf(QWidget* control, const QString& text);

// ---- picks into a card

// What a lookup hands a card: the record it has just read and its 0-based position in the file.
class ICardPick {
public:
    virtual ~ICardPick() = default;
    virtual void LoadPicked(const QByteArray& record, qint64 position) = 0;
};
// The start-up window of that name as a pick target; nullptr when it is missing or no card.
ICardPick* CardPickTarget(const QString& objectName);

} // namespace varnholt
