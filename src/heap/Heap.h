#pragma once
// How the program's heap keeps the memory it frees, and the large blocks of the long lists and
// grids.
#include <cstddef>
#include <new>

namespace varnholt {

// Keeps freed memory in the heap for the next allocation instead of handing it back to the system
// at once. A list of 50,000 lines or an export frees tens of megabytes when its window is filled
// again or closed; given back, every page of the next one has to be faulted in and cleared again
// by the system, which costs more than building the lines. Blocks up to 32 MB come from the heap
// too, so the spreadsheet writer's buffers are kept as well. At most
// 128 MB of free heap is kept; past that the top of the heap is given back. Called once, first
// thing in the program.
void KeepFreedMemory();

// Large blocks for the long lists and grids (their lines, their cells, their sort): 2, 4, 8, 16 MB
// ..., aligned to 2 MB and asked of the system as huge pages where it gives them. Memory new to
// the program costs a fault for every page it touches (on a virtual machine a list of 50,000
// lines paid more for its first 25 MB than for everything else it did); in huge pages it costs one
// fault every 2 MB. A freed block is kept for the next list or grid of its size, its pages still
// in memory (at most 128 MB in all, the rest given back). Safe from any thread; raises
// std::bad_alloc when the system has no memory.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes);
// The size AllocateLarge gives for bytes: 2 MB doubled until it holds them.
std::size_t LargeBlockSize(std::size_t bytes);

// An allocator for vectors that may grow long: from kLargeFrom bytes on their storage is a large
// block, below it comes from the heap as any other.
template <class T> class LargeAllocator {
public:
    static constexpr std::size_t kLargeFrom = std::size_t(256) << 10;
    using value_type = T;
    LargeAllocator() = default;
    template <class U> LargeAllocator(const LargeAllocator<U>&) {}
    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes >= kLargeFrom ? AllocateLarge(bytes) : ::operator new(bytes));
    }
    void deallocate(T* p, std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kLargeFrom)
            FreeLarge(p, bytes);
        else
            ::operator delete(p);
    }
    friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
    friend bool operator!=(const LargeAllocator&, const LargeAllocator&) { return false; }
};

} // namespace varnholt
