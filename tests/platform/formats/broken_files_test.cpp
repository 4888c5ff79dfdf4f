/*
 * Writes small TIFF, PNG and JPEG files into a temporary directory, damages some of them byte by
 * byte, and checks what the format loaders and savers answer. Sources come either from libtiff and
 * libpng directly or from the savers under test, whose output is then patched at known offsets of
 * the file format. Damaged files are mostly loaded in two passes, properties first and pixels
 * second, since either pass may be the one that meets the damage. The last test lowers the file
 * size limit and changes a signal's handling for the whole process, so it has to put both back.
 */
#include "fixtures.h"
#include "format_host.h"
#include "tests/support/jpeg_frame_claim.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <png.h>
#include <sys/resource.h>
#include <tiffio.h>
#include <zlib.h>
#include <sys/stat.h>

using namespace vxtest;

namespace {

const char* const kTiff = "Tagged Image File Format (TIFF)";
const char* const kPng = "Portable Network Graphics (PNG)";
const char* const kJpeg = "JPEG Image";

// A TIFF of the given sample layout written with libtiff directly.
void writeTiff(const std::string& path, uint16_t spp, uint16_t bps, uint16_t format, uint16_t photometric, int w = 6, int h = 4)
{
    // A failed ASSERT in this helper leaves only the helper; the calling test goes on and fails
    // later at the load.
    TIFF* t = TIFFOpen(path.c_str(), "w");
    ASSERT_TRUE(t);
    // TIFFSetField is variadic, so the compiler converts nothing to the type libtiff reads; the
    // casts supply the 32-bit values these two tags take.
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(h));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, spp);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bps);
    TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, format);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (photometric == PHOTOMETRIC_PALETTE) {
        // A palette needs 2^bps entries per channel, 256 for 8 bits. One array serves red, green
        // and blue, so every index is the same mid grey; libtiff keeps its own copy, so the vector
        // may end with this block.
        std::vector<uint16_t> map(size_t(1) << bps, 0x8000);
        TIFFSetField(t, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    }
    // Asked for only after the layout tags are set, because the size follows from them: 6 pixels
    // take 18 bytes as 8-bit RGB but a single byte at 1 bit.
    std::vector<uint8_t> row(size_t(TIFFScanlineSize(t)), 0x3c);
    for (int y = 0; y < h; ++y)
        TIFFWriteScanline(t, row.data(), uint32_t(y), 0);
    TIFFClose(t);
}

void writePng(const std::string& path, png_uint_32 format, int w = 6, int h = 4)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = format;
    // PNG_IMAGE_SIZE reads width, height and format from the struct and counts bytes, so 6 x 4
    // pixels of 16-bit grey get 48.
    std::vector<uint8_t> data(PNG_IMAGE_SIZE(image), 0x55);
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, data.data(), 0, nullptr));
}

int fullLoad(const char* format, const std::string& path)
{
    // A file refused by the properties pass still goes through the pixel pass, without a
    // destination image, so that code meets the bad bytes too. Whatever that second call answers,
    // the result stays a failure code.
    const LoadResult p = load(formatNamed(format), path, nullptr, true);
    if (p.answer == 0 || p.answer == 3000)
        return load(formatNamed(format), path, nullptr, false).answer == 1 ? 3000 : p.answer;
    // Multiplied in 64 bits, since a side of 2^31 - 1 would overflow int. Up to 2^24 pixels, such
    // as 4096 x 4096, a destination is made and the pixels are loaded.
    if (p.rec.width <= 0 || p.rec.height <= 0 || int64_t(p.rec.width) * p.rec.height > (1 << 24))
        return 3000; // too big to give a destination in a test; properties did not crash
    TestImage img(p.rec.width, p.rec.height, 4);
    return load(formatNamed(format), path, &img, false).answer;
}

// An answer that is neither 1 nor one of these two codes fails the checks of success and of
// failure alike.
bool isFailure(int answer) { return answer == 0 || answer == 3000; }

} // namespace

TEST(FilePixelType, LayoutsWrittenByOtherProgramsAreNamedExactly)
{
    struct Case { const char* name; int32_t expected; };
    const std::string d = tempDir();
    writeTiff(d + "/g8.tif", 1, 8, SAMPLEFORMAT_UINT, PHOTOMETRIC_MINISBLACK);
    writeTiff(d + "/g16.tif", 1, 16, SAMPLEFORMAT_UINT, PHOTOMETRIC_MINISBLACK);
    writeTiff(d + "/gf.tif", 1, 32, SAMPLEFORMAT_IEEEFP, PHOTOMETRIC_MINISBLACK);
    writeTiff(d + "/rgb8.tif", 3, 8, SAMPLEFORMAT_UINT, PHOTOMETRIC_RGB);
    writeTiff(d + "/rgb16.tif", 3, 16, SAMPLEFORMAT_UINT, PHOTOMETRIC_RGB);
    writeTiff(d + "/rgbf.tif", 3, 32, SAMPLEFORMAT_IEEEFP, PHOTOMETRIC_RGB);
    writeTiff(d + "/half.tif", 3, 16, SAMPLEFORMAT_IEEEFP, PHOTOMETRIC_RGB);
    writeTiff(d + "/pal.tif", 1, 8, SAMPLEFORMAT_UINT, PHOTOMETRIC_PALETTE);
    writeTiff(d + "/cmyk.tif", 4, 8, SAMPLEFORMAT_UINT, PHOTOMETRIC_SEPARATED);
    writeTiff(d + "/bilevel.tif", 1, 1, SAMPLEFORMAT_UINT, PHOTOMETRIC_MINISWHITE);
    writePng(d + "/g8.png", PNG_FORMAT_GRAY);
    writePng(d + "/g16.png", PNG_FORMAT_LINEAR_Y);
    writePng(d + "/rgb8.png", PNG_FORMAT_RGB);
    writePng(d + "/ga8.png", PNG_FORMAT_GA);
    // The sample format counts as well as the depth: 16-bit integer RGB gives 1024, 16-bit float
    // RGB 1048576. Palette and CMYK files report the value of 8-bit RGB, and bilevel that of 8-bit
    // grey.
    const struct { const char* format; const char* file; int32_t expected; } cases[] = {
        {kTiff, "g8.tif", 256}, {kTiff, "g16.tif", 262144}, {kTiff, "gf.tif", 33554432},
        {kTiff, "rgb8.tif", 1}, {kTiff, "rgb16.tif", 1024}, {kTiff, "rgbf.tif", 2097152},
        {kTiff, "half.tif", 1048576}, {kTiff, "pal.tif", 1}, {kTiff, "cmyk.tif", 1}, {kTiff, "bilevel.tif", 256},
        {kPng, "g8.png", 256}, {kPng, "g16.png", 262144}, {kPng, "rgb8.png", 1}, {kPng, "ga8.png", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const LoadResult r = load(formatNamed(c.format), d + "/" + c.file, nullptr, true);
        EXPECT_EQ(r.answer, 1);
        EXPECT_EQ(r.rec.filePixelType, c.expected);
        EXPECT_EQ(r.progressCalls, 0);
        // Every layout also loads in full, expanded to the host's pixels.
        for (int32_t type : {4, 4096, 1048576, 4194304}) {
            TestImage img(6, 4, type);
            EXPECT_EQ(load(formatNamed(c.format), d + "/" + c.file, &img, false).answer, 1) << type;
        }
    }
    TestImage grey(6, 4, 4);
    ASSERT_EQ(load(formatNamed(kTiff), d + "/bilevel.tif", &grey, false).answer, 1);
    // The row byte 0x3c is 00111100 in binary, so the first pixel's bit is 0, which MINISWHITE
    // shows as white.
    EXPECT_EQ(grey.line(0)[0], 255) << "MINISWHITE zero bits are white";
    ASSERT_EQ(load(formatNamed(kTiff), d + "/cmyk.tif", &grey, false).answer, 1);
    // Ink and key are both 0x3c = 60, which leaves 195 of each: (195 * 195 + 127) / 255 = 149, the
    // 127 rounding the division.
    EXPECT_EQ(grey.line(0)[0], ((255 - 0x3c) * (255 - 0x3c) + 127) / 255) << "ink times key";
}

TEST(BrokenFiles, TruncatedBadMagicAbsurdAndLoopingGiveFailure)
{
    const std::string d = tempDir();
    TestImage src = gradientImage(64, 48, 4, true);
    ASSERT_NE(save(formatNamed(kTiff), d + "/good.tif", src), 0);
    ASSERT_NE(save(formatNamed(kPng), d + "/good.png", src), 0);
    ASSERT_NE(save(formatNamed(kJpeg), d + "/good.jpg", src), 0);

    struct Case { const char* format; const char* name; std::vector<uint8_t> bytes; };
    std::vector<Case> cases;
    for (const auto& [format, file] : {std::pair{kTiff, "good.tif"}, {kPng, "good.png"}, {kJpeg, "good.jpg"}}) {
        std::vector<uint8_t> good = readFile(d + "/" + file);
        std::vector<uint8_t> half(good.begin(), good.begin() + long(good.size() / 2));
        cases.push_back({format, "truncated", half});
        std::vector<uint8_t> magic = good;
        // Byte 1 belongs to the signature in all three formats, and the XOR with a nonzero mask is
        // certain to change it.
        magic[1] ^= 0x5a;
        cases.push_back({format, "bad magic", magic});
        // For PNG, 12 bytes hold the 8-byte signature and the length of the first chunk, but
        // nothing of the chunk itself.
        cases.push_back({format, "header only", std::vector<uint8_t>(good.begin(), good.begin() + 12)});
        cases.push_back({format, "empty", {}});
    }
    {
        // TIFF whose directory claims 2^31 - 1 by 2^31 - 1 pixels.
        writeTiff(d + "/huge.tif", 3, 8, SAMPLEFORMAT_UINT, PHOTOMETRIC_RGB, 2, 2);
        std::vector<uint8_t> t = readFile(d + "/huge.tif");
        // Bytes 4 to 7 of a TIFF give the offset of its first directory, read here as
        // little-endian. The directory is a 2-byte entry count, 12 bytes per entry, then a 4-byte
        // offset of the next directory.
        const uint32_t ifd = t[4] | t[5] << 8 | t[6] << 16 | uint32_t(t[7]) << 24;
        const int n = t[ifd] | t[ifd + 1] << 8;
        for (int i = 0; i < n; ++i) {
            uint8_t* e = &t[ifd + 2 + size_t(i) * 12];
            const int tag = e[0] | e[1] << 8;
            if (tag == 256 || tag == 257) {
                // The type has to become LONG, as a SHORT holds only 16 bits. The value 0x7fffffff
                // is still positive as a signed int, so a sign check alone lets it through, while
                // width times height times three samples overflows even 64 signed bits.
                e[2] = 4; e[3] = 0; // LONG
                e[8] = 0xff; e[9] = 0xff; e[10] = 0xff; e[11] = 0x7f;
            }
        }
        cases.push_back({kTiff, "absurd size", t});
        // Its directory chain pointing back to itself.
        std::vector<uint8_t> loop = readFile(d + "/good.tif");
        const uint32_t first = loop[4] | loop[5] << 8 | loop[6] << 16 | uint32_t(loop[7]) << 24;
        const int entries = loop[first] | loop[first + 1] << 8;
        // The next-directory offset follows the last entry: with 15 entries it lies at first +
        // 182. Only this link changes, so the image itself stays whole.
        std::memcpy(&loop[first + 2 + size_t(entries) * 12], &first, 4);
        cases.push_back({kTiff, "looping IFD", loop});
    }
    {
        // PNG with an IHDR of 2^31 - 1 pixels a side (CRC made right).
        std::vector<uint8_t> p = readFile(d + "/good.png");
        for (int i = 16; i < 24; ++i)
            p[size_t(i)] = i % 4 == 0 ? 0x7f : 0xff;
        // The CRC covers the 4-byte chunk type and the 13 data bytes, 17 from offset 12, and is
        // stored big-endian. Left stale, it could get the file refused before its size was looked
        // at.
        const uLong crc = crc32(crc32(0, nullptr, 0), &p[12], 17);
        p[29] = uint8_t(crc >> 24); p[30] = uint8_t(crc >> 16); p[31] = uint8_t(crc >> 8); p[32] = uint8_t(crc);
        cases.push_back({kPng, "absurd size", p});
    }
    {
        // JPEG whose EXIF directory links to itself and whose entries point far outside.
        std::vector<uint8_t> exif{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 2, 0,
                                  0x0f, 0x01, 2, 0, 0xff, 0xff, 0xff, 0x0f, 0xf0, 0xff, 0xff, 0xff,
                                  0x69, 0x87, 4, 0, 1, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0};
        // The directory at offset 8 has two entries: a string of 0x0fffffff bytes at offset
        // 0xfffffff0, and an EXIF link whose value is 8 again. The next-directory offset is 8 as
        // well, so both ways on lead back to the start.
        cases.push_back({kJpeg, "looping EXIF", jpegWithSegments(8, 8, {{0xE1, exif}})});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + ": " + c.name);
        const std::string path = d + "/broken.bin";
        writeFile(path, c.bytes);
        const int answer = fullLoad(c.format, path);
        if (std::string(c.name) == "looping EXIF" || std::string(c.name) == "looping IFD") {
            EXPECT_TRUE(answer == 1 || isFailure(answer)) << answer; // the pixels are sound
        } else {
            EXPECT_TRUE(isFailure(answer)) << answer;
        }
        // Reading XMP takes the same damaged file and must come back empty, even where the pixels
        // load.
        EXPECT_EQ(readXmp(formatNamed(c.format), path), "");
    }
}

// JPEGs whose scan ends before the rows their header claims are refused, whether the data
// stops at a marker or at the end of the file, and the rows past the damage are never asked
// for: a header that lies about its size costs no more than its data holds.
TEST(BrokenFiles, JpegDataEndingBeforeItsRowsIsRefused)
{
    const std::string d = tempDir();
    TestImage src = gradientImage(64, 48, 4, true);
    ASSERT_NE(save(formatNamed(kJpeg), d + "/good.jpg", src), 0);
    const std::vector<uint8_t> good = readFile(d + "/good.jpg");
    // Zero can stand for "not found", because a JPEG's offset 0 holds its start marker, neither of
    // the two sought. Inside the scan an FF data byte is followed by 00, so compressed data cannot
    // pass for a marker.
    size_t sos = 0, sof = 0;
    for (size_t i = 0; i + 1 < good.size(); ++i) {
        if (good[i] == 0xFF && good[i + 1] == 0xC0 && !sof)
            sof = i;
        if (good[i] == 0xFF && good[i + 1] == 0xDA && !sos)
            sos = i;
    }
    ASSERT_GT(sof, 0u);
    ASSERT_GT(sos, sof);
    const auto claiming = [&](int w, int h) {
        std::vector<uint8_t> b = good;
        EXPECT_TRUE(vxtest::claimSize(b, w, h));
        return b;
    };
    // Keeps the headers and about half of what follows the scan marker: with it at 600 in a file
    // of 1000 bytes, 800 remain. The failure therefore has to come from the scan.
    const std::vector<uint8_t> cutShort(good.begin(), good.begin() + long(sos + (good.size() - sos) / 2));
    std::vector<uint8_t> markerInScan = cutShort;
    markerInScan.insert(markerInScan.end(), {0xFF, 0xD9});

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int width, height;
        bool whole;
    };
    const Case cases[] = {
        {"intact", good, 64, 48, true},
        {"scan ended by the end marker", markerInScan, 64, 48, false},
        {"file cut in the scan", cutShort, 64, 48, false},
        {"header claiming 16 times the rows", claiming(64, 768), 64, 768, false},
        {"header claiming 4 times both sides", claiming(256, 192), 256, 192, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = d + "/case.jpg";
        writeFile(path, c.bytes);
        // The destination has the claimed size, so a mismatch of dimensions cannot be what gets
        // the file refused.
        TestImage image(c.width, c.height, 4);
        const LoadResult r = load(formatNamed(kJpeg), path, &image, false);
        if (c.whole) {
            EXPECT_EQ(r.answer, 1);
            EXPECT_EQ(image.linesTaken, c.height);
        } else {
            EXPECT_TRUE(isFailure(r.answer)) << r.answer;
            // 48 is the true row count. Claimed as 256 wide, the same 3072 pixels would fill only
            // 12 rows, so the bound holds there too.
            EXPECT_LE(image.linesTaken, 48) << "rows past the data were decoded";
        }
    }
}

TEST(SafeWrite, FailingWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    const std::string d = tempDir() + "/limit";
    // A directory of its own lets the count below expect exactly one file.
    ASSERT_EQ(mkdir(d.c_str(), 0700), 0);
    const std::vector<uint8_t> old{'o', 'l', 'd'};
    TestImage big = gradientImage(600, 400, 4096, true);
    // By default SIGXFSZ ends the process when a write crosses the limit; ignored, the write fails
    // with an error that the saver can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    for (const char* format : {kTiff, "BigTIFF", kPng, kJpeg}) {
        SCOPED_TRACE(format);
        const std::string path = d + "/target.img";
        writeFile(path, old);
        rlimit small = saved;
        // Only the soft limit drops. The hard limit stays, so an unprivileged process may raise
        // the soft one again.
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const int answer = save(formatNamed(format), path, big);
        // Restored before the checks, so that the test's own output is not held to 4096 bytes.
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(readFile(path), old);
        DIR* dir = opendir(d.c_str());
        int files = 0;
        // Skips "." and ".." but counts longer names with a leading dot, so a hidden temporary
        // file would show up as well.
        while (dirent* e = readdir(dir))
            files += e->d_name[0] != '.' || std::strlen(e->d_name) > 2;
        closedir(dir);
        EXPECT_EQ(files, 1) << "only the old file is left";
    }
    std::signal(SIGXFSZ, SIG_DFL);
}
