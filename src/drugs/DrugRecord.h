#pragma once
// TSchedaFarmaco: one drug card in "Farmaci.qrv" (3,949 bytes, 32 short-string fields). Every
// field is named after its card control without the "txt"/"chk"/"lbl" prefix.
#include "storage/RecordLayout.h"

#include <QString>

const varnholt::RecordLayout& SchedaFarmacoLayout();

// ProgramFolder() + "Farmaci.qrv"
QString FarmaciFile();
