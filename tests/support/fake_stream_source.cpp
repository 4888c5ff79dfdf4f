/*
 * Implements the row source by handing out pointers into one zero-filled buffer while counting
 * locks per thread slot and block. getLine() raises a block's count and unlockLine() lowers it,
 * both under the slot of the calling thread, so a row must be released on the slot that acquired
 * it.
 */
#include "fake_stream_source.h"
#include "engine/interpolation/small_kernels.h"
#include <new>

namespace vxtest {

FakeStreamSource::FakeStreamSource(int w, int h, int bpp, int lines)
    : width(w), height(h), linesPerBlock(lines), bytesPerPixel(bpp), data(size_t(w) * h * bpp, 0)
{
    // Rounds up so that a partial last block counts: 10 rows at 4 per block give (10 + 3) / 4 = 3.
    const int blocks = h > 0 ? (h + lines - 1) / lines : 0;
    for (auto& c : counts)
        c.assign(size_t(blocks), 0);
}

uint8_t* FakeStreamSource::getLine(int row, bool)
{
    if (row < 0 || row >= height) {
        ++misuse;
        return nullptr;
    }
    // Thrown before the count and the log change, so a failed request needs no release.
    if (row == failingRow)
        throw std::bad_alloc();
    const size_t slot = size_t(cbl::threadPoolSlot);
    ++counts[slot][size_t(row / linesPerBlock)];
    events[slot].push_back({row, true});
    return &data[size_t(row) * width * bytesPerPixel];
}

void FakeStreamSource::unlockLine(int row)
{
    const size_t slot = size_t(cbl::threadPoolSlot);
    if (row < 0 || row >= height || counts[slot][size_t(row / linesPerBlock)] == 0) {
        ++misuse;
        return;
    }
    --counts[slot][size_t(row / linesPerBlock)];
    events[slot].push_back({row, false});
}

bool FakeStreamSource::allCountsZero() const
{
    for (const auto& slot : counts)
        for (int c : slot)
            if (c != 0)
                return false;
    return true;
}

void FakeStreamSource::clearLogs()
{
    for (auto& e : events)
        e.clear();
}

} // namespace vxtest

VX_INSTANTIATE_SMALL_KERNELS(vxtest::FakeStreamSource)
