// The whole sphere end to end at full size: every output pixel a photograph covers is drawn
// by each blender, in memory, on disk and at 16 bits, and with the gap filling on no black
// region is left where the panorama the views were cut from is not dark.
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/geometry/mapper.h"
#include "engine/render/renderer.h"
#include "tests/engine/document/multirow/sphere_render_support.h"
#include "tests/support/real_formats.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"
#include "tests/support/truth.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::sphere::SourcePanorama;
using vxtest::sphere::TruthFrame;

namespace {

// 8-bit colours of a render, blue, green, red per pixel, and which pixels carry weight.
struct Picture {
    int W = 0, H = 0;
    std::vector<uint8_t> bgr;
    std::vector<uint8_t> drawn; // empty when the form carries no weight (a file read back)
};

Picture fromStream(VXRenderer::StreamImage* out)
{
    Picture p;
    p.W = out->width;
    p.H = out->height;
    p.bgr.resize(size_t(p.W) * size_t(p.H) * 3);
    p.drawn.resize(size_t(p.W) * size_t(p.H));
    for (int y = 0; y < p.H; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(out->getLine(y, true));
        for (int x = 0; x < p.W; ++x) {
            const size_t k = size_t(y) * size_t(p.W) + size_t(x);
            for (int c = 0; c < 3; ++c)
                p.bgr[3 * k + size_t(c)] = uint8_t(s[4 * x + c] >> 8);
            p.drawn[k] = s[4 * x + 3] < 65280;
        }
        out->unlockLine(y);
    }
    return p;
}

Picture fromQImage(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture p;
    p.W = rgb.width();
    p.H = rgb.height();
    p.bgr.resize(size_t(p.W) * size_t(p.H) * 3);
    for (int y = 0; y < p.H; ++y)
        for (int x = 0; x < p.W; ++x) {
            const QRgb c = rgb.pixel(x, y);
            uint8_t* q = &p.bgr[3 * (size_t(y) * size_t(p.W) + size_t(x))];
            q[0] = uint8_t(qBlue(c)), q[1] = uint8_t(qGreen(c)), q[2] = uint8_t(qRed(c));
        }
    return p;
}

Picture fromPanoImage16(const PanoImage& image)
{
    Picture p;
    p.W = image.width;
    p.H = image.height;
    p.bgr.resize(size_t(p.W) * size_t(p.H) * 3);
    for (int y = 0; y < p.H; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(image.rows[y]);
        for (int x = 0; x < p.W; ++x)
            for (int c = 0; c < 3; ++c)
                p.bgr[3 * (size_t(y) * size_t(p.W) + size_t(x)) + size_t(c)] = uint8_t(s[4 * x + c] >> 8);
    }
    return p;
}

// The output pixels that a connected view covers by the alignment's own mapping, less one
// pixel at every border of that coverage: the outer half pixel of a photograph and its corners
// are not drawn by every kernel. Asked only where a render left a pixel black or without
// weight, and worked out there alone: every view's mapping at every output pixel would cost
// more than the renders.
class AlignedCoverage {
public:
    AlignedCoverage(PanoramaMultiRow& doc, int W, int H, _tFOVSection section)
        : W_(W), H_(H), state_(size_t(W) * size_t(H), kUnknown)
    {
        const VXRenderer::mappingTransform output =
            Renderer::getInverseMapping(W, H, &section, transSpherical);
        for (InputImage* image : doc.connectedImages) {
            const tImageDimension& size = image->dimension(inputFull);
            views_.push_back({VXRenderer::Mapper(true, image->projection.getInverseMapping(size, 0.0, true), output),
                              double(size.width), double(size.height)});
        }
    }

    // Covered with all eight neighbours (across the 360-degree seam); never in the first or
    // last row.
    bool inside(size_t k)
    {
        const int x = int(k % size_t(W_)), y = int(k / size_t(W_));
        if (y < 1 || y >= H_ - 1)
            return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!covered((x + dx + W_) % W_, y + dy))
                    return false;
        return true;
    }

private:
    enum : uint8_t { kUnknown, kOutside, kCovered };
    struct View {
        VXRenderer::Mapper mapper;
        double width, height;
    };

    bool covered(int x, int y)
    {
        uint8_t& state = state_[size_t(y) * size_t(W_) + size_t(x)];
        if (state == kUnknown) {
            state = kOutside;
            for (const View& v : views_) {
                _t2DR p{double(x), double(y), 0.0};
                if (v.mapper.inverseTransform(p) && p.x > -0.5 && p.y > -0.5 && p.x < v.width - 0.5 &&
                    p.y < v.height - 0.5) {
                    state = kCovered;
                    break;
                }
            }
        }
        return state == kCovered;
    }

    int W_, H_;
    std::vector<uint8_t> state_;
    std::vector<View> views_;
};

// What a render leaves black where the views or the panorama say there is picture.
struct Holes {
    long undrawn = 0;       // covered pixels without weight
    std::string firstUndrawn;
    long faultRegions = 0;  // black regions with more than 4 pixels that should show picture
    long faultPixels = 0;
    std::string first;      // where the largest of them is
};

// The darkest source luminance around a black output pixel above which it is a fault.
constexpr double kNotDark = 30.0;

// Black pixels: all channels at most 10. A black region is a fault when more than 4 of its
// pixels lie where the panorama is not dark, counting only pixels inside the views' coverage
// when coveredOnly is set.
Holes findHoles(const Picture& p, AlignedCoverage& covered, const TruthFrame& frame,
               const SourcePanorama& pano, bool coveredOnly, double latitudeLimit)
{
    Holes h;
    const size_t n = size_t(p.W) * size_t(p.H);
    if (!p.drawn.empty())
        for (size_t k = 0; k < n; ++k)
            if (!p.drawn[k] && covered.inside(k) && h.undrawn++ == 0)
                h.firstUndrawn = "at x " + std::to_string(k % size_t(p.W)) + ", y " + std::to_string(k / size_t(p.W));
    const auto black = [&](size_t k) { return p.bgr[3 * k] <= 10 && p.bgr[3 * k + 1] <= 10 && p.bgr[3 * k + 2] <= 10; };
    std::vector<uint8_t> seen(n, 0);
    std::vector<size_t> stack;
    long largest = 0;
    for (size_t start = 0; start < n; ++start) {
        if (seen[start] || !black(start))
            continue;
        seen[start] = 1;
        stack.assign(1, start);
        long bright = 0;
        int x0 = p.W, x1 = -1, y0 = p.H, y1 = -1;
        while (!stack.empty()) {
            const size_t k = stack.back();
            stack.pop_back();
            const int x = int(k % size_t(p.W)), y = int(k / size_t(p.W));
            if (!coveredOnly || covered.inside(k)) {
                double v[3], lon, lat;
                frame.truthDirection(x + 0.5, y + 0.5, v);
                TruthFrame::angles(v, lon, lat);
                if (std::fabs(lat) <= latitudeLimit && pano.darkestAround(lon, lat) > kNotDark) {
                    ++bright;
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
            const int nx[4] = {(x + 1) % p.W, (x + p.W - 1) % p.W, x, x};
            const int ny[4] = {y, y, y + 1, y - 1};
            for (int i = 0; i < 4; ++i) {
                if (ny[i] < 0 || ny[i] >= p.H)
                    continue;
                const size_t j = size_t(ny[i]) * size_t(p.W) + size_t(nx[i]);
                if (!seen[j] && black(j)) {
                    seen[j] = 1;
                    stack.push_back(j);
                }
            }
        }
        if (bright <= 4)
            continue;
        ++h.faultRegions;
        h.faultPixels += bright;
        if (bright > largest) {
            largest = bright;
            h.first = std::to_string(bright) + " pixels in x " + std::to_string(x0) + ".." + std::to_string(x1) +
                      ", y " + std::to_string(y0) + ".." + std::to_string(y1);
        }
    }
    return h;
}

class SphereCoverage : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        savedFormats_ = ::Formats;
        ::Formats = vxtest::realFormats();
        host_ = std::make_unique<vxtest::RecordingHost>();
        ThreadPool::pool.start(4);
    }
    void TearDown() override
    {
        ThreadPool::pool.stop();
        host_.reset();
        ::Formats = savedFormats_;
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
        StreamImageTest::TearDown();
    }

    enum class Form { Stream, JpegFile, Memory16 };
    struct Case {
        const char* name;
        bool diskBlender;
        bool interpolateGaps; // else the gaps take the fill colour
        Form form;
    };

    // Renders the aligned document by each case and checks it against the views' coverage
    // and the source panorama.
    // latitudeLimit: where the source panorama stands for the views' own source.
    void expectNoHoles(PanoramaMultiRow* doc, const char* set, double scale, double latitudeLimit,
                       const std::vector<Case>& cases)
    {
        vxtest::Truth truth;
        ASSERT_TRUE(vxtest::readTruth(set, truth));
        vxtest::sphere::commandLineRenderSettings(doc, scale, true);
        int W = 0, H = 0;
        _tFOVSection blendSection;
        ASSERT_TRUE(doc->renderDiskSize(W, H, blendSection));
        TruthFrame frame;
        ASSERT_TRUE(frame.build(*doc, truth, W, H, false));
        ASSERT_GE(frame.connected.size(), 15u);
        AlignedCoverage covered(*doc, W, H, blendSection);
        SourcePanorama pano;
        ASSERT_TRUE(pano.load());

        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            PanoramaOptions& o = *doc->options;
            o.panoConfig.adaptive = c.diskBlender;
            o.panoConfig.fillGaps = globalConfig.stitch.fillGaps = c.interpolateGaps ? 2 : 0; // 2: interpolate from the surroundings
            o.pixelType = c.form == Form::Memory16 ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
            Picture picture;
            if (c.form == Form::Stream) {
                VXRenderer::StreamImage* out = nullptr;
                ASSERT_EQ(doc->RenderDiskImage(&out, true), 0);
                std::unique_ptr<VXRenderer::StreamImage> stream(out);
                picture = fromStream(out);
            } else if (c.form == Form::JpegFile) {
                const QImage back = vxtest::savedRenderJpeg(doc, std::string(c.name) + ".jpg");
                ASSERT_FALSE(back.isNull());
                picture = fromQImage(back);
            } else {
                ASSERT_TRUE(doc->render());
                ASSERT_NE(doc->panoImage, nullptr);
                ASSERT_EQ(doc->panoImage->pixelType, tPixelType::pixRGBA16);
                picture = fromPanoImage16(*doc->panoImage);
            }
            ASSERT_EQ(picture.W, W);
            ASSERT_EQ(picture.H, H);
            const Holes h = findHoles(picture, covered, frame, pano, !c.interpolateGaps, latitudeLimit);
            std::printf("%s %d x %d: %ld covered pixels undrawn, %ld black regions (%ld pixels) over picture%s%s\n",
                        c.name, W, H, h.undrawn, h.faultRegions, h.faultPixels, h.first.empty() ? "" : ", largest ",
                        h.first.c_str());
            EXPECT_EQ(h.undrawn, 0) << "pixels that a view covers carry weight; the first " << h.firstUndrawn;
            EXPECT_EQ(h.faultRegions, 0) << "largest: " << h.first;
        }
        doc->options->panoConfig.adaptive = false;
        doc->options->pixelType = tPixelType::pixRGBA8;
    }

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
    ImageFormats* savedFormats_ = nullptr;
    std::unique_ptr<vxtest::RecordingHost> host_;
};

// The 22 views of 1200 x 800 at the render's full size, 5384 x 2692. The views leave a gap of
// their own below -64 degrees: with the fill colour it stays black, outside the coverage.
TEST_F(SphereCoverage, SphereAtFullSizeHasNoHoles)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    auto project = vxtest::sphere::alignedLikeTheCommandLine(vxtest::dataFiles("synthetic/sphere", "view%02d.jpg", 0, 22));
    ASSERT_NE(project, nullptr);
    auto* doc = static_cast<PanoramaMultiRow*>(project->document);
    ASSERT_EQ(doc->status->stitchState, 10);
    expectNoHoles(doc, "synthetic/sphere", 1.0, 90.0,
                  {{"sphere_full_multiband_filled", false, true, Form::JpegFile},
                   {"sphere_full_disk_filled_16bit", true, true, Form::Memory16},
                   {"sphere_full_multiband", false, false, Form::Stream},
                   {"sphere_full_disk", true, false, Form::Stream}});
}

// The 22 views of 6 MP at 0.4 of the full size (5384 x 2692 of 13460 x 6730), which keeps
// the suite's time and memory in bounds; their own gap lies above +65 degrees. They were cut
// from another assembly of the scene, whose nadir shows dark specks the source panorama lacks:
// the panorama is compared up to 80 degrees, the weights everywhere.
TEST_F(SphereCoverage, SixMegapixelSphereHasNoHoles)
{
    VX_REQUIRE_DATA("synthetic/sphere-6mp/view21.jpg");
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    auto project =
        vxtest::sphere::alignedLikeTheCommandLine(vxtest::dataFiles("synthetic/sphere-6mp", "view%02d.jpg", 0, 22));
    ASSERT_NE(project, nullptr);
    auto* doc = static_cast<PanoramaMultiRow*>(project->document);
    ASSERT_EQ(doc->status->stitchState, 10);
    expectNoHoles(doc, "synthetic/sphere-6mp", 0.4, 80.0,
                  {{"sphere6mp_multiband_filled", false, true, Form::Stream},
                   {"sphere6mp_multiband", false, false, Form::Stream},
                   {"sphere6mp_disk", true, false, Form::Stream}});
}

} // namespace
