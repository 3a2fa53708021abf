// The heap keeps what a long list frees, so the next list does not fault its pages in again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <malloc.h>
#include <vector>

#include "platform/Heap.h"

using namespace varnholt;

TEST(Heap, FreedListMemoryAndLargeBuffersStayInTheHeap)
{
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
