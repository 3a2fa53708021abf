#pragma once
// TSchedaDocumento: one estimate or invoice in its year file ("AAAA.pre", "AAAA.fat"): 4,926 bytes,
// 246 short-string fields. 28 header fields, seven columns of 30 article lines stored column by
// column (all quantities, then all codes, ...), 8 closing fields. Every field is named after the
// window control it is stored from, without the control prefix ("Quant07" from txtQuant07,
// "Es07" from chkEs07, "Veicolo" from memVeicolo).
#include <QString>

#include "storage/RecordLayout.h"

namespace varnholt::documents {

constexpr int kLines = 30;          // article lines of a document
constexpr int kLinesPerPage = 5;    // lines shown on one page panel
constexpr int kPages = kLines / kLinesPerPage;
constexpr int kRecordSize = 4926;

// Name of a line field: LineField("Quant", 7) == "Quant07".
QString LineField(const char* column, int line);
// Two-digit line number: "07".
QString LineNo(int line);

const varnholt::RecordLayout& SchedaDocumentoLayout();

} // namespace varnholt::documents
