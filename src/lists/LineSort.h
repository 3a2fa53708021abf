#pragma once
// The order of the sorted lists: texts compared with a-z folded to A-Z and otherwise by UTF-16 code
// unit (CompareTextAZ), equal texts in their original order.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace varnholt {

// The indices of texts in that order. The lines of a practice share long beginnings (one patient on
// many appointments, "Aspirina 1..", "Aspirina 2.."), so a comparison sort would pay the shared
// beginning at every comparison: this sorts by a few characters at a time and reads each shared
// beginning once per line (three-way radix quicksort), with no folded copy of the texts.
//
// prefixes (optional): SortPrefixAZ of each text, taken when the lines were built and still in the
// processor's cache; without them the sort reads every text's beginning first.
struct TSortPrefix {
    static constexpr int kLevels = 3;
    unsigned __int128 key[kLevels];   // the first 21 characters, seven a key
};
TSortPrefix SortPrefixAZ(const QString& text);
std::vector<uint32_t> SortedOrderAZ(const std::vector<const QString*>& texts,
                                    const std::vector<TSortPrefix>* prefixes = nullptr);

// The same for n texts stored in Windows-1252 (text(i): the bytes of text i), in the order of their
// decoded characters (the bytes 0x80-0x9F as the characters they stand for), without decoding
// them. prefixes: SortPrefixAZ of every text. The indices, in order, go to order[0..n).
struct TSortBytes {
    const char* bytes;
    uint32_t size;
};
TSortPrefix SortPrefixAZ(const char* bytes, uint32_t size);
// The same reading the 24 bytes at bytes whatever the size (the caller's buffer holds them).
TSortPrefix SortPrefixAZPadded(const char* bytes, uint32_t size);
void SortOrderAZ(uint32_t n, const std::function<TSortBytes(uint32_t)>& text, const TSortPrefix* prefixes,
                 uint32_t* order);

} // namespace varnholt
