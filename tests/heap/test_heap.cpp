// The heap keeps what a long list frees, so the next list does not fault its pages in again.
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

    // A 2 MB grid page comes from the heap, not from a mapping of its own.
    const size_t mapped = mallinfo2().hblkhd;
    void* page = std::malloc(2 << 20);
    EXPECT_EQ(mallinfo2().hblkhd, mapped);
    std::free(page);
}

TEST(Heap, LargeBlocksStartOnAHugePageAndAreReusedOnceFreed)
{
    RUN_IN_A_PROCESS_OF_ITS_OWN();   // the blocks kept are the process's: none from an earlier test
    constexpr size_t huge = size_t(2) << 20;
    // Sizes come in whole multiples of 2 MB, doubling.
    EXPECT_EQ(LargeBlockSize(1), huge);
    EXPECT_EQ(LargeBlockSize(huge), huge);
    EXPECT_EQ(LargeBlockSize(huge + 1), 2 * huge);
    EXPECT_EQ(LargeBlockSize(5 * huge), 8 * huge);
    // A block starts on a huge page, can be written to its end, and comes back for the next block
    // of its size once freed; a block of another size is another block.
    char* a = static_cast<char*>(AllocateLarge(100));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % huge, 0u);
    std::memset(a, 0x5A, huge);
    FreeLarge(a, 100);
    char* b = static_cast<char*>(AllocateLarge(huge));
    EXPECT_EQ(b, a);
    char* c = static_cast<char*>(AllocateLarge(huge + 1));
    EXPECT_NE(c, a);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c) % huge, 0u);
    std::memset(c, 0x5A, 2 * huge);
    FreeLarge(b, huge);
    FreeLarge(c, huge + 1);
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
