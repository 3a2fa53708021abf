#pragma once
// TSchedaFornitore: one supplier card in "Fornitori.qrv" (3,643 bytes, 30 short-string fields).
// Every field is named after its card control without the "txt"/"chk"/"lbl" prefix.
#include <QString>

#include "storage/RecordLayout.h"

class TLineBuilder;

const varnholt::RecordLayout& SchedaFornitoreLayout();

// ProgramFolder() + "Fornitori.qrv"
QString FornitoriFile();

// The result line of the supplier lookup: company and owner padded to 30, "  Tel. ", the
// preferred contact padded to 20, two blanks and the notes.
QString FornitoreLine(const varnholt::Record& record);
// The line of the call-back list: the same with the pending issues in place of the notes.
QString RicontattaLine(const varnholt::Record& record);
// Their columns, as the lists write them.
TLineBuilder FornitoreColumns(const varnholt::Record& record);
TLineBuilder RicontattaColumns(const varnholt::Record& record);
