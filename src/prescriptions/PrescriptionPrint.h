#pragma once
// The prescription document: one A4 portrait page filled from the prescription window as it
// stands on screen (saved or not), and the design of the two small windows that preview or print it.
#include <QImage>
#include <QString>

#include "framework/PrintSheet.h"

class QWidget;
namespace varnholt { class TReport; }

// The template "Prescrizione Medica": logo, practice heading, number box, patient block, type
// block, seven rows, doctor and footer; every memo the fill writes is named after the window
// control it shows.
void BuildPrescriptionReport(varnholt::TReport& report);
// Portrait orientation, the logo picture and every memo from the controls of window (each value
// trimmed, behind its fixed prefix); the footer tells the day and time of printing.
void FillPrescriptionReport(varnholt::TReport& report, QWidget* window, const QImage& logo);

// The print-sheet window of the prescription, without its texts: the practice logo, the
// prescription report and the prescription window that fills it.
TPrintSheetDesign PrescriptionSheetDesign();
