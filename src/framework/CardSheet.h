#pragma once
// The one-page sheet of the card on screen (drug sheet, analysis sheet): a title band, one row of a
// caption and a value per field, and the footer with the date and time of printing; the small
// window that prints it ("Annulla", "Stampa"). A member is a TCardSheetDef: the card window it
// prints, its title and its rows. Values are read from the card's controls as shown, saved or not.
#include <QString>
#include <vector>

#include "framework/PrintSheet.h"

namespace varnholt { class TReport; }

struct TCardSheetRow {
    QString object;    // value object, named like the card control ("txtFarmaco")
    QString caption;   // "Nome farmaco:"
    QString control;   // the card control when named otherwise ("chkMutuabile"); a check box prints "Sì"/"No"
};

struct TCardSheetDef {
    QString card;      // start-up instance of the card ("frmFarmaci")
    QString title;     // title band text ("SCHEDA FARMACO")
    std::vector<TCardSheetRow> rows;
};

// A4 portrait, margins 10 mm: titArcataSup, per row "tit" + the value object's name without its
// prefix (the caption) and the value object, then txtCalce ("Data e ora stampa").
void BuildCardSheetReport(varnholt::TReport& report, const TCardSheetDef& def);
// Portrait orientation, each value from the card (trimmed), the footer with today's date and time.
void FillCardSheetReport(varnholt::TReport& report, const TCardSheetDef& def, QWidget* card);
// The value a row prints from card.
QString CardSheetValue(QWidget* card, const TCardSheetRow& row);

// The small window that prints the sheet ("Annulla", "Stampa"): the print-sheet window configured
// with the card's table.
class TCardSheetWindow : public TPrintSheetWindow {
    Q_OBJECT
public:
    TCardSheetWindow(const QString& className, TCardSheetDef def, QWidget* owner = nullptr);
    const TCardSheetDef& Def() const { return m_def; }

private:
    TCardSheetDef m_def;
};
