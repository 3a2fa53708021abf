#pragma once
// TSchedaPaziente: one patient card in "Pazienti.qrv" (46,020 bytes, 538 short-string fields).
// Every field is named after its card control without the "txt"/"lbl" prefix; the numbered
// rows ("DataPrest01" .. "DataPrest96") are fields of their own, stored column by column.
#include "storage/RecordLayout.h"

#include <QString>

const varnholt::RecordLayout& SchedaPazienteLayout();

// ProgramFolder() + "Pazienti.qrv"
QString PazientiFile();

// Row counts of the repeated columns.
constexpr int PazientiTherapyRows = 18;
constexpr int PazientiServiceRows = 96;
constexpr int PazientiAnalysisRows = 32;
constexpr int PazientiAttachments = 3;
