#pragma once
// One thread's reading position in a stream image for a run of samples (one render line): a
// block is locked once when the run first reads it and stays locked until the run moves on or
// ends, so the samples in between read their rows with no atomic operation. The kernels sample
// through the cursor as they would through the image; the pixels are the same.
#include "engine/imaging/buffers/image_transform.h"
#include "engine/imaging/stream/stream_image.h"
#include <cstddef>
#include <cstdint>

namespace cbl::VXRenderer {

class StreamRowCursor : public tImageTransform<StreamRowCursor> {
public:
    // Rows of the largest kernel window; two blocks always hold a window when a block has at
    // least this many lines.
    static constexpr int kMaxWindowRows = 16;

    int32_t width = 0;
    int32_t height = 0;

    StreamRowCursor() = default;
    ~StreamRowCursor() { release(); }
    StreamRowCursor(const StreamRowCursor&) = delete;
    StreamRowCursor& operator=(const StreamRowCursor&) = delete;

    // Reads image from now on. False for no image and for blocks too small to hold a window in
    // two; the caller then samples the image itself (image() still tells which one).
    bool attach(StreamImage* image);
    StreamImage* image() const { return image_; }
    bool holds() const { return holds_; }

    // The row's address (row inside the image); its block stays locked until release().
    const uint8_t* getLine(int row, bool)
    {
        for (int i = 0; i < 2; ++i) {
            const unsigned k = unsigned(row - held_[i].first);
            if (k < held_[i].count) {
                recent_ = i;
                return held_[i].base + size_t(k) * stride_;
            }
        }
        return acquire(row);
    }
    void unlockLine(int) {} // released with its block

    // Unlocks every block held.
    void release();

private:
    struct Held {
        int first = 0;
        unsigned count = 0; // 0: nothing held
        const uint8_t* base = nullptr;
    };
    const uint8_t* acquire(int row);

    StreamImage* image_ = nullptr;
    bool holds_ = false;
    size_t stride_ = 0;
    Held held_[2];
    int recent_ = 0; // the slot read last; the other one is given up first
};

} // namespace cbl::VXRenderer
