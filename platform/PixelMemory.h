#pragma once

#include <cstddef>

#include <opencv2/core.hpp>

namespace strakel {

// Memory for large, long-lived pixel buffers (an engine's fitted resources).
//
// Touching fresh memory costs a page fault per 4 KiB page, and on virtual
// machines that fault costs more than decoding the pixels written into it.
// Blocks of 2 MiB and more are therefore mapped 2 MiB-aligned and advised as
// transparent huge pages (one fault per 2 MiB where the kernel allows it), and
// the most recently freed blocks are kept for reuse, so that rebuilding at a
// similar size touches no new memory (a smaller buffer in a kept block gives
// the pages it does not use back). Smaller buffers go to OpenCV's default
// allocator. Thread-safe.
cv::MatAllocator* largeBufferAllocator();

// A continuous rows x cols matrix of type from largeBufferAllocator().
// rows, cols: > 0.
cv::Mat allocateLarge(int rows, int cols, int type);

// Unmaps the blocks kept for reuse.
void releaseRecycledBuffers();

// Gives the memory of freed pixels back to the system: the blocks kept for
// reuse, and what the C allocator keeps free in its heaps (which it would
// otherwise hold on to after a large drawing). For when a much smaller
// drawing has replaced a large one; costs a few milliseconds.
void returnFreedMemory();

// Makes the C allocator give every freed buffer of kReturnedAtOnceBytes or
// more straight back to the system. By default it raises that bar to each
// large buffer freed (up to 32 MiB) and keeps the buffers below it in the
// freeing thread's heap: a program that draws at large sizes on several
// threads, as the window does, then holds what its largest drawings needed,
// in every heap, and a batch several times what its photos need. Smaller
// buffers (the default size's rasters) stay in the heaps, reused without
// fresh pages. Call once, first thing in main.
inline constexpr std::size_t kReturnedAtOnceBytes = std::size_t(4) << 20;
void returnLargeFreedBuffersAtOnce();

// Bytes currently kept for reuse, and bytes held by live matrices (tests).
std::size_t recycledBufferBytes();
std::size_t largeBufferBytesInUse();

} // namespace strakel
