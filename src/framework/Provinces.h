#pragma once
// The Italian province codes offered by every province combo edit of the program.
#include <QStringList>

// The 112 two-letter codes, in the order the drop-down lists show them.
const QStringList& ProvinceCodes();
