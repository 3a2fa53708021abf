#pragma once
// The appointment card print (report "repScheda": title, 24 label and value rows, footer) and the
// reminder mail: both work on the card as it shows, saved or not.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace varnholt { class TReport; }

// A4 portrait: the picture "imgScheda", "txtTitolo", "titCampo01".."titCampo24" (teal labels),
// "txtCampo01".."txtCampo24" and the footer "txtCalce".
void BuildSchedaAppuntamentoReport(varnholt::TReport& report);

// The labels of rows 1 .. 20 (rows 21 .. 24 print a blank label and value).
const QStringList& SchedaAppuntamentoLabels();
// Fills the title, the rows (values trimmed; a missing value prints blank) and the footer.
void FillSchedaAppuntamentoReport(varnholt::TReport& report, const QStringList& values, const QDateTime& now);

// The reminder's subject and body for the card's day, month text, year, hour and minutes
// (each trimmed).
QString ReminderSubject();
QString ReminderBody(const QString& day, const QString& month, const QString& year, const QString& hour,
                     const QString& minutes);
