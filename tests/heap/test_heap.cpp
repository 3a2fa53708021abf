// The heap keeps what a long list frees, so the next list does not fault its pages in again; the
// large blocks of the lists and grids start on huge pages and come from that heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

#include "TestBase.h"
#include "heap/Heap.h"

using namespace varnholt;

TEST(Heap, FreedListMemoryAndLargeBuffersStayInTheHeap)
{
    SKIP_UNDER_SANITIZER("its allocator replaces the C library's, whose counters this test reads");
    KeepFreedMemory();
    // 50,000 lines of about 700 bytes, then freed, as when a lookup is filled again.
    std::vector<void*> lines(50000);
    for (void*& p : lines) {
        p = std::malloc(700);
        static_cast<char*>(p)[0] = 1;
    }
    const size_t grown = mallinfo2().arena;
    for (void* p : lines)
        std::free(p);
    EXPECT_GE(mallinfo2().arena, grown) << "the freed lines went back to the system";
    EXPECT_GE(mallinfo2().fordblks, size_t(50000) * 700);

    // A large block comes from the heap, not from a mapping of its own, and stays there once freed.
    const size_t mapped = mallinfo2().hblkhd;
    void* block = AllocateLarge(size_t(4) << 20);
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
    const size_t withBlock = mallinfo2().arena;
    FreeLarge(block, size_t(4) << 20);
    EXPECT_EQ(mallinfo2().arena, withBlock);
}

TEST(Heap, LargeBlocksStartOnAHugePageAndHoldWhatIsWrittenToTheirEnd)
{
    constexpr size_t huge = size_t(2) << 20;
    // Sizes come in whole multiples of 2 MB.
    EXPECT_EQ(LargeBlockSize(0), huge);
    EXPECT_EQ(LargeBlockSize(1), huge);
    EXPECT_EQ(LargeBlockSize(huge), huge);
    EXPECT_EQ(LargeBlockSize(huge + 1), 2 * huge);
    EXPECT_EQ(LargeBlockSize(5 * huge - 1), 5 * huge);
    EXPECT_THROW(LargeBlockSize(size_t(-1)), std::bad_alloc);
    // Blocks of several sizes at once start on a huge page and can be written to their end.
    std::vector<std::pair<char*, size_t>> blocks;
    for (size_t bytes : {size_t(100), huge, huge + 1, 3 * huge + 7}) {
        char* b = static_cast<char*>(AllocateLarge(bytes));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % huge, 0u) << bytes;
        std::memset(b, int(blocks.size() + 1), LargeBlockSize(bytes));
        blocks.push_back({b, bytes});
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        const size_t size = LargeBlockSize(blocks[i].second);
        EXPECT_EQ(blocks[i].first[0], char(i + 1));
        EXPECT_EQ(blocks[i].first[size - 1], char(i + 1));
        FreeLarge(blocks[i].first, blocks[i].second);
    }
    // Long vectors take large blocks, short ones the heap; either way they hold what was put in.
    std::vector<uint32_t, LargeAllocator<uint32_t>> many;
    for (uint32_t i = 0; i < 1000000; ++i)
        many.push_back(i);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(many.data()) % huge, 0u);
    for (uint32_t i = 0; i < many.size(); i += 4099)
        ASSERT_EQ(many[i], i);
    std::vector<uint32_t, LargeAllocator<uint32_t>> few(10, 7);
    EXPECT_EQ(few[9], 7u);
}
