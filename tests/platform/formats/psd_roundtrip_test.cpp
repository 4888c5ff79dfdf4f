/*
 * Checks that flat images survive a save and load as PSD and PSB, and that the readers accept
 * documents built byte by byte in other layouts. The round trips go through save and load and
 * compare pixels, profile, XMP and resolution. The read tests take their expected values from the
 * PsdSpec that made the file, so they do not depend on the writer. The remaining tests cover size
 * limits, failed saves and float input, including what is left in the folder afterwards.
 */
#include "fixtures.h"
#include "format_host.h"
#include "psd_fixtures.h"

#include "common/pixel_types.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

using namespace vxtest;

namespace {

const char* const kPsd = "Adobe Photoshop";
const char* const kPsb = "Photoshop Large Document";

struct RoundTrip {
    const char* format;
    const char* file;
    int32_t type;
};

class PsdRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

bool psdExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Names in `dir` that start with a dot: the writers' temporary and spill files.
int hiddenFiles(const std::string& dir)
{
    // A folder that cannot be opened counts as having no hidden files, because the loop condition
    // then yields null at once. The entries "." and ".." are skipped, since every folder has them.
    int n = 0;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = d ? readdir(d) : nullptr)
        if (e->d_name[0] == '.' && std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            ++n;
    if (d)
        closedir(d);
    return n;
}

} // namespace

TEST_P(PsdRoundTrip, PixelsProfileXmpAndResolutionSurvive)
{
    const RoundTrip& p = GetParam();
    const auto& f = formatNamed(p.format);
    const std::string path = tempDir() + "/" + p.file;
    TestImage src = gradientImage(67, 23, p.type, true);
    const std::vector<uint8_t> icc = largeIccProfile();
    // Guards the fixture: with a smaller profile the test would still pass but no longer cover a
    // large one.
    ASSERT_GT(icc.size(), 65519u);
    const std::string xmp = sampleXmp();
    SaveInput in;
    in.icc = &icc;
    in.xmp = xmp.c_str();
    // Resolution is 16.16 fixed point: 300 << 16 = 19660800, the value expected back below.
    in.dpiFixed = 300 << 16;
    ASSERT_NE(save(f, path, src, in), 0);

    const std::vector<uint8_t> bytes = readFile(path);
    // The file header alone takes 26 bytes, so the signature and version can then be read without
    // running past the end.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "8BPS");
    // Byte 5 is the low byte of the big-endian version field: 1 for a PSD, 2 for a PSB.
    EXPECT_EQ(bytes[5], std::string(p.format) == kPsb ? 2 : 1);

    const LoadResult props = load(f, path, nullptr, true);
    ASSERT_EQ(props.answer, 1);
    EXPECT_EQ(props.rec.width, src.width);
    EXPECT_EQ(props.rec.height, src.height);
    EXPECT_EQ(props.rec.filePixelType, p.type);
    EXPECT_EQ(props.rec.xResolution, 19660800);
    EXPECT_EQ(props.rec.yResolution, 19660800);

    TestImage back(src.width, src.height, p.type);
    Profile profile;
    const LoadResult full = load(f, path, &back, false, &profile);
    ASSERT_EQ(full.answer, 1);
    EXPECT_GT(full.progressCalls, 0);
    // The length has to be asserted first, or memcmp could read past the end of a shorter profile.
    ASSERT_EQ(size_t(profile.length), icc.size());
    EXPECT_EQ(std::memcmp(profile.data, icc.data(), icc.size()), 0);
    EXPECT_EQ(readXmp(f, path), xmp);
    EXPECT_EQ(back.pixels, src.pixels);
}

INSTANTIATE_TEST_SUITE_P(Psd, PsdRoundTrip, ::testing::Values(
    RoundTrip{kPsd, "rt8.psd", 4}, RoundTrip{kPsd, "rt16.psd", 4096},
    RoundTrip{kPsb, "rt8.psb", 4}, RoundTrip{kPsb, "rt16.psb", 4096}),
    [](const ::testing::TestParamInfo<RoundTrip>& i) {
        std::string n = i.param.file;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(PsdRead, RawRleGreyAndRgbDocumentsOfOtherWriters)
{
    struct Case {
        const char* name;
        uint32_t mode, channels, depth, compression;
        int32_t filePixelType;
    };
    // The last column is the pixel type the reader should report. Grey with alpha is reported as
    // 4, the same as 8-bit RGBA, while plain grey has its own type.
    const Case cases[] = {
        {"rgb raw", 3, 3, 8, 0, 1},       {"rgba rle", 3, 4, 8, 1, 4},
        {"rgba16 raw", 3, 4, 16, 0, 4096}, {"rgb16 rle", 3, 3, 16, 1, 1024},
        {"grey rle", 1, 1, 8, 1, 256},     {"grey+alpha raw", 1, 2, 8, 0, 4},
        {"rgb + spare channel", 3, 5, 8, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool big : {false, true}) {
            PsdSpec s;
            s.big = big;
            s.mode = c.mode;
            s.depth = c.depth;
            s.compression = c.compression;
            const size_t n = size_t(s.width) * s.height;
            for (uint32_t ch = 0; ch < c.channels; ++ch) {
                std::vector<uint8_t> plane;
                for (size_t i = 0; i < n; ++i) {
                    // Separates channels, columns and rows; the extra 3 starts with the second row
                    // of five pixels. Channel 1, sample 5 gives 9000 + 5555 + 3 = 14558. The
                    // largest value, channel 4 and sample 14, is 51557, so nothing wraps at 16
                    // bits.
                    const uint16_t v = uint16_t(ch * 9000 + i * 1111 + (i < 5 ? 0 : 3));
                    if (c.depth == 16)
                        plane.push_back(uint8_t(v >> 8));
                    // At 16 bits this is the low byte, after the high byte above; at 8 bits it is
                    // the high byte alone. 14558 is stored as 56, 222 or just as 56.
                    plane.push_back(uint8_t(c.depth == 16 ? v : v >> 8));
                }
                s.planes.push_back(plane);
            }
            const std::string path = tempDir() + (big ? "/other.psb" : "/other.psd");
            writeFile(path, buildPsd(s));
            const auto& f = formatNamed(big ? kPsb : kPsd);
            // The destination has 16 bits per sample for every case, so 8-bit and grey files are
            // also tested for conversion.
            TestImage img(int(s.width), int(s.height), 4096);
            const LoadResult r = load(f, path, &img, false);
            ASSERT_EQ(r.answer, 1);
            EXPECT_EQ(r.rec.filePixelType, c.filePixelType);
            EXPECT_EQ(r.rec.xResolution, 0) << "no resolution resource";
            const bool rgb = c.mode == 3;
            const bool alpha = rgb ? c.channels >= 4 : c.channels >= 2;
            for (size_t i = 0; i < n; ++i) {
                // Gives the 16-bit value the reader should produce. Multiplying by 257 repeats the
                // byte, so 255 becomes 65535 and 56 becomes 14392.
                auto sample = [&](uint32_t ch) {
                    const uint8_t* p = s.planes[ch].data() + i * (c.depth / 8);
                    return c.depth == 16 ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[0] * 257);
                };
                const uint16_t* px = reinterpret_cast<const uint16_t*>(img.pixels.data()) + 4 * i;
                // Grey documents have one colour plane, which is expected in all three colour
                // components.
                const uint16_t r0 = sample(0), g0 = rgb ? sample(1) : r0, b0 = rgb ? sample(2) : r0;
                // Alpha is the first plane after the colours: 3 for RGB, 1 for grey. A fifth plane
                // is ignored, and without alpha the image is opaque, so the host's transparency is
                // 65535 - 65535 = 0.
                const uint16_t a0 = alpha ? sample(rgb ? 3 : 1) : 65535;
                ASSERT_EQ(px[0], b0) << i;
                ASSERT_EQ(px[1], g0) << i;
                ASSERT_EQ(px[2], r0) << i;
                ASSERT_EQ(px[3], 65535 - a0) << i << " alpha is opacity in the file";
            }
        }
    }
}

TEST(PsdRead, EachFlavourLeavesTheOtherToItsOwnEntry)
{
    const std::string psd = tempDir() + "/flavour.psd", psb = tempDir() + "/flavour.psb";
    writeFile(psd, buildPsd(smallPsdSpec(false)));
    writeFile(psb, buildPsd(smallPsdSpec(true)));
    // The wrong flavour must be answered with 0, not with an error, though both files share the
    // "8BPS" signature.
    EXPECT_EQ(load(formatNamed(kPsb), psd, nullptr, true).answer, 0);
    EXPECT_EQ(load(formatNamed(kPsd), psb, nullptr, true).answer, 0);
    EXPECT_EQ(load(formatNamed(kPsd), psd, nullptr, true).answer, 1);
    EXPECT_EQ(load(formatNamed(kPsb), psb, nullptr, true).answer, 1);
    EXPECT_EQ(readXmp(formatNamed(kPsd), psd), "") << "no XMP resource";
}

TEST(PsdWrite, WideImagesNeedTheLargeDocument)
{
    const std::string psb = tempDir() + "/wide.psb", psd = tempDir() + "/wide.psd";
    // One column more than the 30000 a PSD may have.
    TestImage src = gradientImage(30001, 16, 4, true);
    ASSERT_NE(save(formatNamed(kPsb), psb, src), 0);
    TestImage back(30001, 16, 4);
    ASSERT_EQ(load(formatNamed(kPsb), psb, &back, false).answer, 1);
    EXPECT_EQ(back.pixels, src.pixels);

    EXPECT_EQ(save(formatNamed(kPsd), psd, src), 0);
    EXPECT_FALSE(psdExists(psd));
    EXPECT_EQ(hiddenFiles(tempDir()), 0);
    // A PSD claiming more than 30000 columns is not read either.
    PsdSpec s = smallPsdSpec(false);
    s.width = 30001;
    // The planes have to grow with the width, so that the size is the only thing wrong with the
    // document.
    s.planes.assign(4, std::vector<uint8_t>(size_t(s.width) * s.height, 9));
    writeFile(psd, buildPsd(s));
    // The answer is 3000 and not 0: the file is recognised as a PSD but refused.
    EXPECT_EQ(load(formatNamed(kPsd), psd, nullptr, true).answer, 3000);
}

TEST(PsdWrite, FailedSaveKeepsTheOldFileAndLeavesNothingBehind)
{
    const std::string path = tempDir() + "/keep.psd";
    // Puts a file under the target name first, so the test can see whether a failed save touches
    // it.
    writeFile(path, {'o', 'l', 'd'});
    TestImage src = gradientImage(40, 30, 4, true);
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    rec.pixelType = rec.filePixelType = rec.dataPixelType = 4;
    rec.width = src.width;
    rec.height = src.height;
    rec.readLineContext = &src;
    // Delivers rows 0 to 19 of 30 and then null, so the save fails after it has taken part of the
    // image.
    rec.readLineProc = [](void* c, int y) -> void* { return y < 20 ? static_cast<TestImage*>(c)->line(y) : nullptr; };
    EXPECT_EQ(call(formatNamed(kPsd), cbl::format::kWrite, &rec), 0);
    EXPECT_EQ(readFile(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(hiddenFiles(tempDir()), 0);

    // Here the folder itself is absent, so the save must fail without creating the target.
    const std::string noFolder = tempDir() + "/missing/out.psb";
    EXPECT_EQ(save(formatNamed(kPsb), noFolder, src), 0);
    EXPECT_FALSE(psdExists(noFolder));
}

TEST(PsdWrite, FloatRowsAreStoredWith16Bits)
{
    const std::string path = tempDir() + "/float.psd";
    TestImage src = gradientImage(9, 7, 4194304, true);
    ASSERT_NE(save(formatNamed(kPsd), path, src), 0);
    const LoadResult props = load(formatNamed(kPsd), path, nullptr, true);
    // The type reported is that of the stored data, not the float type that was saved.
    EXPECT_EQ(props.rec.filePixelType, 4096);
    TestImage back(9, 7, 4194304);
    ASSERT_EQ(load(formatNamed(kPsd), path, &back, false).answer, 1);
    const float* a = reinterpret_cast<const float*>(src.pixels.data());
    const float* b = reinterpret_cast<const float*>(back.pixels.data());
    // A float sample is 4 bytes, so this visits 9 * 7 * 4 = 252 values, alpha included. The
    // tolerance is one 16-bit step.
    for (size_t i = 0; i < src.pixels.size() / 4; ++i)
        ASSERT_NEAR(b[i], std::min(a[i], 1.f), 1.0 / 65535) << i; // over-range green is clipped
}
