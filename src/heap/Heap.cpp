#include "heap/Heap.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library
#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace varnholt {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void KeepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
}

std::size_t LargeBlockSize(std::size_t bytes)
{
    if (bytes > std::size_t(-1) - kHugePage)
        throw std::bad_alloc();
    return bytes == 0 ? kHugePage : (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

void* AllocateLarge(std::size_t bytes)
{
    const std::size_t size = LargeBlockSize(bytes);
    void* block = std::aligned_alloc(kHugePage, size);
    if (!block)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(block, size, MADV_HUGEPAGE);   // only a wish: without huge pages the block still works
#endif
    return block;
}

void FreeLarge(void* block, std::size_t)
{
    std::free(block);
}

} // namespace varnholt
