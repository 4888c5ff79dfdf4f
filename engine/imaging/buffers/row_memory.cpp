/*
 * Provides image rows either as one buffer or as several blocks, with a row table that hides the
 * difference from callers. allocateRows checks the sizes, picks the layout from the total byte
 * count and fills the row pointers last. releaseRows undoes both layouts and is also the cleanup
 * when an allocation fails halfway.
 */
#include "engine/imaging/buffers/row_memory.h"
#include <algorithm>
#include <limits>
#include <new>

namespace cbl::detail {

namespace {
// Null entries let releaseRows run over a table whose blocks are only partly allocated.
unsigned char** newBlockTable(uint32_t count)
{
    unsigned char** blocks = new unsigned char*[count];
    std::fill(blocks, blocks + count, nullptr);
    return blocks;
}
} // namespace

RowMemory allocateRows(uint64_t rowBytes, uint64_t height, uint64_t maxBlockBytes, bool roundBlockedStride)
{
    if (rowBytes == 0 || height == 0)
        throw std::bad_alloc();
    // Totals above 2^63 cannot be allocated anyway; refusing them keeps the products exact.
    if (rowBytes > std::numeric_limits<uint32_t>::max() || height > std::numeric_limits<int32_t>::max())
        throw std::bad_alloc();

    RowMemory m;
    uint64_t stride = rowBytes;
    uint64_t total = stride * height;
    // Only the blocked layout is rounded, for example from 13 to 16 bytes; a single buffer stays
    // tightly packed.
    if (total > maxBlockBytes && roundBlockedStride) {
        stride = (stride + 7) & ~uint64_t(7);
        total = stride * height;
    }
    // Rounding can lift a stride just below 2^32 to exactly 2^32, hence this second check.
    if (stride > std::numeric_limits<uint32_t>::max())
        throw std::bad_alloc();
    m.stride = static_cast<uint32_t>(stride);

    if (total > maxBlockBytes) {
        m.blocked = true;
        // A row larger than the limit still gets a block of its own. Stride 1000, limit 4096 and
        // height 10 give 4 rows per block and 3 blocks, the last with 2 rows.
        const uint64_t lines = stride <= maxBlockBytes ? maxBlockBytes / stride : 1;
        m.linesPerBlock = static_cast<int32_t>(std::min<uint64_t>(lines, height));
        m.blockCount = static_cast<uint32_t>((height + m.linesPerBlock - 1) / m.linesPerBlock);
        m.blocks = newBlockTable(m.blockCount);
        try {
            for (uint32_t i = 0; i < m.blockCount; ++i) {
                const uint64_t first = uint64_t(i) * m.linesPerBlock;
                const uint64_t lines = std::min<uint64_t>(m.linesPerBlock, height - first);
                m.blocks[i] = new unsigned char[stride * lines];
            }
            m.rows = new unsigned char*[height];
        } catch (...) {
            releaseRows(m.blocks, m.blockCount, m.buffer, m.rows);
            throw std::bad_alloc();
        }
        for (uint64_t y = 0; y < height; ++y)
            m.rows[y] = m.blocks[y / m.linesPerBlock] + stride * (y % m.linesPerBlock);
    } else {
        m.buffer = new unsigned char[total];
        try {
            m.rows = new unsigned char*[height];
        } catch (...) {
            releaseRows(m.blocks, m.blockCount, m.buffer, m.rows);
            throw;
        }
        for (uint64_t y = 0; y < height; ++y)
            m.rows[y] = m.buffer + stride * y;
    }
    return m;
}

// Taking the pointers by reference leaves them null, so a second call does nothing.
void releaseRows(unsigned char**& blocks, uint32_t blockCount, unsigned char*& buffer, unsigned char**& rows)
{
    if (blocks) {
        for (uint32_t i = 0; i < blockCount; ++i)
            delete[] blocks[i];
        delete[] blocks;
        blocks = nullptr;
    }
    delete[] buffer;
    buffer = nullptr;
    delete[] rows;
    rows = nullptr;
}

} // namespace cbl::detail
