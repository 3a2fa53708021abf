#pragma once
// TSchedaAnalisi: one clinical-analysis card in "Analisi.qrv" (4,336 bytes, 29 short-string
// fields). Every field is named after its card control without the "txt"/"chk"/"lbl" prefix.
#include "storage/RecordLayout.h"

#include <QString>

const varnholt::RecordLayout& SchedaAnalisiLayout();

// ProgramFolder() + "Analisi.qrv"
QString AnalisiFile();
