#pragma once
// TSchedaPrescrizione: one prescription of a year file "AAAA.med" (5,891 bytes, 48 short-string
// fields). Every field is named after its window control without the "txt"/"lbl" prefix; the
// seven rows and the three attachments are stored column by column (Presc01..07, Quant01..07,
// Nota01..07, File01..03, Desc01..03).
#include "storage/RecordLayout.h"

#include <QString>

const varnholt::RecordLayout& SchedaPrescrizioneLayout();

constexpr int PrescrizioniRows = 7;
constexpr int PrescrizioniAttachments = 3;
constexpr int PrescrizioneRecordSize = 5891;

class QWidget;

// The prescription window a dialog serves: owner when it is that window (or inside it), otherwise
// the start-up instance "frmPrescrizioni"; nullptr when there is none.
QWidget* PrescriptionWindow(QWidget* owner = nullptr);
// The year file the prescription window works on: the trimmed text of its hidden label lblFile
// (empty when there is no such window).
QString PrescrizioniFile(QWidget* owner = nullptr);
