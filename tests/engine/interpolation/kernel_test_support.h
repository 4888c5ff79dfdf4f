/*
 * Lets one test body run any of five kernels on any source kind and pixel type. SourceOps hides
 * how each source is created, written and checked for leftover locks, and makeImage fills an image
 * through it. sampleInto turns a Kind into a member function pointer with kernelOf, calls it on
 * the source and then checks the locks. The pixel helpers build and compare values without the
 * test knowing whether alpha means transparency or opacity.
 */
#pragma once
// Shared pieces of the kernel tests: the kernels by kind, the source kinds they run on, image
// builders and a sampling call that also checks the streamed-row bookkeeping.
#include "common/pixel_types.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/interpolation/kernel_tables.h"
#include "support/fake_stream_source.h"
#include "memory_source.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>

namespace vxtest {

enum class Kind { Bilinear, Normal, Alpha, Sharper, Softer };
constexpr Kind kAllKinds[] = {Kind::Bilinear, Kind::Normal, Kind::Alpha, Kind::Sharper, Kind::Softer};
constexpr Kind kCubicKinds[] = {Kind::Normal, Kind::Sharper, Kind::Softer};

inline const char* kindName(Kind k)
{
    // The names are those of the kernels, for use in failure messages. Softer is the default
    // branch, so every path returns a string.
    switch (k) {
    case Kind::Bilinear: return "bilinear";
    case Kind::Normal: return "bicubicNormal";
    case Kind::Alpha: return "pixelBilinearAlphaRGBAi";
    case Kind::Sharper: return "bicubicSharper";
    default: return "bicubicSofter";
    }
}

// The pointer is to a member of tImageTransform<Src>, so a source can be called through it only if
// it derives from that base with itself as the argument.
template <class Src, class P>
using Kernel = void (cbl::tImageTransform<Src>::*)(double, double, P&);

// The kind is picked at run time, but pixel type and wrap are template arguments, so one call
// instantiates all five kernels for them.
template <class Src, class P, bool wrap> Kernel<Src, P> kernelOf(Kind k)
{
    using T = cbl::tImageTransform<Src>;
    switch (k) {
    case Kind::Bilinear: return &T::template bilinearInterpolator<P, wrap>;
    case Kind::Normal: return &T::template bicubicNormalInterpolator<P, wrap>;
    case Kind::Alpha: return &T::template pixelBilinearAlphaRGBAi<P, wrap>;
    case Kind::Sharper: return &T::template bicubicSharperInterpolator<P, wrap>;
    default: return &T::template bicubicSofterInterpolator<P, wrap>;
    }
}

// How the tests build, fill and check each source kind.
template <class Src> struct SourceOps;

template <> struct SourceOps<MemorySource> {
    // The guard pixels start as zero bytes; a test that wants poison there has to call
    // poisonGuards itself.
    template <class P> static std::unique_ptr<MemorySource> make(int w, int h) { return std::make_unique<MemorySource>(w, h, int(sizeof(P))); }
    template <class P> static void write(MemorySource& s, int x, int y, const P& p) { s.pixels<P>(y)[x] = p; }
    // Rows in memory are not locked, so there is nothing to check. The empty function keeps
    // sampleInto free of special cases.
    static void expectReleased(MemorySource&) {}
};

template <> struct SourceOps<FakeStreamSource> {
    template <class P> static std::unique_ptr<FakeStreamSource> make(int w, int h)
    {
        return std::make_unique<FakeStreamSource>(w, h, int(sizeof(P)), 3); // blocks of 3 rows: rows share blocks
    }
    template <class P> static void write(FakeStreamSource& s, int x, int y, const P& p) { s.pixels<P>(y)[x] = p; }
    static void expectReleased(FakeStreamSource& s)
    {
        // Two separate failures: a lock that was never given back, and a request for a row outside
        // the image, which could balance its own lock and so pass the first check.
        EXPECT_TRUE(s.allCountsZero()) << "a row stayed locked";
        EXPECT_EQ(s.badRequests(), 0) << "a row outside was requested or released";
    }
};

template <> struct SourceOps<cbl::tbaseImageData> {
    template <class P> static std::unique_ptr<cbl::tbaseImageData> make(int w, int h)
    {
        return std::make_unique<cbl::tbaseImageData>(w, h, P::code);
    }
    template <class P> static void write(cbl::tbaseImageData& s, int x, int y, const P& p) { s.row<P>(y)[x] = p; }
    static void expectReleased(cbl::tbaseImageData&) {}
};

template <> struct SourceOps<cbl::VXRenderer::StreamImage> {
    using StreamImage = cbl::VXRenderer::StreamImage;
    // The block size is a global override set before the image is constructed, and it depends on
    // width and pixel type: 5 pixels of 4 bytes give blocks of 60 bytes. It stays set after the
    // call, so the next image made here replaces it.
    template <class P> static std::unique_ptr<StreamImage> make(int w, int h)
    {
        // Blocks of 3 rows, so windows span blocks.
        cbl::VXRenderer::DiskStreamImgManager::setBlockBytesOverride(uint32_t(3 * w * sizeof(P)));
        auto image = std::make_unique<StreamImage>(w, h, P::code, 2);
        image->init();
        image->codingUnit = image->bytesPerPixel;
        // Registration takes a plain pointer; the unique_ptr returned below still owns the image.
        cbl::VXRenderer::DiskStreamImgManager::registerImage(image.get());
        return image;
    }
    template <class P> static void write(StreamImage& s, int x, int y, const P& p)
    {
        // getLine locks the row, so each write must unlock it again, or expectReleased would blame
        // the first sample for a lock left by the setup.
        reinterpret_cast<P*>(s.getLine(y, false))[x] = p;
        s.unlockLine(y);
    }
    static void expectReleased(StreamImage& s)
    {
        for (int b = 0; b < s.numBlocks; ++b)
            EXPECT_EQ(s.lockCountSum(b), 0) << "block " << b << " stayed locked";
    }
};

// An image of w x h pixels with pixel (x, y) = f(x, y).
template <class Src, class P, class F> std::unique_ptr<Src> makeImage(int w, int h, F f)
{
    auto s = SourceOps<Src>::template make<P>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SourceOps<Src>::template write<P>(*s, x, y, f(x, y));
    return s;
}

// Integer layouts take transparency, floating ones opacity (-1 empty).
template <class P> P px(double b, double g, double r, double a)
{
    using C = typename P::component_type;
    // Values pass through float because the half type is built from one. Integer components lose
    // their fraction, and every 16-bit value is exact in a float.
    P p;
    p.B = C(float(b));
    p.G = C(float(g));
    p.R = C(float(r));
    p.A = C(float(a));
    return p;
}
template <class P> P opaque(double b, double g, double r)
{
    // The half type is a class and not an integral type, so it gets opacity 1.0 like float, while
    // 8 and 16 bits get transparency 0.
    return px<P>(b, g, r, std::is_integral_v<typename P::component_type> ? 0.0 : 1.0);
}
template <class P> P emptyPixel() { return cbl::kernelBuffer<P>::invalidLine[0]; }

// Components are indexed in B, G, R, A order, so 3 is alpha.
template <class P> double comp(const P& p, int c) { return double(float(p.data()[c])); }
template <class P> bool isEmptyResult(const P& p)
{
    // Only alpha decides, and it is compared bit for bit; the colour of an empty result is not
    // looked at.
    const P e = emptyPixel<P>();
    return std::memcmp(&p.A, &e.A, sizeof p.A) == 0;
}
// Stricter than comparing values: 0.0 and -0.0 differ here, while two NaNs with the same bits
// match.
template <class P> bool sameBits(const P& a, const P& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One sample; for streamed sources every row it locked must be unlocked again.
template <bool wrap, class Src, class P> void sampleInto(Src& s, Kind k, double x, double y, P& out)
{
    std::memset(static_cast<void*>(&out), 0x5a, sizeof out); // unwritten components show
    (s.*kernelOf<Src, P, wrap>(k))(x, y, out);
    // Checking after each sample ties a leaked lock to the position that caused it.
    SourceOps<Src>::expectReleased(s);
}
// P has to be named by the caller, because it appears only in the return type; Src is deduced.
template <class P, bool wrap = false, class Src> P sample(Src& s, Kind k, double x, double y)
{
    P out;
    sampleInto<wrap>(s, k, x, y, out);
    return out;
}

} // namespace vxtest

namespace vxtest {

// Carries a type as an argument without building a pixel; a generic lambda reads it back through
// the tag's type member.
template <class T> struct TypeTag { using type = T; };
// Runs f(TypeTag<P>{}) for the four working pixel types.
template <class F> void forEachPixelType(F f)
{
    f(TypeTag<cbl::pixRGBA8>{});
    f(TypeTag<cbl::pixRGBA16>{});
    f(TypeTag<cbl::pixRGBAHalf>{});
    f(TypeTag<cbl::pixRGBAFloat>{});
}

template <class P> const char* typeName()
{
    if constexpr (std::is_same_v<P, cbl::pixRGBA8>) return "RGBA8";
    else if constexpr (std::is_same_v<P, cbl::pixRGBA16>) return "RGBA16";
    else if constexpr (std::is_same_v<P, cbl::pixRGBAHalf>) return "half";
    else return "float";
}

// The source kinds every kernel test runs on.
using SourceKinds = ::testing::Types<MemorySource, FakeStreamSource, cbl::tbaseImageData, cbl::VXRenderer::StreamImage>;

} // namespace vxtest
