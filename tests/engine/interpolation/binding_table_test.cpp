// Binding of the four samplers: for every mode, source kind and wrap setting each sampler
// gives what that mode's kernel gives when called directly on the same source.
#include "tests/engine/render/render_image_test_support.h"
#include "spline_sinc_test_support.h"

using namespace vxtest;
using cbl::RenderImage;
using cbl::tInterpolationMode;

namespace {

constexpr int kTableW = 9, kTableH = 7;

// The kernel a mode names, or null for the modes bound to no kernel here.
template <class Src, class P, bool wrap> Kernel<Src, P> kernelForMode(int mode)
{
    switch (mode) {
    case 0: return kernelOf<Src, P, wrap>(Kind::Bilinear);
    case 1: return kernelOf<Src, P, wrap>(Kind::Normal);
    case 2: return kernelOf<Src, P, wrap>(Kind::Alpha);
    case 3: return kernelOf<Src, P, wrap>(Kind::Sharper);
    case 4: return kernelOf<Src, P, wrap>(Kind::Softer);
    case 5: return kernelOf<Src, P, wrap>(Wide::Sinc16);
    case 6: return kernelOf<Src, P, wrap>(Wide::Sinc36);
    case 7: return kernelOf<Src, P, wrap>(Wide::Sinc64);
    case 8: return kernelOf<Src, P, wrap>(Wide::Sinc256);
    case 9: return kernelOf<Src, P, wrap>(Wide::Spline16);
    case 10: return kernelOf<Src, P, wrap>(Wide::Spline36);
    case 11: return kernelOf<Src, P, wrap>(Wide::Spline64);
    default: return nullptr;
    }
}

// Nearest pixel read straight from the rows, for positions inside the image.
template <class P, class Src> P nearestDirect(Src& s, double x, double y, bool wrap)
{
    int c = int(x + 0.5), r = int(y + 0.5);
    if (wrap && c >= kTableW)
        c -= kTableW;
    if constexpr (std::is_same_v<Src, cbl::tbaseImageData>) {
        return s.template row<P>(r)[c];
    } else {
        // The pixel is copied while the line is locked, since the pointer may not be used after
        // unlockLine.
        const P p = reinterpret_cast<const P*>(s.getLine(r, true))[c];
        s.unlockLine(r);
        return p;
    }
}

// Two positions lie well inside; the others are just left of column 0, near the lower right
// corner, past the right edge and just above row 0.
const double kPositions[][2] = {
    {3.3, 2.6}, {0.25, 0.5}, {-0.4, 3.1}, {kTableW - 0.7, kTableH - 1.2}, {kTableW + 1.25, 2.75}, {5.5, -0.45},
};

template <bool wrap, class P, class Src> void expectBoundTo(RenderImage& r, Src& src, int mode)
{
    for (const auto& at : kPositions) {
        SCOPED_TRACE(testing::Message() << "at " << at[0] << ", " << at[1]);
        const P got = sampleRecord<P>(r, at[0], at[1]);
        P expected;
        if (mode == 12) {
            // At x = 10.25 the sum is 10.75: beyond 9, so empty without wrap, but below 18, so a
            // pixel with wrap.
            if (at[0] + 0.5 >= (wrap ? 2 * kTableW : kTableW) || at[1] < -0.5)
                expected = emptyPixel<P>();
            else
                expected = nearestDirect<P>(src, at[0], at[1], wrap);
        } else {
            // Cleared first so that the bitwise comparison never reads indeterminate bytes,
            // whatever the kernel leaves untouched.
            std::memset(static_cast<void*>(&expected), 0, sizeof expected);
            (src.*kernelForMode<Src, P, wrap>(mode))(at[0], at[1], expected);
        }
        EXPECT_TRUE(sameBits(got, expected));
        SourceOps<Src>::expectReleased(src);
    }
}

// Each mode gets a new record, so a binding left by the previous mode cannot hide one that is
// missing.
template <class P> void checkEveryMode(bool streamed, bool wrap)
{
    TwinSources<P> src(kTableW, kTableH, 1234u + unsigned(sizeof(P)));
    // 13 lies past the modes handled here and stands for one that binds nothing.
    for (int mode = 0; mode <= 13; ++mode) {
        SCOPED_TRACE(testing::Message() << typeName<P>() << (streamed ? " stream" : " memory")
                                        << (wrap ? " wrap" : "") << " mode " << mode);
        // Bound to bilinear without wrap first, so a mode that binds nothing shows.
        RenderImage r;
        if (streamed)
            streamRecord(r, src.stream.get(), cbl::modeBilinear, false);
        else
            r = RenderImage(nullptr, 2, src.memory.get(), false, cbl::modeBilinear, nullptr, false);
        r.setInterpolator(tInterpolationMode(mode), wrap);
        // The requested mode and wrap are recorded even when no sampler is bound for them.
        EXPECT_EQ(r.interpolationMode, mode);
        EXPECT_EQ(r.wrap, wrap);
        // A mode that binds nothing must leave the first binding in place, wrap included. Mode 13
        // with wrap therefore stores 13 and true, yet still samples as bilinear without wrap.
        // Whether a kernel exists does not depend on source or wrap, so one lookup serves for all.
        const bool binds = kernelForMode<cbl::tbaseImageData, P, false>(mode) || mode == 12;
        const int boundMode = binds ? mode : 0;
        const bool boundWrap = binds && wrap;
        if (streamed) {
            // The kernels take wrap as a template argument, so the runtime flag has to be branched
            // on here.
            if (boundWrap)
                expectBoundTo<true, P>(r, *src.stream, boundMode);
            else
                expectBoundTo<false, P>(r, *src.stream, boundMode);
        } else {
            if (boundWrap)
                expectBoundTo<true, P>(r, *src.memory, boundMode);
            else
                expectBoundTo<false, P>(r, *src.memory, boundMode);
        }
    }
}

TEST(InterpolatorBinding, EachSamplerEqualsItsModesKernel)
{
    forEachPixelType([](auto tag) {
        using P = typename decltype(tag)::type;
        for (bool streamed : {false, true})
            for (bool wrap : {false, true})
                checkEveryMode<P>(streamed, wrap);
    });
}

TEST(InterpolatorBinding, InMemoryRecordWithoutImageDataStaysUnbound)
{
    for (int mode : {0, 1, 12}) {
        // A default record has no image to sample. Setting the interpolator keeps mode and wrap
        // but must leave the samplers unbound, for nearest as well as for the kernels.
        RenderImage r;
        r.setInterpolator(tInterpolationMode(mode), true);
        EXPECT_TRUE(unbound(r)) << "mode " << mode;
        EXPECT_EQ(r.interpolationMode, mode);
        EXPECT_TRUE(r.wrap);
    }
}

TEST(InterpolatorBinding, StreamedRecordWithoutStreamWritesEmptyAndLocksNothing)
{
    TwinSources<cbl::pixRGBA8> other(kTableW, kTableH, 7); // a live stream image whose counts are watched
    for (int mode : {0, 1, 2, 3, 4, 5, 8, 9, 11, 12})
        for (bool wrap : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (wrap ? " wrap" : ""));
            RenderImage r;
            streamRecord(r, nullptr, tInterpolationMode(mode), wrap);
            // Unlike the in-memory record above, a streamed one is bound even without a stream.
            // Its samplers can be called and must write the empty pixel themselves, in all four
            // pixel types.
            ASSERT_FALSE(unbound(r));
            EXPECT_TRUE(sameBits(sampleRecord<cbl::pixRGBA8>(r, 2.5, 2.5), emptyPixel<cbl::pixRGBA8>()));
            EXPECT_TRUE(sameBits(sampleRecord<cbl::pixRGBA16>(r, 2.5, 2.5), emptyPixel<cbl::pixRGBA16>()));
            EXPECT_TRUE(sameBits(sampleRecord<cbl::pixRGBAHalf>(r, 2.5, 2.5), emptyPixel<cbl::pixRGBAHalf>()));
            EXPECT_TRUE(sameBits(sampleRecord<cbl::pixRGBAFloat>(r, 2.5, 2.5), emptyPixel<cbl::pixRGBAFloat>()));
            // Sampling must neither attach a stream to the record nor touch the counts of the
            // unrelated live one.
            EXPECT_EQ(r.streamImage.load(), nullptr);
            EXPECT_EQ(lockSum(*other.stream), 0);
        }
}

} // namespace
