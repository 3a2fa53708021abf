#pragma once
// Document numbering of the four yearly registers: invoices, estimates, medical reports and
// prescriptions. Each register has a section of "Varnholt.ini" with the starting number "Inizio"
// (empty or missing: 1) and "Indicazione Anno Solare" ("Sì": the year follows the number). The
// numbering dialog TfrmNumerazione edits a section; "Nuovo" of a register proposes the number by
// ProposeDocumentNumber below, the one rule all four registers use.
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TCardScheme;

// One register's numbering: the tag written into the dialog's lblMemory, the settings section and
// the caption the register gives the dialog.
struct TNumberingKind {
    QString tag;       // "referti"
    QString section;   // "Numerazione Referti"
    QString caption;   // "Impostazione inizio numerazione referti"
};
// The four kinds: "fatture", "preventivi", "referti", "prescrizioni".
const std::vector<TNumberingKind>& NumberingKinds();
// The kind of a tag compared exactly (callers trim it); nullptr when none.
const TNumberingKind* NumberingKindOf(const QString& tag);

// The starting number of a section's "Inizio" text: the trimmed text, empty meaning 1, must be a
// whole decimal number. False when it is not (a hand-edited "abc", "12,5").
bool NumberingStart(const QString& inizio, qint64& start);

// The proposed number: start + count, followed by "/" and year when the trimmed solare is "Sì".
QString DocumentNumber(qint64 start, qint64 count, const QString& solare, const QString& year);

// "Nuovo" of a register window, steps in order:
//  1. reads the kind's section into the window's hidden lblInizio and lblSolare ("1" for an empty
//     start);
//  2. opens the year file named by the trimmed lblFile (created empty when missing) and counts its
//     records of recordSize bytes;
//  3. runs clearCard, the window's own new-card step;
//  4. txtNumFatt := DocumentNumber(Inizio, count, lblSolare, year), year being the register's own
//     (the trimmed lblAnno; today's year only when the window has none);
//  5. txtData := today's date "dd/mm/yyyy".
// The settings are only read, never written back. A failure (year file neither opened nor created,
// "Inizio" not a whole number) shows the archive-access message as an error box and returns false; the steps done stay
// done (after step 3 the card is clear, with no number and no date). The window then sets its own
// further defaults and focus, when this returned true.
//
//   void TfrmReferti::cmdNuovoClick()
//   {
//       if (ProposeDocumentNumber(this, QStringLiteral("referti"), kSchedaRefertoSize,
//                                 [this] { ClearCard(); }))
//           txtOraInizio->setText(Now().toString("hh:mm"));
//   }
bool ProposeDocumentNumber(QWidget* window, const QString& tag, int recordSize,
                           const std::function<void()>& clearCard);

// The year of a register window: its trimmed lblAnno, written by its year window (today's year when
// the window has none).
QString RegisterYear(QWidget* window);

// A year register takes only dates of its year: the warning of a save whose date (a valid
// "dd/mm/yyyy") lies in another year than the register's.
QString OtherYearMessage(const QString& date, const QString& year);

// The save check of a register window's date field: a valid date of another year than the
// register's is refused with OtherYearMessage, the focus on the date, nothing written. The window
// puts it after its date check.
void KeepDatesInRegisterYear(TCardScheme& scheme, QWidget* window, QWidget* date);

// Keeps the numbers of a register's year file apart; the register window installs it on its card
// scheme (tag as above). A new card whose number another record of the year file already holds is
// refused while the file is locked for the append, so two workstations saving at once never store
// one number twice, nor does a number typed by hand: nothing is written, txtNumFatt gets the next
// number as "Nuovo" proposes it from the record count at that moment (stepping past numbers
// already held), the warning "Attenzione: il numero «N» è già stato assegnato ..." names the
// refused one and the focus goes to txtNumFatt. Numbers compare as trimmed text, the register's
// year after a "/" left out ("7/2025" and "7" are one number of 2025), a number made of digits by
// its value ("07", "7" and "007/2025" are one number of 2025; "7bis" and "7/2024" are as typed).
// Settings that give no number: the archive-access message, the card as it was. A stored card's
// rewrite keeps its own number, however it is written ("01" for "1"); a rewrite whose number
// another record of the year file holds is refused under the rewrite's lock: the warning
// "... Indicare un altro numero e ripetere il salvataggio.", the focus on txtNumFatt, which stays
// as typed, nothing written. The other records are read only when the number changed.
void KeepDocumentNumbersApart(TCardScheme& scheme, QWidget* window, const QString& tag);
