#pragma once
// The list report: the lines of a list printed under a title, as every list window and the invoice
// summaries print them.
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
namespace varnholt { class TReport; }

// ---- List report --------------------------------------------------------------------------------

// The list report: A4 landscape, title band (txtTitolo), master band (MasterData, txtRiepilogo),
// footer (txtPagina "Stampa eseguita in data [DATE]").
void BuildListReport(varnholt::TReport& report);
std::unique_ptr<varnholt::TReport> MakeListReport();
// Puts the title and the lines into a list report (heights as the design sets them).
void FillListReport(varnholt::TReport& report, const QString& title, const QStringList& lines);
// Fills the report with title and lines, prepares it and prints it.
void PrintListReport(QWidget* owner, varnholt::TReport& report, const QString& title, const QStringList& lines);
// The same on a report of its own.
void PrintListReport(QWidget* owner, const QString& title, const QStringList& lines);
