#pragma once
// The year window: the small window between the main menu and a yearly register (estimates,
// invoices, medical reports, prescriptions). Every showing proposes the current year and makes the
// main menu the closing target; closing goes where the hidden label lblMemory says: "avvio" back to
// the main menu, a route's tag on to that route's window, any other text nowhere. Each year window
// is this one design configured by its own table.
//
// The year edit takes digits only (Enter moves to "Apri"); "Apri" accepts exactly four ASCII
// digits, checked again when pressed since a paste passes the key filter. The window names the
// year file only: it neither opens nor creates it.
#include <QString>
#include <vector>

#include "framework/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The year edit's key filter, also used by other windows that ask for a year: Enter moves the
// focus to apri; Backspace, Delete, Left, Right and the digits 0-9 pass; every other key is
// swallowed. Sets the maximum length 4.
void SetupYearEdit(QLineEdit* edit, QPushButton* apri);

// The register a year window opens. Its "Apri" takes a year of exactly four digits and hands it to
// the register window: lblFile := program folder, year, file extension; lblAnno := the year;
// caption := caption prefix, year. It then leaves the tag in lblMemory and closes.
struct YearRegister {
    QString tag;                       // "preventivi"
    TForm* (*window)() = nullptr;      // the start-up instance, looked up when the window closes
    QString button;                    // "btnApriPreventivi"
    QString fileExtension;             // ".pre"
    QString captionPrefix;             // " Varnholt 3.0 - Archivio preventivi anno "
};

// A further route that neither checks nor passes the year (the invoice window's revenue charts):
// its button leaves the tag in lblMemory and closes.
struct YearRoute {
    QString tag;                       // "statistiche_fat"
    TForm* (*window)() = nullptr;
    QString button;                    // "btnApriRiepStats"
    QString heading;                   // "intAnnoRiepStats"
    QString headingText;
};

struct YearWindowTable {
    QString className;                 // "TfrmMenuPreventivi"; the start-up instance drops the T
    QString caption;                   // " Varnholt 3.0 - Emissione Preventivi"
    QString yearEdit;                  // "txtAnnoPreventivi"
    QString yearLabel;                 // name of the "Anno:" label (empty: none)
    QString heading;                   // "intAnnoPreventivi", above the year
    QString headingText;               // "Archivio preventivi:"
    QString infoLabel;                 // "lblInfo"
    QString infoText;                  // one line on what the window is for
    QString helpTitle;                 // topic shown by imgGuida
    YearRegister reg;
    std::vector<YearRoute> otherRoutes;
};

class TYearWindow : public TForm {
    Q_OBJECT
public:
    explicit TYearWindow(const YearWindowTable& table, QWidget* owner = nullptr);
    const YearWindowTable& Table() const { return m_table; }

    // Handlers, as the buttons and images run them.
    void btnApriClick();                       // the register's "Apri"
    void btnApriRouteClick(const QString& tag); // a further route's "Apri"
    void imgGuidaClick();
    void imgEsciClick() { close(); }

    // True when text is a year "Apri" accepts: exactly four characters, each 0-9.
    static bool IsYearText(const QString& text);

protected:
    // The panel with the year edit and the routes, built on first use.
    void BuildContent() override;
    void FormShow() override;
    void FormClose() override;

private:
    // The window a closing target names; nullptr for an unknown tag.
    TForm* RouteWindow(const QString& tag) const;

    YearWindowTable m_table;
    QLineEdit* m_anno = nullptr;
    QLabel* m_memory = nullptr;
    QPushButton* m_apri = nullptr;
};
