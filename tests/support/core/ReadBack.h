#pragma once
// Reads written documents back through the programs that will open them: LibreOffice headless
// (Calc for ".xls", Writer for ".rtf") and pdftotext for PDFs. Each LibreOffice call starts with a
// profile of its own, so tests running in parallel never share one: a copy of one prepared once per
// run in the build folder.
#include <QString>
#include <vector>

// One cell as Calc shows it: its text, and whether Calc holds it as text (not a number or formula).
struct SheetCell {
    QString text;
    bool isText = false;
    // A number's value as Calc holds it, whatever the locale: "212.5", "-0.5", "1E-015"; empty for
    // a text or an empty cell.
    QString value;
};
using SheetRows = std::vector<std::vector<SheetCell>>;

// Opens `file` in LibreOffice Calc and returns the cells of its first sheet, row by row, as shown:
// the rows up to the last one holding a cell, each with the columns up to the last column holding
// one. On failure returns no rows and puts the reason in *error (tests ASSERT on it; they never skip).
SheetRows ReadSheetBack(const QString& file, QString* error = nullptr);

// Opens `file` (".rtf" or anything Writer reads) in LibreOffice Writer and returns its plain text
// (UTF-8 decoded, no byte-order mark, lines ended by '\n').
QString ReadDocumentText(const QString& file, QString* error = nullptr);

// Runs pdftotext on `pdf` and returns its text (pages end in '\f'); `layout` keeps the page layout.
QString ReadPdfText(const QString& pdf, bool layout = false, QString* error = nullptr);
