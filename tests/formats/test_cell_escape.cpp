// The escaping of a cell's bytes, by each of its ways whatever the processor running the test: every
// length around the 16 bytes taken at once, one of & < > " at every place, runs of them, and the
// bytes next to them in value. Each cell sits in a block of its own exact size and the output in
// one of exactly the room promised, so a read or write outside them stops the sanitizer build.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "formats/CellEscape.h"

using namespace varnholt;

namespace {

using Escape = char* (*)(char*, const unsigned char*, const unsigned char*);

struct Way {
    const char* name;
    Escape escape;
};

const Way kWays[] = {
    {"scalar", EscapeCellBytesScalar},
#if defined(__SSE2__)
    {"sse2", EscapeCellBytesSse2},
#endif
    {"this processor's", EscapeCellBytes},
};

// What the file must hold: each of the four replaced, & first.
std::string plain(std::string bytes)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
    for (const auto& [c, entity] : entities)
        for (size_t at = bytes.find(c); at != std::string::npos; at = bytes.find(c, at + std::strlen(entity)))
            bytes.replace(at, 1, entity);
    return bytes;
}

// The cell escaped by way, read from a block of its own size into a block of the promised room.
std::string escaped(const Way& way, const std::string& bytes)
{
    const size_t n = bytes.size();
    std::unique_ptr<unsigned char[]> in(new unsigned char[n ? n : 1]);
    for (size_t i = 0; i < n; ++i)
        in[i] = static_cast<unsigned char>(bytes[i]);
    const size_t room = 6 * n + 16;
    std::unique_ptr<char[]> out(new char[room]);
    const char* end = way.escape(out.get(), in.get(), in.get() + n);
    if (end < out.get() || end > out.get() + room)
        return "<end outside the room>";
    return std::string(out.get(), size_t(end - out.get()));
}

std::vector<std::string> cells()
{
    std::vector<std::string> out;
    const std::string specials = "&<>\"";
    for (size_t n = 0; n <= 70; ++n) {
        out.push_back(std::string(n, 'x'));
        for (size_t k = 0; k < n; ++k) {
            std::string one(n, 'a');
            one[k] = specials[k % 4];
            out.push_back(one);
        }
        out.push_back(std::string(n, '&'));
        std::string mixed;
        for (size_t k = 0; k < n; ++k)
            mixed += k % 3 == 0 ? specials[k % 4] : char(0x80 + k);
        out.push_back(mixed);
    }
    // The bytes next to the four in value, the same with the high bit set, control and 0xFF bytes.
    std::string near;
    for (int b : {0x00, 0x01, 0x1F, 0x21, 0x23, 0x25, 0x27, 0x3B, 0x3D, 0x3F, 0x7F, 0xA2, 0xA6, 0xBC, 0xBE, 0xFF})
        near += char(b);
    for (size_t k = 0; k <= near.size(); ++k)
        out.push_back(near.substr(k) + "\"" + near.substr(0, k));
    return out;
}

} // namespace

TEST(CellEscapeTest, EveryWayGivesThePlainEntitiesAndStaysWithinTheCellAndTheRoom)
{
    const std::vector<std::string> all = cells();
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        for (const std::string& cell : all)
            ASSERT_EQ(escaped(way, cell), plain(cell)) << "cell of " << cell.size() << " bytes";
    }
}

TEST(CellEscapeTest, TextsAreWrittenInTheCodePageWithEntities)
{
    const std::u16string text = u"Citt\u00E0 & \u20AC <\"x\"> \u0141 \U0001F600.";
    std::string out(6 * text.size() + 16, '\0');
    const char* end = EscapeCellText(out.data(), text.data(), text.data() + text.size());
    EXPECT_EQ(std::string(out.data(), size_t(end - out.data())), "Citt\xE0 &amp; \x80 &lt;&quot;x&quot;&gt; ? ?.");
}
