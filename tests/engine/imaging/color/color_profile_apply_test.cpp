// Converting image rows from the embedded profile to the working profile.
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/destinations/render_destination.h"
#include "color_test_profiles.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using cbl::ColorManagement;
using cbl::tPixelType;

namespace {

// Rows of one pixel type in one buffer.
class Buffer final : public cbl::RenderDestination {
public:
    // bytes is sized from bpp_, which works because bpp_ is declared, and so initialised, before
    // it. Rows follow each other without padding, so the whole buffer can go to lcms2 as a single
    // run of w * h pixels.
    Buffer(int w, int h, tPixelType type) : w_(w), h_(h), type_(type), bpp_(cbl::getBpp(type)), bytes(size_t(w * h * bpp_)) {}
    void renderLine(int, int, int) override {}
    int bpp() override { return bpp_; }
    tPixelType pixelType() override { return type_; }
    unsigned char* getLine(int row, bool) override { return &bytes[size_t(row * w_ * bpp_)]; }
    void unlockLine(int) override {}
    int width() override { return w_; }
    int height() override { return h_; }
    int w_, h_;
    tPixelType type_;
    int bpp_;
    std::vector<unsigned char> bytes;
};

// The components repeat after 7, 5, 11 and 3 pixels, so the same colour does not return within
// these small buffers, and alpha takes 0, 0.5 and 1.
void fill(Buffer& b)
{
    const int n = b.w_ * b.h_;
    for (int i = 0; i < n; ++i) {
        const float c[4] = {float(i % 7) / 6.0f, float(i % 5) / 4.0f, float(i % 11) / 10.0f, float(i % 3) / 2.0f};
        unsigned char* px = &b.bytes[size_t(i * b.bpp_)];
        for (int k = 0; k < 4; ++k) {
            switch (b.type_) {
            case tPixelType::pixRGBA8: px[k] = uint8_t(std::lround(c[k] * 255)); break;
            case tPixelType::pixRGBA16: reinterpret_cast<uint16_t*>(px)[k] = uint16_t(std::lround(c[k] * 65535)); break;
            case tPixelType::pixRGBAHalf: reinterpret_cast<cbl::half*>(px)[k] = cbl::half(c[k]); break;
            case tPixelType::pixRGBAFloat: reinterpret_cast<float*>(px)[k] = c[k]; break;
            // Types without a case get bytes, not real components. k wraps at the pixel size, so
            // later values overwrite earlier ones: the first pixel of a 3-byte type ends up as 3,
            // 1, 2.
            default: px[k % b.bpp_] = uint8_t(i * 13 + k); break;
            }
        }
    }
}

// i counts samples, not pixels: in a four-component type, sample i belongs to pixel i / 4, and i %
// 4 == 3 is alpha. Values come back in the type's own scale, so 16-bit samples run up to 65535.
double component(const Buffer& b, size_t i)
{
    const int size = cbl::getBitsPerSample(b.type_) / 8;
    const unsigned char* p = &b.bytes[i * size_t(size)];
    switch (b.type_) {
    case tPixelType::pixRGBA16: return *reinterpret_cast<const uint16_t*>(p);
    case tPixelType::pixRGBAHalf: return float(*reinterpret_cast<const cbl::half*>(p));
    case tPixelType::pixRGBAFloat: return *reinterpret_cast<const float*>(p);
    default: return *p;
    }
}

// Puts a copy of the bytes into a new[] array, since the call under test releases the embedded
// profile and the vector has to remain usable for the comparison. An empty vector leaves the
// profile as constructed, without bytes.
struct Profile {
    cbl::ColorProfile p;
    explicit Profile(const std::vector<uint8_t>& bytes)
    {
        if (bytes.empty())
            return;
        p.data = new unsigned char[bytes.size()];
        std::memcpy(p.data, bytes.data(), bytes.size());
        p.length = int(bytes.size());
    }
};

} // namespace

TEST(ApplyColorProfile, Cases)
{
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    const std::vector<uint8_t> none;
    const std::vector<uint8_t> garbage(200, 0x33);
    const std::vector<uint8_t> gray = colortest::grayProfileBytes();
    const std::vector<uint8_t> cmyk = colortest::cmykProfileBytes();
    struct Case {
        const char* name;
        const std::vector<uint8_t>& embedded;
        const std::vector<uint8_t>& working;
        bool cmsOn;
        bool changes;
        bool bytesFreed;
    };
    // Two outcomes are checked separately. With colour management on, the embedded bytes are
    // released even when no pixel changes, as with equal profiles or ones that are unreadable,
    // grey or CMYK. With it off, pixels and bytes both stay. An image without a profile is treated
    // as sRGB, so it changes when the working profile is wide gamut.
    const Case cases[] = {
        {"equal bytes", wide, wide, true, false, true},
        {"both without bytes", none, none, true, false, true},
        {"colour management off", wide, none, false, false, false},
        {"no profile, working from bytes", none, wide, true, true, true},
        {"unreadable bytes", garbage, none, true, false, true},
        {"grey profile", gray, none, true, false, true},
        {"CMYK profile", cmyk, none, true, false, true},
        {"wide gamut to sRGB", wide, none, true, true, true},
    };
    for (const Case& c : cases) {
        ColorManagement m;
        m.setMemoryInputProfile(c.working.empty() ? nullptr : c.working.data(), int(c.working.size()));
        // A switch shared by all managers. It is turned back on straight after the call so that
        // later cases and tests do not run with it off.
        ColorManagement::cmsEnabled = c.cmsOn;
        Profile embedded(c.embedded);
        Buffer b(9, 4, tPixelType::pixRGBA8);
        fill(b);
        const std::vector<unsigned char> before = b.bytes;
        ColorManagement::applyColorProfileTo(embedded.p, &b, &m);
        ColorManagement::cmsEnabled = true;
        EXPECT_EQ(b.bytes != before, c.changes) << c.name;
        EXPECT_EQ(embedded.p.data == nullptr, c.bytesFreed) << c.name;
        // An image that had no profile has length 0 in any case, so such a case passes here
        // whether or not anything was released.
        EXPECT_EQ(embedded.p.length == 0, c.bytesFreed || c.embedded.empty()) << c.name;
        if (c.changes) {
            // Same as lcms2 converting from the embedded profile, or from sRGB without one.
            cmsHPROFILE src = c.embedded.empty() ? cmsCreate_sRGBProfile()
                                                 : cmsOpenProfileFromMem(c.embedded.data(), cmsUInt32Number(c.embedded.size()));
            cmsHTRANSFORM t = cmsCreateTransform(src, TYPE_BGRA_8, m.workingProfile, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
            std::vector<unsigned char> expected = before;
            // 36 is the 9 x 4 pixels of the buffer, converted in place from the bytes saved before
            // the call.
            cmsDoTransform(t, expected.data(), expected.data(), 36);
            EXPECT_EQ(b.bytes, expected) << c.name;
            cmsDeleteTransform(t);
            cmsCloseProfile(src);
        }
    }
    ColorManagement::applyColorProfileTo(*std::make_unique<cbl::ColorProfile>(), nullptr, nullptr); // no manager: nothing
}

TEST(ApplyColorProfile, EachWorkingTypeMatchesLcmsWithItsFormat)
{
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    struct Case {
        tPixelType type;
        cmsUInt32Number format;
        double tolerance;
    };
    // Integer types must match lcms2 exactly, while half and float samples may differ by a
    // thousandth of the full range.
    const Case cases[] = {
        {tPixelType::pixRGBA8, TYPE_BGRA_8, 0},
        {tPixelType::pixRGBA16, TYPE_BGRA_16, 0},
        {tPixelType::pixRGBAHalf, TYPE_BGRA_HALF_FLT, 1e-3},
        {tPixelType::pixRGBAFloat, TYPE_BGRA_FLT, 1e-3},
    };
    for (const Case& c : cases) {
        ColorManagement m;
        m.setMemoryInputProfile(nullptr, 0);
        Profile embedded(wide);
        Buffer b(6, 5, c.type);
        fill(b);
        Buffer expected(6, 5, c.type);
        // Starts from the same pixels as b and is converted by lcms2 directly, which gives the
        // values to compare with.
        expected.bytes = b.bytes;
        cmsHPROFILE src = cmsOpenProfileFromMem(wide.data(), cmsUInt32Number(wide.size()));
        cmsHTRANSFORM t = cmsCreateTransform(src, c.format, m.workingProfile, c.format, INTENT_PERCEPTUAL, 0);
        ASSERT_NE(t, nullptr);
        cmsDoTransform(t, expected.bytes.data(), expected.bytes.data(), 30);
        cmsDeleteTransform(t);
        cmsCloseProfile(src);
        const std::vector<unsigned char> before = b.bytes;
        Buffer original(6, 5, c.type);
        original.bytes = before;

        ColorManagement::applyColorProfileTo(embedded.p, &b, &m);
        EXPECT_EQ(embedded.p.data, nullptr);
        // Records whether any colour sample moved, so that a conversion without effect cannot pass
        // unnoticed within the tolerance.
        bool changed = false;
        for (size_t i = 0; i < 30 * 4; ++i) {
            // Alpha is compared with the original and has to be identical, whatever tolerance
            // applies to the colours.
            if (i % 4 == 3) {
                EXPECT_EQ(component(b, i), component(original, i)) << "alpha, type " << int(c.type);
                continue;
            }
            EXPECT_NEAR(component(b, i), component(expected, i), c.tolerance) << "type " << int(c.type) << " at " << i;
            changed |= component(b, i) != component(original, i);
        }
        EXPECT_TRUE(changed) << "type " << int(c.type);
    }
}

TEST(ApplyColorProfile, OtherPixelTypesKeepTheirPixelsButLoseTheBytes)
{
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    // These layouts are not converted, yet the embedded profile is still released, so the image
    // ends up with its old pixels and no profile.
    for (tPixelType type : {tPixelType::pixRGB8, tPixelType::pixGray8, tPixelType::pixRGBA15}) {
        ColorManagement m;
        m.setMemoryInputProfile(nullptr, 0);
        Profile embedded(wide);
        Buffer b(5, 3, type);
        fill(b);
        const std::vector<unsigned char> before = b.bytes;
        ColorManagement::applyColorProfileTo(embedded.p, &b, &m);
        EXPECT_EQ(b.bytes, before) << int(type);
        EXPECT_EQ(embedded.p.data, nullptr) << int(type);
    }
}

TEST(ApplyColorProfile, ImagesAreConvertedThroughTheirRowTable)
{
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    struct Case {
        tPixelType type;
        cmsUInt32Number format;
        double tolerance;
        uint32_t maxBlockBytes; // small: rows spread over several blocks
    };
    // The limits are written as width * bytes per pixel * rows. 7 * 4 * 3 is 84 bytes, room for
    // three rows of 28, so nine rows need at least three blocks; 7 * 8 * 2 holds two rows of 56
    // and needs at least five.
    const Case cases[] = {
        {tPixelType::pixRGBA8, TYPE_BGRA_8, 0, cbl::tbaseImageData::kDefaultMaxBlockBytes},
        {tPixelType::pixRGBA8, TYPE_BGRA_8, 0, 7 * 4 * 3},
        {tPixelType::pixRGBA16, TYPE_BGRA_16, 0, 7 * 8 * 2},
        {tPixelType::pixRGBAHalf, TYPE_BGRA_HALF_FLT, 1e-3, 7 * 8 * 4},
        {tPixelType::pixRGBAFloat, TYPE_BGRA_FLT, 1e-3, cbl::tbaseImageData::kDefaultMaxBlockBytes},
    };
    const int w = 7, h = 9;
    for (const Case& c : cases) {
        ColorManagement m;
        m.setMemoryInputProfile(nullptr, 0);
        cbl::BaseImage img(w, h, c.type);
        img.maxBlockBytes = c.maxBlockBytes;
        // The constructor has already set the image up with the default limit, so init has to run
        // again for the new one to take effect. The assertion below makes sure that the small
        // limits really led to a blocked image.
        img.init();
        ASSERT_EQ(img.blocked, c.maxBlockBytes != cbl::tbaseImageData::kDefaultMaxBlockBytes);
        Buffer source(w, h, c.type);
        fill(source);
        const size_t rowBytes = size_t(w * source.bpp_);
        // Rows in different blocks are not adjacent, so pixels go in, and later come out, one row
        // at a time through the row table.
        for (int y = 0; y < h; ++y)
            std::memcpy(img.rows[y], source.getLine(y, false), rowBytes);

        Buffer expected(w, h, c.type);
        expected.bytes = source.bytes;
        cmsHPROFILE src = cmsOpenProfileFromMem(wide.data(), cmsUInt32Number(wide.size()));
        cmsHTRANSFORM t = cmsCreateTransform(src, c.format, m.workingProfile, c.format, INTENT_PERCEPTUAL, 0);
        ASSERT_NE(t, nullptr);
        // One call over the adjacent rows of the buffer. Pixels are converted independently of
        // each other, so the result also holds for an image converted block by block.
        cmsDoTransform(t, expected.bytes.data(), expected.bytes.data(), cmsUInt32Number(w * h));
        cmsDeleteTransform(t);
        cmsCloseProfile(src);

        Profile embedded(wide);
        ColorManagement::applyColorProfile(embedded.p, &img, &m);
        EXPECT_EQ(embedded.p.data, nullptr);
        EXPECT_EQ(embedded.p.length, 0);
        // Gathers the rows into one buffer again, because component indexes samples as if they
        // were adjacent.
        Buffer got(w, h, c.type);
        for (int y = 0; y < h; ++y)
            std::memcpy(got.getLine(y, false), img.rows[y], rowBytes);
        for (size_t i = 0; i < size_t(w * h * 4); ++i) {
            if (i % 4 == 3) {
                EXPECT_EQ(component(got, i), component(source, i)) << "alpha, type " << int(c.type);
            } else {
                EXPECT_NEAR(component(got, i), component(expected, i), c.tolerance) << "type " << int(c.type) << " at " << i;
            }
        }
    }
}

TEST(ApplyColorProfile, ImagesWithoutPixelsOnlyLoseTheBytes)
{
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    ColorManagement m;
    m.setMemoryInputProfile(nullptr, 0);
    cbl::BaseImage img(5, 4, tPixelType::pixRGBA8);
    // Unlike transferPixelData, which allocates a target without pixels, applying a profile must
    // leave the image without them.
    img.freeMemory();
    Profile embedded(wide);
    ColorManagement::applyColorProfile(embedded.p, &img, &m);
    EXPECT_EQ(embedded.p.data, nullptr);
    EXPECT_FALSE(img.hasPixels());

    // Without an image at all the profile is still released, so the caller is left with no bytes
    // in either case.
    Profile another(wide);
    ColorManagement::applyColorProfile(another.p, nullptr, &m);
    EXPECT_EQ(another.p.data, nullptr);
}
