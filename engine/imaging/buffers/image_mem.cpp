/*
 * Allocates and releases plain rows of width times bytesPerPixel bytes through the same row
 * helpers as tbaseImageData; the destructor relies on free().
 */
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/buffers/row_memory.h"

namespace cbl {

timageMem::timageMem(unsigned w, unsigned h, unsigned bpp) : width(w), height(h), bytesPerPixel(bpp)
{
    detail::adoptRows(*this, detail::allocateRows(uint64_t(w) * uint64_t(bpp), h, uint64_t(maxBlockBytes), false));
}

timageMem::~timageMem() { free(); }

void timageMem::free() { detail::releaseRows(blocks, blockCount, buffer, rows); }

} // namespace cbl
