#pragma once
// TSchedaReferto: one medical report in a year file "<yyyy>.ref" (27,299 bytes, 35 fields).
// Unlike the other records its fields are character arrays ended by a NUL byte (room + 1 bytes),
// and its texts are stored and read back as typed; only the attachment fields are trimmed when
// read. Every field is named after its window control without the "txt"/"chk"/"lbl" prefix.
#include "storage/RecordLayout.h"

const varnholt::RecordLayout& SchedaRefertoLayout();

constexpr int kSchedaRefertoSize = 27299;
// Room of each of the six long texts (symptoms .. diagnosis).
constexpr int kRefertoLongText = 4000;
