#include "engine/host/Heap.h"

#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

namespace lantern {

namespace {

/// Address space only: a page costs memory once it is touched.
constexpr int kReserve = 256 << 20;
constexpr std::size_t kHugePage = 2 << 20;
constexpr int kUsualMostMappings = 65536;

}  // namespace

/// The allocator has no switch for this at run time, so it is made to take one large block and to keep it when freed.
void PreferHugePages() {
    // An allocator that stands in for the usual one, such as a sanitizer's, declines.
    if (mallopt(M_TRIM_THRESHOLD, 2 * kReserve) != 1) return;
    // Other threads would take arenas of their own, outside the block.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    const std::unique_ptr<void, decltype(&std::free)> block(std::malloc(kReserve), std::free);
    mallopt(M_MMAP_MAX, kUsualMostMappings);

    void* start = block.get();
    std::size_t size = kReserve;
    if (start && std::align(kHugePage, kHugePage, start, size)) madvise(start, size - size % kHugePage, MADV_HUGEPAGE);
}

}  // namespace lantern
