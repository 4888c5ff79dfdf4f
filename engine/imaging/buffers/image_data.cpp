/*
 * Owns the pixel rows of an in-memory image until destruction. The constructor stores size and
 * type before calling init(), which allocates from them. Assignment trades memory and geometry
 * between two images, so the pixels keep exactly one owner.
 */
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/buffers/row_memory.h"
#include <new>
#include <utility>

namespace cbl {

tbaseImageData::tbaseImageData(int32_t width, int32_t height, tPixelType type)
{
    setSize(width, height);
    setPixelType(type);
    imageKind = 0;
    init();
}

tbaseImageData::~tbaseImageData() { freeMemory(); }

tbaseImageData& tbaseImageData::operator=(tbaseImageData& other)
{
    if (this == &other)
        return *this;
    // Geometry and row table must change hands together, since height bounds the accesses to rows.
    // After a = b, b holds a's former pixels and frees them.
    tbaseImageProperties::operator=(other);
    std::swap(rows, other.rows);
    std::swap(maxBlockBytes, other.maxBlockBytes);
    std::swap(linesPerBlock, other.linesPerBlock);
    std::swap(blockCount, other.blockCount);
    std::swap(stride, other.stride);
    std::swap(blocked, other.blocked);
    std::swap(blocks, other.blocks);
    std::swap(buffer, other.buffer);
    return *this;
}

void tbaseImageData::init()
{
    freeMemory(); // a second init must not leak the first allocation
    setPixelType(pixelType);
    // Tested before the casts below, which would turn a negative size into a huge unsigned one.
    if (width <= 0 || height <= 0)
        throw std::bad_alloc();
    detail::adoptRows(*this, detail::allocateRows(uint64_t(bytesPerPixel) * uint64_t(width), uint64_t(height),
                                                  maxBlockBytes, true));
}

void tbaseImageData::freeMemory()
{
    detail::releaseRows(blocks, blockCount, buffer, rows);
}

unsigned char* panoImgGetLine(void* image, int row)
{
    auto* img = static_cast<tbaseImageData*>(image);
    if (!img || !img->rows || row < 0 || row >= img->height)
        return nullptr;
    return img->rows[row];
}

void panoImgUnlockLine(void*, int) {}

} // namespace cbl
