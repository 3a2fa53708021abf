#pragma once
// The supplier card printed, previewed or saved as "Fornitore.pdf", as the card shows it on screen
// (saved or not). No archive file is read.
#include <QString>

class QWidget;
namespace varnholt { class TReport; }

// The report "Scheda informativa": one A4 portrait page with the fixed picture, the title,
// 24 caption/value rows (titCampo01.., txtCampo01..), two separating lines and the footer txtCalce.
void BuildSupplierReport(varnholt::TReport& report);
// Portrait orientation, title, the 24 rows from the card's controls (trimmed) and the footer.
void FillSupplierReport(varnholt::TReport& report, QWidget* card);
// The report the card window holds (made on first use).
varnholt::TReport* SupplierReport(QWidget* card);

enum class TCardOutput { Print, Preview, Pdf };
// Fills the card's report and prints it, previews it, or writes ProgramFolder() + "Fornitore.pdf"
// and asks whether to open it. A PDF that cannot be written is reported and nothing is asked.
void OutputSupplierCard(QWidget* card, TCardOutput output);

// ProgramFolder() + "Fornitore.pdf"
QString SupplierPdfPath();
