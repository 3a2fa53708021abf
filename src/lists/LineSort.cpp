#include "lists/LineSort.h"

#include <algorithm>
#include <cstring>

#include "heap/Heap.h"
#include "text/Cp1252.h"

namespace varnholt {

namespace {

using Key = unsigned __int128;

// Characters per key: seven code units of 16 bits and, in the lowest 16 bits, how many of them the
// text still has. A text that ends inside the key has zeros after its end and a smaller count, so
// it comes before every longer text with the same characters (U+0000 included).
constexpr uint32_t kChunk = 7;

// The characters of a text as the order compares them: UTF-16 code units with a-z folded to A-Z.
// A text in UTF-16 (char16_t) or stored in Windows-1252 (uchar, each byte as the character it
// stands for: the bytes 0x80-0x9F sort as their characters, "€" after "ÿ").
inline char16_t foldAZ(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

struct FoldedCp1252 {
    char16_t unit[256];
    FoldedCp1252()
    {
        const char16_t* table = Cp1252Characters();
        for (int b = 0; b < 256; ++b)
            unit[b] = foldAZ(table[b]);
    }
};
const FoldedCp1252& foldedCp1252()
{
    static const FoldedCp1252 f;
    return f;
}

inline char16_t folded(char16_t c, const char16_t*) { return foldAZ(c); }
inline char16_t folded(uchar c, const char16_t* table) { return table[c]; }

// A text being sorted: its key at the depth of its range, where it is, and its original index.
template <class Unit> struct Item {
    Key key;
    const Unit* text;
    uint32_t size;
    uint32_t index;
};

template <class Unit> inline Key keyAt(const Unit* text, uint32_t size, uint32_t depth, const char16_t* table)
{
    const uint32_t avail = depth < size ? std::min(size - depth, kChunk) : 0;
    const Unit* p = text + depth;
    Key k = 0;
    for (uint32_t c = 0; c < kChunk; ++c) {
        k <<= 16;
        if (c < avail)
            k |= folded(p[c], table);
    }
    return (k << 16) | avail;
}

// CompareTextAZ of the two texts from depth on, then the original order.
template <class Unit> inline bool lessFrom(const Item<Unit>& a, const Item<Unit>& b, uint32_t depth, const char16_t* table)
{
    const uint32_t n = std::min(a.size, b.size);
    for (uint32_t i = depth; i < n; ++i) {
        if (a.text[i] == b.text[i])
            continue;
        const char16_t fa = folded(a.text[i], table), fb = folded(b.text[i], table);
        if (fa != fb)
            return fa < fb;
    }
    if (a.size != b.size)
        return a.size < b.size;
    return a.index < b.index;
}

// The keys of the first levels of every text, read once in file order (the texts lie one after the
// other in memory then) and kept side by side: most ranges are told apart within them, and their
// partitions never wait for a text scattered in memory.
constexpr uint32_t kCachedLevels = TSortPrefix::kLevels;

template <class Unit> struct Sorter {
    std::vector<Item<Unit>, LargeAllocator<Item<Unit>>> items;
    const TSortPrefix* cached = nullptr;   // the first keys of each text, by original index
    const char16_t* table = nullptr;       // Windows-1252 texts: each byte's folded character

    Key levelKey(const Item<Unit>& item, uint32_t depth) const { return cached[item.index].key[depth / kChunk]; }
};

struct Task {
    uint32_t lo, hi, depth;
    bool loaded;   // the keys of the range are those of depth
    int budget;    // partitions left at this depth before the range is sorted by comparisons
};

int partitionBudget(uint32_t n)
{
    int b = 0;
    while (n > 1) {
        n >>= 1;
        ++b;
    }
    return 2 * b + 4;
}

const Key& median3(const Key& a, const Key& b, const Key& c)
{
    if (a < b)
        return b < c ? b : (a < c ? c : a);
    return a < c ? a : (b < c ? c : b);
}

// Takes the last task off the stack and sorts its range, or partitions it and pushes the parts.
template <class Unit> void step(Sorter<Unit>& sorter, std::vector<Task>& stack)
{
    using ItemT = Item<Unit>;
    auto& items = sorter.items;
    const Task task = stack.back();
    stack.pop_back();
    ItemT* const first = items.data() + task.lo;
    const uint32_t count = task.hi - task.lo;
    if (count < 2)
        return;
    const uint32_t depth = task.depth;
    const char16_t* const table = sorter.table;
    auto byComparison = [depth, table](const ItemT& a, const ItemT& b) { return lessFrom(a, b, depth, table); };
    const bool cachedLevel = depth < kCachedLevels * kChunk;
    if (count <= 8 && !cachedLevel) {
        // Insertion sort on the texts themselves.
        for (uint32_t i = 1; i < count; ++i) {
            const ItemT x = first[i];
            uint32_t j = i;
            while (j > 0 && byComparison(x, first[j - 1])) {
                first[j] = first[j - 1];
                --j;
            }
            first[j] = x;
        }
        return;
    }
    if (task.budget <= 0) {
        // Keys that keep splitting badly: comparisons bound the work.
        std::sort(first, first + count, byComparison);
        return;
    }
    if (!task.loaded && cachedLevel) {
        for (uint32_t i = 0; i < count; ++i)
            first[i].key = sorter.levelKey(first[i], depth);
    } else if (!task.loaded) {
        // The texts lie all over the memory: ask for those a few items ahead while reading
        // this one, or every key waits for its own cache miss. (A prefetch never faults, past
        // the end of a text too; under a condition of its own the compiler drops it.)
        constexpr uint32_t ahead = 12;
        const uint32_t prefetched = count > ahead ? count - ahead : 0;
        uint32_t i = 0;
        for (; i < prefetched; ++i) {
            __builtin_prefetch(first[i + ahead].text + depth);
            first[i].key = keyAt(first[i].text, first[i].size, depth, table);
        }
        for (; i < count; ++i)
            first[i].key = keyAt(first[i].text, first[i].size, depth, table);
    }

    Key pivot;
    if (count > 64) {
        const uint32_t s = count / 8;
        pivot = median3(median3(first[0].key, first[s].key, first[2 * s].key),
                        median3(first[3 * s].key, first[4 * s].key, first[5 * s].key),
                        median3(first[6 * s].key, first[7 * s].key, first[count - 1].key));
    } else {
        pivot = median3(first[0].key, first[count / 2].key, first[count - 1].key);
    }
    // Three ways: [0, lt) below the pivot, [lt, gt) equal, [gt, count) above.
    uint32_t lt = 0, i = 0, gt = count;
    while (i < gt) {
        if (first[i].key < pivot)
            std::swap(first[lt++], first[i++]);
        else if (pivot < first[i].key)
            std::swap(first[i], first[--gt]);
        else
            ++i;
    }
    stack.push_back({task.lo, task.lo + lt, depth, true, task.budget - 1});
    stack.push_back({task.lo + gt, task.hi, depth, true, task.budget - 1});
    if (uint32_t(pivot & 0xFFFF) < kChunk) {
        // The equal texts all end inside this key: they are the same text, kept in file order.
        std::sort(first + lt, first + gt, [](const ItemT& a, const ItemT& b) { return a.index < b.index; });
    } else if (gt - lt > 1) {
        stack.push_back({task.lo + lt, task.lo + gt, depth + kChunk, false, partitionBudget(gt - lt)});
    }
}

template <class Unit> TSortPrefix prefixOf(const Unit* text, uint32_t size, const char16_t* table)
{
    TSortPrefix prefix;
    for (uint32_t level = 0; level < kCachedLevels; ++level)
        prefix.key[level] = keyAt(text, size, level * kChunk, table);
    return prefix;
}

// Sorts the items (text, size and index set) by the cached prefixes and the texts; their indices,
// in order, go to order.
template <class Unit> void sortItems(Sorter<Unit>& sorter, uint32_t* order)
{
    const uint32_t n = uint32_t(sorter.items.size());
    std::vector<Task> stack;
    if (n > 1)
        stack.push_back({0, n, 0, false, partitionBudget(n)});
    while (!stack.empty())
        step(sorter, stack);
    for (uint32_t i = 0; i < n; ++i)
        order[i] = sorter.items[i].index;
}

} // namespace

TSortPrefix SortPrefixAZ(const QString& text)
{
    return prefixOf(reinterpret_cast<const char16_t*>(text.constData()), uint32_t(text.size()), nullptr);
}

namespace {

// Four bytes, the first the lowest, as four 16-bit characters, the first the highest.
inline uint64_t spread4(uint32_t w)
{
    uint64_t v = __builtin_bswap32(w);
    v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
    return (v | (v << 8)) & 0x00FF00FF00FF00FFull;
}

} // namespace

namespace {

// The prefix from the 24 bytes at b, those from limit on taken as zero.
TSortPrefix prefixOfBytes(const char* b, uint32_t size, uint32_t limit)
{
    uint64_t w[3];
    std::memcpy(w, b, sizeof w);
    // Eight bytes at a time: a byte of 0x80-0x9F stands for a character of its own (the table
    // below); every other byte is its character, a-z folded to A-Z. Past the text, zeros (the
    // byte 0 is the character 0, and the count in each key tells them apart).
    constexpr uint64_t ones = 0x0101010101010101ull, highs = ones * 0x80;
    uint64_t c1Bytes = 0;
    for (int k = 0; k < 3; ++k) {
        uint64_t& x = w[k];
        const int valid = std::clamp(int(limit) - 8 * k, 0, 8);
        x &= valid == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * valid)) - 1;
        const uint64_t c1 = (x & (ones * 0xE0)) ^ highs;   // a zero byte where x is 0x80-0x9F
        c1Bytes |= (c1 - ones) & ~c1 & highs;
        const uint64_t h = x & ~highs;
        const uint64_t lower = (h + ones * (0x80 - 'a')) & ~(h + ones * (0x80 - 'z' - 1)) & ~x & highs;
        x ^= lower >> 2;
    }
    TSortPrefix prefix;
    uchar f[24];
    std::memcpy(f, w, sizeof w);
    if (c1Bytes == 0) {
        for (uint32_t level = 0; level < kCachedLevels; ++level) {
            const uchar* c = f + level * kChunk;
            const uint32_t depth = level * kChunk;
            const uint64_t avail = depth < size ? std::min(size - depth, kChunk) : 0;
            uint32_t first, rest = 0;
            std::memcpy(&first, c, 4);
            std::memcpy(&rest, c + 4, 3);
            prefix.key[level] = Key(spread4(first)) << 64 | (spread4(rest) | avail);
        }
        return prefix;
    }
    // With the bytes of 0x80-0x9F: each byte through the table.
    const char16_t* table = foldedCp1252().unit;
    uint64_t u[kCachedLevels * kChunk];
    for (uint32_t i = 0; i < kCachedLevels * kChunk; ++i)
        u[i] = i < limit ? table[uchar(b[i])] : 0;
    for (uint32_t level = 0; level < kCachedLevels; ++level) {
        const uint64_t* c = u + level * kChunk;
        const uint32_t depth = level * kChunk;
        const uint64_t avail = depth < size ? std::min(size - depth, kChunk) : 0;
        const uint64_t hi = c[0] << 48 | c[1] << 32 | c[2] << 16 | c[3];
        const uint64_t lo = c[4] << 48 | c[5] << 32 | c[6] << 16 | avail;
        prefix.key[level] = Key(hi) << 64 | lo;
    }
    return prefix;
}

} // namespace

TSortPrefix SortPrefixAZ(const char* bytes, uint32_t size)
{
    constexpr uint32_t n = kCachedLevels * kChunk;
    char b[24] = {};
    std::memcpy(b, bytes, std::min(size, n));
    return prefixOfBytes(b, size, std::min(size, n));
}

TSortPrefix SortPrefixAZPadded(const char* bytes, uint32_t size)
{
    return prefixOfBytes(bytes, size, std::min(size, kCachedLevels * kChunk));
}

std::vector<uint32_t> SortedOrderAZ(const std::vector<const QString*>& texts, const std::vector<TSortPrefix>* prefixes)
{
    const uint32_t n = uint32_t(texts.size());
    Sorter<char16_t> sorter;
    std::vector<TSortPrefix> own;
    if (!prefixes || prefixes->size() != texts.size()) {
        own.resize(n);
        constexpr uint32_t ahead = 8;
        for (uint32_t i = 0; i < n; ++i) {
            if (i + ahead < n)
                __builtin_prefetch(texts[i + ahead]->constData());
            own[i] = SortPrefixAZ(*texts[i]);
        }
        prefixes = &own;
    }
    sorter.cached = prefixes->data();
    sorter.items.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        auto& item = sorter.items[i];
        item.text = reinterpret_cast<const char16_t*>(texts[i]->constData());
        item.size = uint32_t(texts[i]->size());
        item.index = i;
    }
    std::vector<uint32_t> order(n);
    sortItems(sorter, order.data());
    return order;
}

void SortOrderAZ(uint32_t n, const std::function<TSortBytes(uint32_t)>& text, const TSortPrefix* prefixes,
                 uint32_t* order)
{
    Sorter<uchar> sorter;
    sorter.table = foldedCp1252().unit;
    sorter.cached = prefixes;
    sorter.items.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const TSortBytes t = text(i);
        auto& item = sorter.items[i];
        item.text = reinterpret_cast<const uchar*>(t.bytes);
        item.size = t.size;
        item.index = i;
    }
    sortItems(sorter, order);
}

} // namespace varnholt
