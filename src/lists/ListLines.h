#pragma once
// The lines of a list and the record position of each, kept as Windows-1252 bytes in large blocks.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "heap/Heap.h"
#include "lists/LineBuilder.h"
#include "lists/LineSort.h"

// A listed line and the record position it came from.
struct TListLine {
    QString text;
    qint64 position = -1;
};

// The lines of a list and the record position of each. The lines lie one after the other in large
// blocks as Windows-1252 bytes, the code page of the fields they are made of: a list of 50,000
// lines costs a few blocks instead of a string each (varnholt::AllocateLarge: huge pages, reused
// from one list to the next), clearing it frees a few blocks, and a line is decoded only when it is
// shown or asked for. A line holding a character the code page has no byte for is kept as it is,
// in UTF-16.
class TListLines {
public:
    TListLines() = default;
    TListLines(const std::vector<TListLine>& lines);
    TListLines(const TListLines& other);
    TListLines(TListLines&& other) noexcept { swap(other); }
    TListLines& operator=(const TListLines& other);
    TListLines& operator=(TListLines&& other) noexcept
    {
        TListLines(std::move(other)).swap(*this);
        return *this;
    }
    void swap(TListLines& other) noexcept;

    size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    QString Text(size_t i) const;
    qint64 Position(size_t i) const { return m_lines[i].position; }
    TListLine operator[](size_t i) const { return {Text(i), Position(i)}; }
    // Line i as stored: true with its Windows-1252 bytes, false for a line kept in UTF-16.
    bool Bytes(size_t i, QByteArrayView& bytes) const;
    QStringList Texts() const;
    operator std::vector<TListLine>() const;

    // Lines to be sorted: each line's sort prefix is taken as it is added, while it is in the
    // processor's cache (lists/LineSort.h).
    void KeepSortPrefixes() { m_keepPrefixes = true; }
    void Append(const QString& text, qint64 position);
    void Append(const TLineBuilder& line, qint64 position);
    void Clear();
    // Puts the lines in the order of the sorted lists: CompareTextAZ, equal lines in the order they
    // had.
    void Sort();

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TListLine;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TListLine;
        const_iterator(const TListLines* lines, size_t i) : m_lines(lines), m_i(i) {}
        TListLine operator*() const { return (*m_lines)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_i == other.m_i; }
        bool operator!=(const const_iterator& other) const { return m_i != other.m_i; }

    private:
        const TListLines* m_lines;
        size_t m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Line {
        const char* text;   // the bytes, or the UTF-16 code units of a wide line
        uint32_t size;      // bytes or code units
        bool wide;
        qint64 position;
    };
    struct BlockFree {
        size_t size;
        bool large;
        void operator()(char* block) const;
    };
    using Block = std::unique_ptr<char, BlockFree>;
    static constexpr size_t kSlack = 32;
    char* room(size_t bytes, size_t align);
    static varnholt::TSortPrefix prefixOf(const Line& line);
    void added();
    void appendWide(const char16_t* text, qsizetype size, qint64 position);
    std::vector<Line, varnholt::LargeAllocator<Line>> m_lines;
    std::vector<varnholt::TSortPrefix, varnholt::LargeAllocator<varnholt::TSortPrefix>> m_prefixes;
    std::vector<Block> m_blocks;
    char* m_free = nullptr;   // the unused end of the last block
    size_t m_left = 0;
    bool m_anyWide = false;
    bool m_keepPrefixes = false;
};
