#pragma once
// The patient documents printed from the patient card on screen: the card itself (print and
// preview) and the therapy and analysis sheets with the design of the windows that print or
// preview them.
// Every value is read from the card's controls as shown, saved or not; no file is read.
#include <QImage>
#include <QString>
#include <QStringList>

#include "framework/PrintSheet.h"

class QWidget;
namespace varnholt { class TReport; }

// Fills the card report from the controls of card (the patient card window) and prints it,
// or shows it in the preview when preview is true.
void PrintPatientCard(QWidget* card, bool preview);
// The report "repScheda" the card window holds (made on first use); nullptr without a card.
varnholt::TReport* CardReport(QWidget* card);

// The patient card on screen: owner when it is the card, otherwise the start-up instance
// "frmPazienti"; nullptr when there is none.
QWidget* PatientCard(QWidget* owner = nullptr);
// The trimmed text of the card control of that name (edit, memo, combo edit, label; a check box
// gives "Sì" or "No"); empty when the card has no such control.
QString CardValue(QWidget* card, const QString& name);

// The card report "Scheda informativa": one A4 portrait page, the logo of the template, the
// title, 24 caption/value rows (titCampo01.., txtCampo01..) and the footer txtCalce.
void BuildCardReport(varnholt::TReport& report);
void FillCardReport(varnholt::TReport& report, QWidget* card);

enum class TPatientSheet { Therapy, Analysis };
// The sheet templates: logo, patient block, the sheet's body and the footer.
void BuildSheetReport(varnholt::TReport& report, TPatientSheet sheet);
// Portrait orientation, the logo picture and every value of the sheet from the card.
void FillSheetReport(varnholt::TReport& report, TPatientSheet sheet, QWidget* card, const QImage& logo);

// The print-sheet window of one sheet, without its texts: the practice logo, the sheet's report
// and the patient card that fills it.
TPrintSheetDesign PatientSheetDesign(TPatientSheet sheet);
