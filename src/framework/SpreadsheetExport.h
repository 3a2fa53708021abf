#pragma once
// The steps of an export to a spreadsheet file, as the user meets them: the question before, the
// file written into the program folder (formats/Spreadsheet.h writes its bytes), the failure box,
// and the offer to open the file after.
#include <QString>
#include <functional>
#include <vector>

#include "formats/Spreadsheet.h"

namespace varnholt {

// The question asked before the archive exports.
QString ExportQuestion();
// The question asked after a successful export.
QString ExportDoneQuestion();
// The failure box text.
QString ExportFailureText();

enum class TExportOutcome {
    Declined,  // No to the first question: nothing written
    Failed,    // the failure box was shown
    Written,   // written, the user did not open it
    Opened     // written and handed to the desktop
};

struct TSpreadsheetExport {
    QString fileName;                        // in the program folder, e.g. "Pazienti.xls"
    QString sheetName;
    std::vector<TSpreadsheetColumn> columns;
    int rowCount = 0;
    std::function<QString(int row, int column)> cell;
    // Instead of rowCount and cell: writes the data rows itself (BeginRow .. EndRow per row).
    std::function<void(TSpreadsheetWriter&)> writeRows;
    QString question = ExportQuestion();     // confirmation asked first
};

// The export steps: ask, write the file into the program folder, report a failure in a plain box,
// or ask whether to open the file and open it through TMisc::Open.
TExportOutcome RunSpreadsheetExport(const TSpreadsheetExport& job);

} // namespace varnholt
