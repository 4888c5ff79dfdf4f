/*
 * Wraps array new and delete[]; a failed allocation throws std::bad_alloc, so null means a size of
 * 0 or below.
 */
#include "common/palloc.h"

namespace cbl {

unsigned char* palloc(int size)
{
    if (size <= 0)
        return nullptr;
    return new unsigned char[static_cast<unsigned>(size)];
}

unsigned char* prealloc(unsigned char* block, int size)
{
    pfree(block);
    return palloc(size);
}

void pfree(unsigned char* block)
{
    delete[] block;
}

} // namespace cbl
