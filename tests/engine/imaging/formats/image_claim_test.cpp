// What a header may claim for the file that holds it and the memory the program may use.
#include "engine/imaging/formats/image_claim.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "tests/support/jpeg_frame_claim.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

enum class Coding { baseline, progressive, arithmetic };

// A uniform grey JPEG of width x height in the given coding; its bytes.
QByteArray encodeJpeg(int width, int height, Coding coding)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = 1;
    c.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&c);
    if (coding == Coding::progressive)
        jpeg_simple_progression(&c);
    c.arith_code = coding == Coding::arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> line(size_t(width), 128);
    JSAMPROW row = line.data();
    while (c.next_scanline < c.image_height)
        jpeg_write_scanlines(&c, &row, 1);
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), int(size));
    std::free(buffer);
    return bytes;
}

std::wstring write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path.toStdWString();
}

// A Huffman-coded file too small for its claim cannot hold the image; its true size always
// can. Arithmetic coding has no such bound.
TEST(ImageClaim, AJpegMustBeAbleToHoldItsClaim)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        Coding coding;
        int width, height;       // encoded
        int claimW, claimH;      // written into the frame header
        bool refused;
    };
    const Case cases[] = {
        {"baseline, true size", Coding::baseline, 1333, 750, 1333, 750, false},
        {"progressive, true size", Coding::progressive, 1333, 750, 1333, 750, false},
        {"arithmetic, true size", Coding::arithmetic, 1333, 750, 1333, 750, false},
        {"baseline claiming 20000 x 20000", Coding::baseline, 8, 8, 20000, 20000, true},
        {"baseline claiming 16000 x 16000", Coding::baseline, 8, 8, 16000, 16000, true},
        {"progressive claiming 20000 x 20000", Coding::progressive, 8, 8, 20000, 20000, true},
        {"arithmetic claiming 20000 x 20000", Coding::arithmetic, 8, 8, 20000, 20000, false},
        {"baseline claiming a little more", Coding::baseline, 64, 64, 80, 80, false},
    };
    // The budget must not decide here.
    cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(uint64_t(64) << 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = encodeJpeg(c.width, c.height, c.coding);
        ASSERT_TRUE(vxtest::claimSize(bytes, c.claimW, c.claimH));
        const std::wstring path = write(dir, "claim.jpg", bytes);
        const std::wstring problem = cbl::imageClaimProblem(path, c.claimW, c.claimH, 4);
        EXPECT_EQ(!problem.empty(), c.refused) << QString::fromStdWString(problem).toStdString();
        if (c.refused) {
            const std::wstring size = std::to_wstring(c.claimW) + L" x " + std::to_wstring(c.claimH);
            EXPECT_NE(problem.find(size), std::wstring::npos);
            EXPECT_NE(problem.find(std::to_wstring(bytes.size())), std::wstring::npos);
        }
    }
    cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(0);
}

// An image larger than the memory budget is refused whatever file holds it.
TEST(ImageClaim, AnImageMustFitTheMemoryBudget)
{
    QTemporaryDir dir;
    const std::wstring path = write(dir, "big.raw", QByteArray(4096, '\x55')); // no JPEG: no size bound
    cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(uint64_t(512) << 20);
    const uint64_t budget = cbl::imageMemoryBudget();
    EXPECT_GT(budget, uint64_t(256) << 20);
    EXPECT_LT(budget, uint64_t(512) << 20);
    EXPECT_TRUE(cbl::imageClaimProblem(path, 8000, 6000, 4).empty());
    const std::wstring problem = cbl::imageClaimProblem(path, 16000, 16000, 4);
    EXPECT_NE(problem.find(L"16000 x 16000"), std::wstring::npos);
    EXPECT_NE(problem.find(L"976"), std::wstring::npos) << "the megabytes it needs";
    EXPECT_FALSE(cbl::imageClaimProblem(path, 8000, 6000, 16).empty()) << "float pixels count in full";
    cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(0);
}

} // namespace
