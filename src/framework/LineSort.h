#pragma once
// The order of the sorted lists: texts compared with a-z folded to A-Z and otherwise by UTF-16 code
// unit (CompareTextAZ), equal texts in their original order.
#include <QString>
#include <cstdint>
#include <vector>

namespace varnholt {

// The indices of texts in that order. The lines of a practice share long beginnings (one patient on
// many appointments, "Aspirina 1..", "Aspirina 2.."), so a comparison sort would pay the shared
// beginning at every comparison: this sorts by a few characters at a time and reads each shared
// beginning once per line (three-way radix quicksort), with no folded copy of the texts.
std::vector<uint32_t> SortedOrderAZ(const std::vector<const QString*>& texts);

} // namespace varnholt
