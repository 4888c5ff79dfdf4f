/*
 * Tests the image size a header claims against the length of the file and against the memory
 * budget. imageClaimProblem first asks jpegMinimumBytes, which uses frameMarker to walk the JPEG
 * segments and learn the coding method, and then compares the uncompressed size with the budget. A
 * minimum of 0 means that no bound is known, so the length test is skipped rather than failed.
 */
#include "engine/imaging/formats/image_claim.h"

#include "common/safe_file.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace cbl {

namespace {

// Segments before the frame header that a walk looks at; real files have a few dozen.
constexpr int kMaxSegments = 4096;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The frame header's marker (0xC0 ... 0xCF without 0xC4, 0xC8, 0xCC), or 0 when there is
// none before the scan or the file is no JPEG.
int frameMarker(std::FILE* f)
{
    unsigned char head[2];
    if (std::fread(head, 1, 2, f) != 2 || head[0] != 0xFF || head[1] != 0xD8)
        return 0;
    for (int segment = 0; segment < kMaxSegments; ++segment) {
        int c = std::fgetc(f);
        if (c != 0xFF)
            return 0;
        // Any number of 0xFF bytes may precede a marker; the first other byte is its code.
        while (c == 0xFF) // fill bytes
            c = std::fgetc(f);
        // A scan (0xDA) or the end of the image (0xD9) before a frame header leaves nothing to
        // find.
        if (c == EOF || c == 0xDA || c == 0xD9)
            return 0;
        if (c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC)
            return c;
        if (c == 0x01 || (c >= 0xD0 && c <= 0xD7)) // markers without a length
            continue;
        unsigned char length[2];
        if (std::fread(length, 1, 2, f) != 2)
            return 0;
        // The stored length includes its own two bytes: 0x00 0x10 means 16, so 14 bytes are
        // skipped. A stored 0 or 1 turns negative and ends the walk.
        const long bytes = (long(length[0]) << 8 | length[1]) - 2;
        if (bytes < 0 || std::fseek(f, bytes, SEEK_CUR) != 0)
            return 0;
    }
    return 0;
}

} // namespace

int64_t jpegMinimumBytes(const std::wstring& path, int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        return 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(encodePath(path.c_str()).c_str(), "rb"));
    if (!file)
        return 0;
    const int marker = frameMarker(file.get());
    // frameMarker returns nothing between 0xC8 and 0xCC except 0xC9 to 0xCB, so this covers
    // exactly the arithmetic-coded frames up to 0xCF.
    const bool arithmetic = marker >= 0xC9;
    if (marker == 0 || arithmetic)
        return 0;
    // One bit per 256 pixels is one byte per 2048. A claim of 4000 x 3000 needs at least 12000000
    // / 2048 = 5859 bytes.
    return width * height / 2048;
}

uint64_t imageMemoryBudget() { return VXRenderer::DiskStreamImgManager::budgetBytes(); }

std::wstring imageClaimProblem(const std::wstring& path, int64_t width, int64_t height, int bytesPerPixel)
{
    const int64_t fileBytes = QFileInfo(QString::fromStdWString(path)).size();
    const int64_t needed = jpegMinimumBytes(path, width, height);
    if (needed > 0 && fileBytes < needed)
        return QCoreApplication::translate("ImageFormats",
                                           "%1 x %2 Pixel haben in einer Datei von %3 Bytes keinen Platz")
            .arg(width)
            .arg(height)
            .arg(fileBytes)
            .toStdWString();
    const uint64_t budget = imageMemoryBudget();
    // A bytesPerPixel below 1 counts as 1, so an unknown depth still gets a lower estimate. 20000
    // x 10000 at 4 bytes is 800000000 bytes, shown as 762 MB after the shift.
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * uint64_t(std::max(bytesPerPixel, 1));
    if (width > 0 && height > 0 && bytes > budget)
        return QCoreApplication::translate("ImageFormats",
                                           "%1 x %2 Pixel brauchen %3 MB, mehr als die %4 MB Speicher des Programms")
            .arg(width)
            .arg(height)
            .arg(bytes >> 20)
            .arg(budget >> 20)
            .toStdWString();
    return std::wstring();
}

} // namespace cbl
