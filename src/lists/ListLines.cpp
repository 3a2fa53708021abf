/*
 * Stores list lines packed into owned blocks, each as Windows-1252 bytes when every character
 * encodes and as UTF-16 otherwise, with its record position beside it. room hands out aligned
 * space from the current block; Append encodes into it and records a Line, and added takes its
 * sort prefix when prefixes are kept. Text decodes on demand. Sort sorts byte lines without
 * decoding unless any line is wide, then reorders only the Line entries.
 */
#include "lists/ListLines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "lists/Permutation.h"
#include "text/Cp1252.h"

using namespace varnholt;

namespace {

// The blocks of a list's lines: the first from the heap and small, so that a short list stays
// small, the next ones large blocks of 2 MB (a longer line gets a block of its own).
constexpr size_t kFirstBlock = size_t(16) << 10;
constexpr size_t kBlock = size_t(2) << 20;

} // namespace

void TListLines::BlockFree::operator()(char* block) const
{
    if (large)
        FreeLarge(block, size);
    else
        delete[] block;
}

char* TListLines::room(size_t bytes, size_t align)
{
    // Every line has kSlack bytes after it in its block: the line writers may overwrite them and
    // the sort reads past short lines.
    size_t pad = (align - reinterpret_cast<uintptr_t>(m_free) % align) % align;
    // A new block is opened on the first call and whenever pad, the line and kSlack do not all
    // fit, so kSlack bytes always remain after the last line.
    if (!m_free || pad + bytes + kSlack > m_left) {
        Block block;
        // Example: a 100-byte line on an empty list needs 100 + 1 + 32 = 133 bytes, within 16 KB,
        // so it gets the heap block; every later block is large.
        if (m_blocks.empty() && bytes + align + kSlack <= kFirstBlock) {
            block = Block(new char[kFirstBlock], BlockFree{kFirstBlock, false});
            m_left = kFirstBlock;
        } else {
            const size_t size = LargeBlockSize(std::max(kBlock, bytes + align + kSlack));
            block = Block(static_cast<char*>(AllocateLarge(size)), BlockFree{size, true});
            m_left = size;
        }
        m_free = block.get();
        m_blocks.push_back(std::move(block));
        // The new block's start may be aligned differently, so pad is taken again.
        pad = (align - reinterpret_cast<uintptr_t>(m_free) % align) % align;
    }
    char* at = m_free + pad;
    m_free = at + bytes;
    m_left -= pad + bytes;
    return at;
}

TSortPrefix TListLines::prefixOf(const Line& line)
{
    if (line.wide)
        return SortPrefixAZ(QString(reinterpret_cast<const QChar*>(line.text), qsizetype(line.size)));
    // Reads 24 bytes from text even for a shorter line; the kSlack bytes after each line keep that
    // read inside the block.
    return SortPrefixAZPadded(line.text, line.size);
}

void TListLines::added()
{
    // Pushed right after its line, so prefix i belongs to line i.
    if (m_keepPrefixes)
        m_prefixes.push_back(prefixOf(m_lines.back()));
}

void TListLines::appendWide(const char16_t* text, qsizetype size, qint64 position)
{
    char* at = room(size_t(size) * sizeof(char16_t), alignof(char16_t));
    std::memcpy(at, text, size_t(size) * sizeof(char16_t));
    m_lines.push_back({at, uint32_t(size), true, position});
    m_anyWide = true;
    added();
}

void TListLines::Append(const QString& text, qint64 position)
{
    const qsizetype n = text.size();
    char* at = room(size_t(n), 1);
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    // room has already taken n bytes here; the wide copy takes 2n more after them.
    if (!EncodeCp1252(units, n, at)) {
        // The bytes written stay unused in the block: the line is kept as it is.
        appendWide(units, n, position);
        return;
    }
    m_lines.push_back({at, uint32_t(n), false, position});
    added();
}

void TListLines::Append(const TLineBuilder& line, qint64 position)
{
    const qsizetype n = line.Length();
    char* at = room(size_t(n), 1);
    if (!line.WriteCp1252(at)) {
        const QString text = line.Line();
        appendWide(reinterpret_cast<const char16_t*>(text.constData()), n, position);
        return;
    }
    m_lines.push_back({at, uint32_t(n), false, position});
    added();
}

TListLines::TListLines(const std::vector<TListLine>& lines)
{
    m_lines.reserve(lines.size());
    for (const TListLine& line : lines)
        Append(line.text, line.position);
}

TListLines::TListLines(const TListLines& other)
{
    *this = other;
}

TListLines& TListLines::operator=(const TListLines& other)
{
    if (this == &other)
        return *this;
    Clear();
    m_lines.reserve(other.m_lines.size());
    for (const Line& line : other.m_lines) {
        // The copy packs lines into fresh blocks, leaving out the bytes of failed encodings; a
        // wide line's size counts code units, so it takes twice its size in bytes.
        const size_t n = line.size * (line.wide ? sizeof(char16_t) : 1);
        char* at = room(n, line.wide ? alignof(char16_t) : 1);
        std::memcpy(at, line.text, n);
        m_lines.push_back({at, line.size, line.wide, line.position});
    }
    m_prefixes = other.m_prefixes;
    m_anyWide = other.m_anyWide;
    m_keepPrefixes = other.m_keepPrefixes;
    return *this;
}

void TListLines::swap(TListLines& other) noexcept
{
    m_lines.swap(other.m_lines);
    m_prefixes.swap(other.m_prefixes);
    m_blocks.swap(other.m_blocks);
    std::swap(m_free, other.m_free);
    std::swap(m_left, other.m_left);
    std::swap(m_anyWide, other.m_anyWide);
    std::swap(m_keepPrefixes, other.m_keepPrefixes);
}

void TListLines::Clear()
{
    TListLines().swap(*this);
}

QString TListLines::Text(size_t i) const
{
    const Line& line = m_lines[i];
    if (line.wide)
        return QString(reinterpret_cast<const QChar*>(line.text), qsizetype(line.size));
    // One code unit per byte, so the decoded text has exactly size units.
    QString text(qsizetype(line.size), Qt::Uninitialized);
    DecodeCp1252(line.text, line.size, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

bool TListLines::Bytes(size_t i, QByteArrayView& bytes) const
{
    const Line& line = m_lines[i];
    if (line.wide)
        return false;
    bytes = QByteArrayView(line.text, qsizetype(line.size));
    return true;
}

QStringList TListLines::Texts() const
{
    QStringList texts;
    texts.reserve(qsizetype(m_lines.size()));
    for (size_t i = 0; i < m_lines.size(); ++i)
        texts << Text(i);
    return texts;
}

TListLines::operator std::vector<TListLine>() const
{
    std::vector<TListLine> lines;
    lines.reserve(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i)
        lines.push_back((*this)[i]);
    return lines;
}

void TListLines::Sort()
{
    const size_t n = m_lines.size();
    // Prefixes are missing or short when some lines came before KeepSortPrefixes: 10 lines with 6
    // prefixes have all 10 taken again.
    if (m_prefixes.size() != n) {
        m_prefixes.clear();
        m_prefixes.reserve(n);
        for (const Line& line : m_lines)
            m_prefixes.push_back(prefixOf(line));
    }
    std::vector<uint32_t, LargeAllocator<uint32_t>> order(n);
    if (m_anyWide) {
        // Lines of both kinds: sorted as strings, which every line can be.
        const QStringList texts = Texts();
        std::vector<const QString*> pointers;
        pointers.reserve(size_t(texts.size()));
        for (const QString& t : texts)
            pointers.push_back(&t);
        // SortedOrderAZ takes a vector with the default allocator, so the prefixes are copied.
        const std::vector<TSortPrefix> prefixes(m_prefixes.begin(), m_prefixes.end());
        const std::vector<uint32_t> sorted = SortedOrderAZ(pointers, &prefixes);
        std::copy(sorted.begin(), sorted.end(), order.begin());
    } else {
        SortOrderAZ(uint32_t(n), [this](uint32_t i) { return TSortBytes{m_lines[i].text, m_lines[i].size}; },
                    m_prefixes.data(), order.data());
    }
    // Swapping with an empty vector gives back its memory; with keeping off, lines appended later
    // take no prefix, and a later Sort takes them all again.
    decltype(m_prefixes)().swap(m_prefixes);
    m_keepPrefixes = false;
    // Only the Line entries move, each carrying its position; the bytes stay in their blocks.
    ApplyOrder(order.data(), n, [this](size_t a, size_t b) { std::swap(m_lines[a], m_lines[b]); });
}
