/*
 * Checks what the format entries announce about themselves and exercises selectors that the round
 * trip tests do not use. The registration tests go through the table from allFormats and compare
 * names, capabilities, filters and extension matches. The remaining tests call an entry with a
 * hand-filled record and read the result with libjpeg or libpng directly, so a mistake shared by
 * the encoder and decoder here cannot hide.
 */
#include "format_host.h"

#include "common/pixel_types.h"

#include <gtest/gtest.h>

#include <jpeglib.h>
#include <png.h>

#include <cstring>

using namespace vxtest;

TEST(FormatPluginRegistration, BothFilesRegisterTheSevenNamesWithTheirCapabilities)
{
    struct Row { const char* name; bool load, save, threadSafe; };
    const Row expected[] = {
        {"Tagged Image File Format (TIFF)", true, true, true},
        {"BigTIFF", true, true, true},
        {"Portable Network Graphics (PNG)", true, true, true},
        {"JPEG Image", true, true, true},
        {"Adobe Photoshop", true, true, true},
        {"Photoshop Large Document", true, true, true},
        {"RAW Camera File", true, false, false},
    };
    const auto& all = allFormats();
    // Fatal, because the loop indexes expected by the position in all. The comparison also fixes
    // the order of registration.
    ASSERT_EQ(all.size(), std::size(expected));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(all[i].name, expected[i].name);
        EXPECT_EQ(all[i].canLoad, expected[i].load);
        EXPECT_EQ(all[i].canSave, expected[i].save);
        EXPECT_EQ(all[i].threadSafe, expected[i].threadSafe);
        // "Label (*.a;*.b)|*.a;*.b"
        const size_t bar = all[i].filter.find('|');
        ASSERT_NE(bar, std::string::npos);
        // The part after the bar must appear in brackets in the label, so that what the user reads
        // and what is matched agree.
        const std::string label = all[i].filter.substr(0, bar), patterns = all[i].filter.substr(bar + 1);
        EXPECT_NE(label.find("(" + patterns + ")"), std::string::npos) << all[i].filter;
    }
}

TEST(FormatPluginRegistration, ExtensionsMatchTheirFormats)
{
    // "jp" shows that an incomplete extension still finds the JPEG entry.
    const struct { const char* ext; const char* name; } cases[] = {
        {"tif", "Tagged Image File Format (TIFF)"}, {"psb", "Photoshop Large Document"},
        {"dng", "RAW Camera File"}, {"jpg", "JPEG Image"}, {"jp", "JPEG Image"}, {"png", "Portable Network Graphics (PNG)"}};
    for (const auto& c : cases) {
        const int id = matchExtension(c.ext);
        ASSERT_GE(id, 0) << c.ext;
        EXPECT_EQ(allFormats()[size_t(id)].name, c.name) << c.ext;
    }
}

TEST(FormatPluginRegistration, QueriesWithoutRecordAndRawFlag)
{
    for (const auto& f : allFormats()) {
        // The answer comes back through io, and the record may be null for these two queries.
        int64_t io = 0;
        f.entry(cbl::format::kIsRaw, nullptr, &io);
        EXPECT_EQ(io != 0, f.name == "RAW Camera File") << f.name;
        // Cleared again so that the raw answer cannot pass for an options answer.
        io = 0;
        f.entry(cbl::format::kHasOptions, nullptr, &io);
        const bool options = f.name == "JPEG Image" || f.name == "BigTIFF" || f.name == "Tagged Image File Format (TIFF)";
        EXPECT_EQ(io != 0, options) << f.name;
    }
}

TEST(FormatPluginRegistration, UnbuiltFormatsAnswerNotThisFormat)
{
    const std::string path = tempDir() + "/stub.psd";
    TestImage img(4, 4, 4);
    for (const char* name : {"Adobe Photoshop", "Photoshop Large Document", "RAW Camera File"}) {
        // Nothing has been written at this path, so the entries must answer 0 for a file they
        // cannot open.
        EXPECT_EQ(load(formatNamed(name), path, &img, false).answer, 0) << name; // no such file
    }
}

TEST(JpegInMemory, EncodedBytesDecodeAndAreFreed)
{
    const int w = 40, h = 24;
    std::vector<uint8_t> bgra(size_t(w) * h * 4);
    for (size_t i = 0; i < bgra.size(); i += 4) {
        // Stored as blue, green, red, alpha: blue 200, green 100, red 20, and alpha 0 for opaque.
        bgra[i] = 200; bgra[i + 1] = 100; bgra[i + 2] = 20; bgra[i + 3] = 0;
    }
    cbl::_FormatRecord rec = defaultRecord();
    // The buffer fields work in both directions: pixels and their size go in, the encoded bytes
    // come out, and bufferWidth then holds the byte count.
    rec.buffer = bgra.data();
    rec.bufferWidth = w;
    rec.bufferHeight = h;
    const auto& jpeg = formatNamed("JPEG Image");
    ASSERT_NE(call(jpeg, cbl::format::kEncodeJpegInMemory, &rec), 0);
    // The entry must allocate its own block; if it returned the input, the kFreeMemory call below
    // would be aimed at the vector's storage.
    ASSERT_NE(rec.buffer, bgra.data());
    ASSERT_GT(rec.bufferWidth, 0);

    jpeg_decompress_struct d;
    jpeg_error_mgr err;
    // libjpeg needs its error manager in place before the decompressor is created, since creation
    // itself may report errors.
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, static_cast<unsigned char*>(rec.buffer), (unsigned long)rec.bufferWidth);
    ASSERT_EQ(jpeg_read_header(&d, TRUE), JPEG_HEADER_OK);
    jpeg_start_decompress(&d);
    EXPECT_EQ(int(d.output_width), w);
    EXPECT_EQ(int(d.output_height), h);
    std::vector<uint8_t> row(size_t(w) * 3);
    JSAMPROW r = row.data();
    jpeg_read_scanlines(&d, &r, 1);
    // libjpeg delivers red first, the reverse of the host's order. The tolerance of 3 covers the
    // JPEG loss on a flat colour.
    EXPECT_NEAR(row[0], 20, 3); // red
    EXPECT_NEAR(row[2], 200, 3); // blue
    // One of 24 rows has been read, and finishing normally would need all of them, so the decode
    // is aborted.
    jpeg_abort_decompress(&d);
    jpeg_destroy_decompress(&d);

    // Uses the same record, which still holds the block, and expects the pointer to be cleared.
    call(jpeg, cbl::format::kFreeMemory, &rec);
    EXPECT_EQ(rec.buffer, nullptr);

    // A record with no pixels set must be refused with 0.
    cbl::_FormatRecord empty = defaultRecord();
    EXPECT_EQ(call(jpeg, cbl::format::kEncodeJpegInMemory, &empty), 0);
}

TEST(BitmapPng, OneBitRowsReadBackBitForBit)
{
    // 13 pixels need two bytes per row, (13 + 7) / 8 = 2, the last three bits being padding.
    const int w = 13, h = 5, stride = (w + 7) / 8;
    std::vector<uint8_t> bits(size_t(stride) * h);
    // Gives neighbouring bytes different patterns, 11, 48, 85 and so on, so swapped rows or bytes
    // show up.
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = uint8_t(i * 37 + 11);
    for (int y = 0; y < h; ++y)
        bits[size_t(y) * stride + 1] &= 0xF8; // padding bits stay clear
    struct Ctx { std::vector<uint8_t>* bits; int stride; } ctx{&bits, stride};
    const std::string path = tempDir() + "/mask.png";
    const std::wstring wpath(path.begin(), path.end());
    cbl::_FormatRecord rec = defaultRecord();
    rec.path = wpath.c_str();
    // Both type fields say one bit per pixel, so the getter below returns packed rows.
    rec.pixelType = rec.dataPixelType = int32_t(cbl::tPixelType::pixBinary);
    rec.width = w;
    rec.height = h;
    rec.xResolution = rec.yResolution = cbl::format::k72Dpi;
    rec.readLineContext = &ctx;
    // A lambda without captures, as the record takes a plain function pointer; the data travels
    // through readLineContext.
    rec.readLineProc = [](void* c, int y) -> void* {
        auto* x = static_cast<Ctx*>(c);
        return x->bits->data() + size_t(y) * x->stride;
    };
    ASSERT_NE(call(formatNamed("Portable Network Graphics (PNG)"), cbl::format::kWriteBitmap, &rec), 0);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(int(image.width), w);
    image.format = PNG_FORMAT_GRAY;
    // PNG_IMAGE_SIZE depends on the format, so that has to be set first. With 8-bit grey the
    // buffer has 13 bytes per row and no padding.
    std::vector<uint8_t> grey(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The leftmost pixel is the highest bit: x = 9 is in byte 1 under mask 0x40. A set bit
            // must read back as white.
            const bool set = bits[size_t(y) * stride + x / 8] & (0x80 >> (x % 8));
            EXPECT_EQ(grey[size_t(y) * w + x], set ? 255 : 0) << x << "," << y;
        }
}
