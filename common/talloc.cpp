#include "common/talloc.h"

#include <cstddef>

namespace cbl {

unsigned char* talloc(unsigned size)
{
    if (size == 0)
        return nullptr;
    return new unsigned char[size];
}

unsigned char* trealloc(unsigned char* block, unsigned size)
{
    tfree(block);
    return talloc(size);
}

void tfree(void* block)
{
    // Unsigned-int blocks hold no destructors, so one array delete fits both kinds.
    delete[] static_cast<unsigned char*>(block);
}

unsigned* tuintAlloc(unsigned count)
{
    return reinterpret_cast<unsigned*>(new unsigned char[size_t(count) * sizeof(unsigned)]);
}

unsigned* tuintRealloc(unsigned* block, unsigned count)
{
    tfree(block);
    return tuintAlloc(count);
}

} // namespace cbl
