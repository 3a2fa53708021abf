#pragma once
// The export windows: a grid of the records of one file (column 0 the row number, then one column
// per item, some editable) and its export to the spreadsheet file. A member is a TExportDef: its
// file, optional selection and order, columns, file and sheet names and help title. The grid and
// its fill are in exports/ExportGrid.h; the window shows them, asks before the export, reports
// a failure and offers to open the file (framework/SpreadsheetExport.h).
#include "exports/ExportGrid.h"
#include "framework/Form.h"
#include "framework/SpreadsheetExport.h"

class QLabel;
class QTableView;
class TImage;

class TExportWindow : public TForm {
    Q_OBJECT
public:
    TExportWindow(const QString& className, TExportDef def, QWidget* owner = nullptr);
    const TExportDef& Def() const { return m_def; }
    // The grid's rows (builds the window's content when it has not been shown yet).
    TExportGrid* Grid();

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick() { close(); }

    QTableView* grdRecords = nullptr;
    TImage* cmdEsporta = nullptr;
    TImage* cmdGuida = nullptr;
    TImage* cmdEsci = nullptr;
    QLabel* panInfo = nullptr;

protected:
    // The toolbar and the grid, built on first use.
    void BuildContent() override;
    void FormShow() override;
    // Fills the grid; on a file error tells the user and offers no export.
    void FillGrid();

    TExportDef m_def;
    TExportGrid* m_grid = nullptr;
    bool m_filled = false;
};
