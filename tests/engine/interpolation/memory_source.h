#pragma once
// A small in-memory source for the kernels: a row table over rows that carry guard pixels
// on both sides, so a kernel reading past a row's ends picks up poison instead of passing.
#include "engine/imaging/buffers/image_transform.h"
#include <cstdint>
#include <vector>

namespace vxtest {

class MemorySource : public cbl::tImageTransform<MemorySource> {
public:
    static constexpr int kGuardPixels = 4;

    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;

    MemorySource(int w, int h, int bpp);
    MemorySource(const MemorySource&) = delete;
    MemorySource& operator=(const MemorySource&) = delete;

    template <class P> P* pixels(int row) { return reinterpret_cast<P*>(rows[row]); }
    // Fills the guard pixels of every row with p.
    template <class P> void poisonGuards(const P& p)
    {
        for (int r = 0; r < height; ++r)
            for (int g = 1; g <= kGuardPixels; ++g) {
                pixels<P>(r)[-g] = p;
                pixels<P>(r)[width - 1 + g] = p;
            }
    }

private:
    std::vector<uint8_t> data;
    std::vector<unsigned char*> table;
};

} // namespace vxtest
