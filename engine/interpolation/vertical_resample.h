#pragma once
// The vertical pass shared by cached scaling and the copies into stream images: each source
// row is resampled horizontally once into one of a few tagged float rows and reused while
// the next result rows need it. Included by their two units only.
#include "engine/interpolation/image_scale.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace cbl::detail {

// Source rows of an in-memory image, read through its row table.
template <class Image> struct TableRows {
    Image& image;
    const unsigned char* acquire(int row) { return image.rows[row]; }
    void release(int) {}
};

// Source rows of a stream image, held only while one is resampled.
template <class Image> struct StreamRows {
    Image& image;
    const unsigned char* acquire(int row) { return image.getLine(row, true); }
    void release(int row) { image.unlockLine(row); }
};

// Writes count components rounded half up: 16-bit ones clamped to 0..65280 (not 65535),
// 8-bit ones to 0..255 after multiplying by scale.
inline void storeRounded(const float* in, unsigned char* line, size_t count, bool wide, float scale = 1.0f)
{
    if (wide) {
        uint16_t* out = reinterpret_cast<uint16_t*>(line);
        for (size_t k = 0; k < count; ++k) {
            const float v = in[k];
            out[k] = v < 0.0f ? 0 : v > 65280.0f ? 65280 : uint16_t(int(double(v) + 0.5));
        }
        return;
    }
    for (size_t k = 0; k < count; ++k) {
        const float v = in[k] * scale;
        line[k] = v < 0.0f ? 0 : v > 255.0f ? 255 : uint8_t(int(double(v) + 0.5));
    }
}

// Result rows of newWidth x channels floats for a source of width x height. mode 0 is linear
// (area average when shrinking), 1 cubic, 12 nearest; callers map other modes to 0.
template <class Rows> class VerticalResampler {
public:
    VerticalResampler(Rows source, int width, int height, int newWidth, int newHeight, int channels,
                      int bytesPerChannel, tInterpolationMode mode)
        : source_(source), width_(width), height_(height), newWidth_(newWidth), newHeight_(newHeight),
          channels_(channels), bytesPerChannel_(bytesPerChannel), mode_(mode),
          count_(size_t(channels) * size_t(newWidth)),
          store_(new float[count_ * (kSlots + 1)]) // throws std::bad_alloc before anything is read
    {
    }

    size_t count() const { return count_; }

    // Result row j; valid until the next call.
    const float* row(int j)
    {
        ++generation_;
        const double ratio = double(height_) / double(newHeight_);
        const double t = double(float(j)) * ratio;
        const int s = std::max(int(t + 2.0) - 2, 0);
        const float f = float(t - s);
        float* out = slot(kSlots);
        const int last = height_ - 1;

        if (height_ == newHeight_)
            return resampled(j, false);
        if (height_ > newHeight_) {
            // Area average: the first row weighted by what is left of it, whole rows, then
            // the part of the end row; the end row is the next result's first row.
            const double end = double(j + 1) * ratio;
            const int e = int(end);
            const float fe = float(end - e);
            const float inverse = float(1.0 / ratio);
            const float* first = resampled(s, false);
            const float keep = 1.0f - f;
            for (size_t k = 0; k < count_; ++k)
                out[k] = keep * first[k];
            for (int r = s + 1; r < e && r < height_; ++r) {
                const float* whole = resampled(r, false);
                for (size_t k = 0; k < count_; ++k)
                    out[k] += whole[k];
            }
            if (e < height_) {
                const float* part = resampled(e, false);
                for (size_t k = 0; k < count_; ++k)
                    out[k] += fe * part[k];
            }
            for (size_t k = 0; k < count_; ++k)
                out[k] *= inverse;
            return out;
        }
        if (mode_ == modeNearest)
            return resampled(s, false);
        if (mode_ == modeBicubicNormal) {
            // Rows outside the image are row s itself.
            const float* r0 = resampled(s == 0 ? s : s - 1, true);
            const float* r1 = resampled(s, true);
            const float* r2 = resampled(s >= last ? s : s + 1, true);
            const float* r3 = resampled(s >= last - 1 ? s : s + 2, true);
            const double S = f;
            const float w0 = float(((2.0 - S) * S - 1.0) * S * 0.5);
            const float w1 = float(((3.0 * S - 5.0) * S * S + 2.0) * 0.5);
            const float w2 = float(((4.0 - 3.0 * S) * S + 1.0) * S * 0.5);
            const float w3 = float((S - 1.0) * S * S * 0.5);
            for (size_t k = 0; k < count_; ++k)
                out[k] = r3[k] * w3 + (r2[k] * w2 + (r1[k] * w1 + r0[k] * w0));
            return out;
        }
        if (s >= last)
            return resampled(last, false);
        const float* a = resampled(s, true);
        const float* b = resampled(s + 1, true);
        for (size_t k = 0; k < count_; ++k)
            out[k] = a[k] + (b[k] - a[k]) * f;
        return out;
    }

private:
    static constexpr int kSlots = 4; // the most rows one result row combines

    float* slot(int k) { return store_.get() + size_t(k) * count_; }

    // Row r resampled, from a slot when held. A pinned row stays until the result row is done;
    // otherwise the lowest row is replaced, as rows are needed in increasing order.
    const float* resampled(int r, bool pin)
    {
        for (int k = 0; k < kSlots; ++k)
            if (tag_[k] == r) {
                if (pin)
                    pinned_[k] = generation_;
                return slot(k);
            }
        int victim = -1;
        for (int k = 0; k < kSlots; ++k)
            if (pinned_[k] != generation_ && (victim < 0 || tag_[k] < tag_[victim]))
                victim = k;
        float* dest = slot(victim);
        const unsigned char* line = source_.acquire(r);
        if (line)
            tImageScale::getScaledRow(line, dest, newWidth_, width_, channels_, bytesPerChannel_, mode_);
        else
            std::fill(dest, dest + count_, 0.0f);
        source_.release(r);
        tag_[victim] = r;
        pinned_[victim] = pin ? generation_ : 0;
        return dest;
    }

    Rows source_;
    int width_, height_, newWidth_, newHeight_, channels_, bytesPerChannel_;
    tInterpolationMode mode_;
    size_t count_;
    std::unique_ptr<float[]> store_; // left uninitialised: every row is written before use
    int tag_[kSlots] = {-1, -1, -1, -1};
    uint64_t pinned_[kSlots] = {0, 0, 0, 0};
    uint64_t generation_ = 0;
};

} // namespace cbl::detail
