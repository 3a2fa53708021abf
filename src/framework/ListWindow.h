#pragma once
// The list windows: lookups (filters, then results) and flag lists (results at once). Both show one
// fixed-width text line per record, find a word among the lines, print the lines and pick a record
// into a start-up window by a double click. A member is a TListDef: its file, filters or rule,
// line builder, order, item width, count text, print title and pick.
//
// The pieces: the list core without widgets in src/lists (lists/ListDef.h the member table,
// lists/LineBuilder.h the line columns, lists/ListScan.h the filters, the scan, the find and the
// pick, which the benchmarks run too), framework/ListBox.h (the list control) and
// framework/ListReport.h (the list report); this header includes them all with the window, and
// framework/WindowAccess.h, through which members' picks write into other windows.
#include <QString>

#include "framework/Form.h"
#include "framework/ListBox.h"
#include "framework/ListReport.h"
#include "framework/WindowAccess.h"
#include "lists/ListScan.h"
#include "platform/Dialogs.h"
#include "storage/RecordLayout.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace varnholt { class TReport; }

// ---- Window -------------------------------------------------------------------------------------

class TListWindow : public TForm {
    Q_OBJECT
public:
    TListWindow(const QString& className, TListDef def, QWidget* owner = nullptr);
    const TListDef& Def() const { return m_def; }

    // Handlers, as the buttons and the list run them.
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick() { close(); }
    void btnAnnullaClick() { close(); }
    void btnApriClick();               // year panel
    void btnCloseClick() { close(); }  // year panel

    QWidget* panAvvio = nullptr;       // search windows only
    QWidget* panContainer = nullptr;
    TListBox* lstRecords = nullptr;
    QLineEdit* txtTrova = nullptr;
    QPushButton* btnTrova = nullptr;
    QPushButton* btnStampa = nullptr;
    QPushButton* btnChiudi = nullptr;
    QPushButton* btnCerca = nullptr;   // search windows only
    QPushButton* btnAnnulla = nullptr; // search windows only
    QLabel* lblMemory = nullptr;
    QLabel* lblConta = nullptr;        // search windows only
    QLabel* lblAttendere = nullptr;    // search windows only
    QLabel* lblTrovate = nullptr;      // members with a count text
    varnholt::TReport* frxReport = nullptr;      // the list report the window holds
    std::vector<QLineEdit*> filterEdits;
    // Year panel only (TListDef::yearPanel).
    QWidget* panAnno = nullptr;
    QLineEdit* txtAnno = nullptr;
    QPushButton* btnApri = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblFile = nullptr;

protected:
    // The panels, the list and the report, built on first use; until then only lblMemory (and
    // lblFile of a year panel) exist.
    void BuildContent() override;
    void FormShow() override;
    void FormClose() override;
    // Flag lists: fills the list from the file.
    void FillList();
    QString FilePath() const;
    QWidget* MakeResultPanel();
    QWidget* MakeFilterPanel();
    QWidget* MakeYearPanel();

    TListDef m_def;
    QString m_lastKey;
};
