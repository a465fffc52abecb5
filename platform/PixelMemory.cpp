#include "platform/PixelMemory.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>

namespace strakel {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Up to two freed blocks are kept: a rebuild allocates the new engine while
// the old one still exists, so alternating sizes needs both.
constexpr std::size_t kMaxRecycledBlocks = 2;
constexpr std::size_t kMaxRecycledBytes = std::size_t(512) << 20;

struct Block {
    void* data = nullptr;
    std::size_t capacity = 0;
};

// Rounds up to whole huge pages: 5 MiB becomes 6 MiB, and 6 MiB stays as it is.
std::size_t roundUp(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

Block mapBlock(std::size_t bytes)
{
    const std::size_t capacity = roundUp(bytes);
    // A size near the top of the range wraps in roundUp and comes out smaller than bytes; the
    // second test keeps the extra page added below from wrapping.
    if (capacity < bytes || capacity > SIZE_MAX - kHugePage)
        return {};
    // Over-map by one huge page and trim, so the block starts on a 2 MiB boundary.
    void* raw = mmap(nullptr, capacity + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return {};
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    // For a mapping that starts at 5 MiB, aligned is 6 MiB, so head and tail are 1 MiB each. One
    // that is already aligned has no head and gives back the whole extra page as tail.
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t head = aligned - start;
    const std::size_t tail = kHugePage - head;
    if (head > 0)
        munmap(raw, head);
    if (tail > 0)
        munmap(reinterpret_cast<void*>(aligned + capacity), tail);
    void* data = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(data, capacity, MADV_HUGEPAGE); // advice only: without huge pages the block still works
#endif
    return {data, capacity};
}

class LargeBufferAllocator final : public cv::MatAllocator {
public:
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data0, size_t* step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usageFlags) const override
    {
        std::size_t total = CV_ELEM_SIZE(type);
        for (int i = dims - 1; i >= 0; --i)
            total *= static_cast<std::size_t>(sizes[i]);
        if (data0 || total < kHugePage) {
            cv::MatAllocator* other = cv::Mat::getDefaultAllocator();
            if (other == this)
                other = cv::Mat::getStdAllocator();
            return other->allocate(dims, sizes, type, data0, step, flags, usageFlags);
        }

        Block block = takeRecycled(total);
        if (block.data) {
            // A larger block's pages past this buffer would stay resident
            // unused (a size stepped down keeps the largest size's memory):
            // they go back, and come again as fresh pages should it grow.
            if (const std::size_t used = roundUp(total); used < block.capacity)
                madvise(static_cast<char*>(block.data) + used, block.capacity - used, MADV_DONTNEED);
        } else {
            block = mapBlock(total);
        }
        if (!block.data)
            throw std::bad_alloc();
        if (step) {
            std::size_t s = CV_ELEM_SIZE(type);
            for (int i = dims - 1; i >= 0; --i) {
                step[i] = s;
                s *= static_cast<std::size_t>(sizes[i]);
            }
        }
        auto* u = new cv::UMatData(this);
        u->data = u->origdata = static_cast<uchar*>(block.data);
        u->size = total;
        u->userdata = reinterpret_cast<void*>(block.capacity);
        inUse_ += block.capacity;
        return u;
    }

    bool allocate(cv::UMatData* u, cv::AccessFlag, cv::UMatUsageFlags) const override { return u != nullptr; }

    void deallocate(cv::UMatData* u) const override
    {
        if (!u)
            return;
        const auto capacity = reinterpret_cast<std::size_t>(u->userdata);
        inUse_ -= capacity;
        recycle({u->origdata, capacity});
        delete u;
    }

    void releaseRecycled()
    {
        // The list is swapped out under the lock and unmapped after it, so other threads don't
        // wait for the system calls.
        std::vector<Block> blocks;
        {
            std::lock_guard lock(mutex_);
            blocks.swap(recycled_);
        }
        for (const Block& b : blocks)
            munmap(b.data, b.capacity);
    }

    std::size_t bytesInUse() const { return inUse_; }

    std::size_t recycledBytes() const
    {
        std::lock_guard lock(mutex_);
        std::size_t bytes = 0;
        for (const Block& b : recycled_)
            bytes += b.capacity;
        return bytes;
    }

private:
    // The smallest kept block that holds bytes without wasting more than half of it.
    Block takeRecycled(std::size_t bytes) const
    {
        std::lock_guard lock(mutex_);
        auto best = recycled_.end();
        for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
            // For a request of 3 MiB, kept blocks of 4 and 6 MiB qualify and one of 8 MiB does
            // not, as its half exceeds 3; the 4 MiB block is taken.
            if (it->capacity >= bytes && it->capacity / 2 <= bytes
                && (best == recycled_.end() || it->capacity < best->capacity))
                best = it;
        }
        if (best == recycled_.end())
            return {};
        const Block block = *best;
        recycled_.erase(best);
        return block;
    }

    // Keeps the newest blocks within the limits; unmaps the rest.
    void recycle(Block block) const
    {
        std::vector<Block> unmap;
        {
            std::lock_guard lock(mutex_);
            // A block over the byte limit could never be kept, so it goes at once and pushes no
            // other block out.
            if (block.capacity > kMaxRecycledBytes) {
                unmap.push_back(block);
            } else {
                recycled_.push_back(block);
                std::size_t bytes = 0;
                for (const Block& b : recycled_)
                    bytes += b.capacity;
                // Blocks go oldest first: with 300 and 200 MiB kept, adding 100 makes three blocks
                // and 600 MiB, so the 300 goes. The newest block fits both limits alone, so the
                // loop stops before reaching it.
                while (recycled_.size() > kMaxRecycledBlocks || bytes > kMaxRecycledBytes) {
                    bytes -= recycled_.front().capacity;
                    unmap.push_back(recycled_.front());
                    recycled_.erase(recycled_.begin());
                }
            }
        }
        for (const Block& b : unmap)
            munmap(b.data, b.capacity);
    }

    mutable std::atomic<std::size_t> inUse_{0};
    mutable std::mutex mutex_;
    mutable std::vector<Block> recycled_;
};

LargeBufferAllocator& allocatorInstance()
{
    // Never destroyed: matrices may be freed by static destructors after it.
    static auto* instance = new LargeBufferAllocator;
    return *instance;
}

} // namespace

cv::MatAllocator* largeBufferAllocator() { return &allocatorInstance(); }

cv::Mat allocateLarge(int rows, int cols, int type)
{
    CV_Assert(rows > 0 && cols > 0);
    cv::Mat m;
    // Has to be set before create, which takes the memory from the matrix's allocator.
    m.allocator = largeBufferAllocator();
    m.create(rows, cols, type);
    return m;
}

void releaseRecycledBuffers() { allocatorInstance().releaseRecycled(); }

void returnFreedMemory()
{
    // The kept blocks come from mmap, outside the C heap, so malloc_trim alone would not release
    // them.
    releaseRecycledBuffers();
    malloc_trim(0);
}

void returnLargeFreedBuffersAtOnce()
{
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kReturnedAtOnceBytes));
    // A fixed threshold leaves the heaps' trim threshold at its 128 KiB
    // default, so every render's freed rasters went back to the system and
    // their pages faulted in again at the next (a key press took half as long
    // again). Twice the threshold, as glibc's own adjustment would set it.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kReturnedAtOnceBytes));
}

std::size_t recycledBufferBytes() { return allocatorInstance().recycledBytes(); }

std::size_t largeBufferBytesInUse() { return allocatorInstance().bytesInUse(); }

} // namespace strakel
