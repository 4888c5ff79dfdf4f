#pragma once
// The program's own uncompressed BMP files (fast temporary copies of images) and the JPEG
// reader that stands in when such a file is not a BMP.
#include "common/safe_file.h"

#include <cstdint>
#include <cstdio>

namespace cbl {

class BaseImage;
class ColorManagement;
class tbaseImageData;

#pragma pack(push, 1)
struct tagBitmapFileHeader {
    uint16_t bfType = 0;       // "BM"
    uint32_t bfSize = 0;       // 54 + image size
    uint16_t bfReserved1 = 0;
    uint16_t bfReserved2 = 0;
    uint32_t bfOffBits = 0;    // pixel data offset
};

struct tagBitmapInfoHeader {
    uint32_t biSize = 0;       // 40
    int32_t biWidth = 0;
    int32_t biHeight = 0;      // positive: bottom row first
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;  // stride x height
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
#pragma pack(pop)

static_assert(sizeof(tagBitmapFileHeader) == 14);
static_assert(sizeof(tagBitmapInfoHeader) == 40);
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "BMP headers are read and written as they lie in memory");

class BmpIO {
public:
    // Line writer state.
    FILE* file = nullptr;
    int lineBytes = 0;
    unsigned char* lineBuffer = nullptr;
    tagBitmapFileHeader fileHeader;
    tagBitmapInfoHeader infoHeader;

    BmpIO() = default;
    // An unfinished line writer leaves no file behind.
    ~BmpIO();
    BmpIO(const BmpIO&) = delete;
    BmpIO& operator=(const BmpIO&) = delete;

    // Reads a BMP into an image that already has the file's size and pixel size; a file
    // that is not a BMP is read as JPEG (management is used there only, may be null).
    static bool readRGBImage(BaseImage* image, const wchar_t* path, ColorManagement* management);
    // The same for BMP files only.
    static bool readRGBImage(tbaseImageData* image, const wchar_t* path);
    // A JPEG file into an image of 4-byte pixels of the file's size; with management the
    // embedded profile is kept and the pixels converted to the working profile.
    static bool readJPG(BaseImage* image, const wchar_t* path, ColorManagement* management);

    // Writes the whole image at 32 bits (4-byte pixels) or 64 bits (8-byte pixels). A failed
    // write is told (tellSaveFailure) unless the caller tells it once for many files.
    static bool saveAsRGBBMP(tbaseImageData* image, const wchar_t* path, bool tell = true);
    // The box of a write that failed in the folder of path: full or write-protected.
    static void tellSaveFailure(const wchar_t* path);

    // Line writer: lines of 4-byte (or, with bytesPerPixel 8, 8-byte) pixels stored at 32 or
    // 64 bits, or at 24 or 48 bits when dropTransparency is set. The first line handed in is
    // the bottom row of the file. The file appears at path only by saveAsRGBBMP_finish.
    bool saveAsRGBBMP_start(int width, int height, const wchar_t* path, int bytesPerPixel,
                            bool dropTransparency = false);
    bool saveAsRGBBMP_nextline(const unsigned char* line, int width);
    bool saveAsRGBBMP_finish();

    // Bytes of one stored line: a multiple of 4 up to 32 bits, of 8 above.
    static int64_t lineStride(int64_t width, int bitsPerPixel);

private:
    SafeFile output_;

    void closeLineWriter();
    static bool ReadBmp(FILE* in, tbaseImageData* image, const tagBitmapInfoHeader& info);
};

} // namespace cbl
