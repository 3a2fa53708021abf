#include "heap/Heap.h"

#include <cstdint>
#include <cstdlib> // defines __GLIBC__ on the GNU C library
#include <mutex>
#include <sys/mman.h>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace varnholt {

void KeepFreedMemory()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
}

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kKeptLarge = std::size_t(128) << 20;

// The blocks freed and kept, by size.
struct LargePool {
    std::mutex mutex;
    std::vector<std::pair<void*, std::size_t>> kept;
    std::size_t keptBytes = 0;
};

LargePool& pool()
{
    static LargePool* p = new LargePool;   // never destroyed: blocks may be freed during exit
    return *p;
}

void* mapLarge(std::size_t size)
{
    // Mapped with a huge page's room to spare, then cut to a block that starts on a huge page.
    const std::size_t mapped = size + kHugePage;
    void* p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    char* begin = static_cast<char*>(p);
    char* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(begin) + kHugePage - 1) & ~(kHugePage - 1));
    if (aligned > begin)
        ::munmap(begin, std::size_t(aligned - begin));
    char* end = begin + mapped;
    if (end > aligned + size)
        ::munmap(aligned + size, std::size_t(end - (aligned + size)));
#ifdef MADV_HUGEPAGE
    ::madvise(aligned, size, MADV_HUGEPAGE);   // only a wish: without huge pages the block still works
#endif
    return aligned;
}

} // namespace

std::size_t LargeBlockSize(std::size_t bytes)
{
    std::size_t size = kHugePage;
    while (size < bytes) {
        if (size > std::size_t(-1) / 2)
            throw std::bad_alloc();
        size *= 2;
    }
    return size;
}

void* AllocateLarge(std::size_t bytes)
{
    const std::size_t size = LargeBlockSize(bytes);
    LargePool& p = pool();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        for (auto it = p.kept.begin(); it != p.kept.end(); ++it) {
            if (it->second == size) {
                void* block = it->first;
                p.kept.erase(it);
                p.keptBytes -= size;
                return block;
            }
        }
    }
    return mapLarge(size);
}

void FreeLarge(void* block, std::size_t bytes)
{
    if (!block)
        return;
    const std::size_t size = LargeBlockSize(bytes);
    LargePool& p = pool();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.keptBytes + size <= kKeptLarge) {
            try {
                p.kept.emplace_back(block, size);
                p.keptBytes += size;
                return;
            } catch (const std::bad_alloc&) {
                // no room to note it: given back below
            }
        }
    }
    ::munmap(block, size);
}

} // namespace varnholt
