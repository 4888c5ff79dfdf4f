#pragma once
// Pieces shared by the render-image tests: random sources of both kinds with the same pixels,
// records over them, a stream image that counts its deletions and an input image that owns
// its versions.
#include "engine/render/render_image.h"
#include "tests/engine/interpolation/kernel_test_support.h"
#include <cstdint>
#include <random>

namespace vxtest {

template <class P> P randomPixel(std::mt19937& rng)
{
    std::uniform_real_distribution<double> colour(0.0, 1.0);
    const bool empty = rng() % 11 == 0; // a few empty taps exercise the missing weight
    if constexpr (std::is_integral_v<typename P::component_type>) {
        const double top = double(P::maxValue);
        return px<P>(colour(rng) * top, colour(rng) * top, colour(rng) * top,
                     empty ? top : (rng() % 3 == 0 ? colour(rng) * top * 0.5 : 0.0));
    } else {
        return px<P>(colour(rng), colour(rng), colour(rng), empty ? -1.0 : colour(rng));
    }
}

// The same random pixels in memory and in a stream image.
template <class P> struct TwinSources {
    std::unique_ptr<cbl::tbaseImageData> memory;
    std::unique_ptr<cbl::VXRenderer::StreamImage> stream;

    TwinSources(int w, int h, uint32_t seed)
    {
        std::mt19937 rng(seed);
        std::vector<P> pixels(size_t(w) * h);
        for (P& p : pixels)
            p = randomPixel<P>(rng);
        auto at = [&](int x, int y) { return pixels[size_t(y) * w + x]; };
        memory = makeImage<cbl::tbaseImageData, P>(w, h, at);
        stream = makeImage<cbl::VXRenderer::StreamImage, P>(w, h, at);
    }
};

// A record sampling an outside stream image it does not own.
inline void streamRecord(cbl::RenderImage& record, cbl::VXRenderer::StreamImage* stream,
                         cbl::tInterpolationMode mode, bool wrap)
{
    record.diskStreamed = true;
    record.streamImage = stream;
    record.setInterpolator(mode, wrap);
}

template <class P> cbl::RenderImage::Sampler<P> samplerOf(const cbl::RenderImage& r)
{
    if constexpr (std::is_same_v<P, cbl::pixRGBA8>) return r.interpolatorRGBA8;
    else if constexpr (std::is_same_v<P, cbl::pixRGBA16>) return r.interpolatorRGBA16;
    else if constexpr (std::is_same_v<P, cbl::pixRGBAHalf>) return r.interpolatorHalf;
    else return r.interpolatorFloat;
}

inline bool unbound(const cbl::RenderImage& r)
{
    return !r.interpolatorRGBA8 && !r.interpolatorRGBA16 && !r.interpolatorHalf && !r.interpolatorFloat;
}

// One sample through the record's bound sampler for P; out starts as poison.
template <class P> P sampleRecord(cbl::RenderImage& r, double x, double y)
{
    P out;
    std::memset(static_cast<void*>(&out), 0x5a, sizeof out);
    (r.*samplerOf<P>(r))(x, y, out);
    return out;
}

inline int lockSum(const cbl::VXRenderer::StreamImage& s)
{
    int sum = 0;
    for (int b = 0; b < s.numBlocks; ++b)
        sum += s.lockCountSum(b);
    return sum;
}

// Never initialised or registered: only its deletion is watched.
class CountingStream : public cbl::VXRenderer::StreamImage {
public:
    explicit CountingStream(int& deletions)
        : StreamImage(4, 4, cbl::tPixelType::pixRGBA8, 0), deletions(deletions) {}
    ~CountingStream() override { ++deletions; }

private:
    int& deletions;
};

} // namespace vxtest
