/*
 * Builds BMP files in memory, moves them to and from disk, and fills and compares images. A test
 * describes the headers in a BmpSpec, makeBmp turns it into bytes, and writeFile stores them for
 * the reader under test; readFile with get16 and get32 checks what a writer produced. The image
 * helpers go through the row pointers and touch width * bytesPerPixel bytes of a row. Nothing here
 * validates its input, so broken files can be made on purpose.
 */
#pragma once
// Small helpers of the BMP tests: files made byte by byte, and images filled with a pattern.
#include "engine/imaging/buffers/base_image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bmptest {

// Stores the low byte first, as BMP headers need, and drops the bits above 16. The vector must
// already reach at + 1.
inline void put16(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

// Low byte first as well: 1078 is 0x0436 and becomes 36 04 00 00.
inline void put32(std::vector<unsigned char>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

inline uint32_t get32(const std::vector<unsigned char>& b, size_t at)
{
    // The casts come before the shifts; a byte of 0x80 or more shifted by 24 as an int would run
    // into the sign bit.
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

inline uint16_t get16(const std::vector<unsigned char>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// Header fields of a hand-made file; the pixel bytes follow at offset.
struct BmpSpec {
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bits = 24;
    // Written to the header as given, even where makeBmp places the pixels elsewhere.
    uint32_t offset = 54;
    uint32_t infoSize = 40;
    uint16_t planes = 1;
    uint32_t coloursUsed = 0;
};

inline std::vector<unsigned char> makeBmp(const BmpSpec& s, const std::vector<unsigned char>& pixels)
{
    // At least 54 bytes, so the fixed positions below exist even for offset 50. A larger offset
    // leaves zeros in the gap, such as a 1024-byte palette for 1078.
    std::vector<unsigned char> b(std::max<size_t>(s.offset, 54), 0);
    b[0] = 'B';
    b[1] = 'M';
    // The file size is the header part plus the pixels, which are appended further down.
    put32(b, 2, uint32_t(b.size() + pixels.size()));
    put32(b, 10, s.offset);
    put32(b, 14, s.infoSize);
    put32(b, 18, uint32_t(s.width));
    put32(b, 22, uint32_t(s.height));
    put16(b, 26, s.planes);
    put16(b, 28, s.bits);
    put32(b, 46, s.coloursUsed);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

inline std::vector<unsigned char> readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray a = f.readAll();
    return std::vector<unsigned char>(a.begin(), a.end());
}

inline void writeFile(const QString& path, const std::vector<unsigned char>& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

inline std::wstring wide(const QString& s) { return s.toStdWString(); }

// Every byte of the image set from its position, so rows and channels are told apart.
inline void fillPattern(cbl::tbaseImageData& image, int seed)
{
    // The sum wraps at 256. With seed 5, byte 2 of row 1 is 5 + 31 + 14 = 50.
    const size_t rowBytes = size_t(image.width) * size_t(image.bytesPerPixel);
    for (int y = 0; y < image.height; ++y)
        for (size_t i = 0; i < rowBytes; ++i)
            image.rows[y][i] = uint8_t(seed + y * 31 + int(i) * 7);
}

inline void fillValue(cbl::tbaseImageData& image, unsigned char value)
{
    const size_t rowBytes = size_t(image.width) * size_t(image.bytesPerPixel);
    for (int y = 0; y < image.height; ++y)
        std::memset(image.rows[y], value, rowBytes);
}

inline bool samePixels(const cbl::tbaseImageData& a, const cbl::tbaseImageData& b)
{
    // The shapes must agree first, since the row comparison uses the size of a for both images.
    if (a.width != b.width || a.height != b.height || a.bytesPerPixel != b.bytesPerPixel)
        return false;
    const size_t rowBytes = size_t(a.width) * size_t(a.bytesPerPixel);
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.rows[y], b.rows[y], rowBytes) != 0)
            return false;
    return true;
}

inline bool allBytes(const cbl::tbaseImageData& image, unsigned char value)
{
    const size_t rowBytes = size_t(image.width) * size_t(image.bytesPerPixel);
    for (int y = 0; y < image.height; ++y)
        for (size_t i = 0; i < rowBytes; ++i)
            if (image.rows[y][i] != value)
                return false;
    return true;
}

inline QStringList filesIn(const QTemporaryDir& dir)
{
    // Hidden files are listed too, so a leftover temporary file with a leading dot is found.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace bmptest
