#pragma once
// Row allocation shared by the image buffers: one buffer up to a size limit, separately
// allocated blocks of whole rows above it, and a row table reaching every row directly.
#include <cstdint>

namespace cbl::detail {

struct RowMemory {
    uint32_t stride = 0;
    bool blocked = false;
    int32_t linesPerBlock = 0;
    uint32_t blockCount = 0;
    unsigned char** blocks = nullptr;
    unsigned char* buffer = nullptr;
    unsigned char** rows = nullptr;
};

// Allocates height rows of rowBytes each. In the blocked layout the stride is rounded up
// to a multiple of 8 when roundBlockedStride is set. All or nothing: on failure every
// allocation made is released and std::bad_alloc is thrown. Zero-sized images and strides
// a 32-bit field cannot hold are refused the same way.
RowMemory allocateRows(uint64_t rowBytes, uint64_t height, uint64_t maxBlockBytes, bool roundBlockedStride);

// Hands the allocation to an image buffer's fields of the same names.
template <typename Image>
void adoptRows(Image& image, const RowMemory& m)
{
    image.stride = m.stride;
    image.blocked = m.blocked;
    image.linesPerBlock = m.linesPerBlock;
    image.blockCount = m.blockCount;
    image.blocks = m.blocks;
    image.buffer = m.buffer;
    image.rows = m.rows;
}

// Releases blocks, buffer and row table and nulls the pointers; stride and layout stay.
void releaseRows(unsigned char**& blocks, uint32_t blockCount, unsigned char*& buffer, unsigned char**& rows);

} // namespace cbl::detail
