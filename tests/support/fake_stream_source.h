#pragma once
// A small stand-in for a disk-streamed image: rows handed out by getLine/unlockLine with
// per-slot lock counts per block, a log of every request, and an optional failing row.
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/imaging/buffers/image_transform.h"
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vxtest {

class FakeStreamSource : public cbl::tImageTransform<FakeStreamSource> {
public:
    struct Event {
        int row;
        bool acquire; // false: release
        bool operator==(const Event& o) const { return row == o.row && acquire == o.acquire; }
    };

    int width = 0;
    int height = 0;
    int linesPerBlock = 1;
    int bytesPerPixel = 0;

    FakeStreamSource(int w, int h, int bpp, int linesPerBlock);

    uint8_t* getLine(int row, bool readOnly);
    void unlockLine(int row);

    template <class P> P* pixels(int row) { return reinterpret_cast<P*>(&data[size_t(row) * width * bytesPerPixel]); }

    int blockCount() const { return int(counts[0].size()); }
    int count(int slot, int block) const { return counts[size_t(slot)][size_t(block)]; }
    bool allCountsZero() const;
    // Requests of rows outside 0..height-1, or releases without an acquire, seen so far.
    int badRequests() const { return misuse; }
    const std::vector<Event>& log(int slot) const { return events[size_t(slot)]; }
    void clearLogs();

    int failingRow = -1; // getLine of this row throws std::bad_alloc, changing nothing

private:
    std::vector<uint8_t> data;
    // Each slot is touched only by the thread that owns it, as in the real image.
    std::array<std::vector<int>, cbl::kThreadSlotCount> counts;
    std::array<std::vector<Event>, cbl::kThreadSlotCount> events;
    int misuse = 0;
};

} // namespace vxtest
