/*
 * Stores images as uncompressed BMP files and reads them back. For reading, openBmp checks the
 * headers and positions the file, then ReadBmp fills the rows of an image that must already have
 * the file's size. Whole images are written by saveAsRGBBMP. Line by line, saveAsRGBBMP_start
 * comes first, then saveAsRGBBMP_nextline for each row, then saveAsRGBBMP_finish; these share the
 * open file, its headers and one line buffer, and closeLineWriter abandons an unfinished file.
 */
#include "engine/imaging/formats/bmp_io.h"

#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/host/user_feedback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <climits>
#include <cstring>
#include <vector>

namespace cbl {

namespace {

constexpr uint16_t kBmpType = 0x4D42; // "BM"
// The 14-byte file header plus the info header. Files written here have no palette, so this is
// also where their pixels start.
constexpr uint32_t kHeadersBytes = 54;
constexpr uint32_t kInfoBytes = 40;
// 1027 / 4 is 256 in whole entries, so a palette within this limit cannot yield more than
// kMaxColours.
constexpr uint32_t kMaxPaletteBytes = 1027;
constexpr uint32_t kMaxColours = 256;

void fillHeaders(tagBitmapFileHeader& file, tagBitmapInfoHeader& info, int width, int height, int bits)
{
    // For 3 x 2 pixels at 24 bits the stride is 12, so the image takes 24 bytes and the file 78.
    const uint32_t imageBytes = static_cast<uint32_t>(BmpIO::lineStride(width, bits) * height);
    file = tagBitmapFileHeader();
    file.bfType = kBmpType;
    file.bfSize = kHeadersBytes + imageBytes;
    file.bfOffBits = kHeadersBytes;
    info = tagBitmapInfoHeader();
    info.biSize = kInfoBytes;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<uint16_t>(bits);
    info.biSizeImage = imageBytes;
}

bool writeHeaders(FILE* out, const tagBitmapFileHeader& file, const tagBitmapInfoHeader& info)
{
    return std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info, sizeof info, 1, out) == 1;
}

// NotBmp lets a caller try another format; Bad is a file with the BMP signature that cannot be
// used, and reading ends there.
enum class Opened { Bmp, NotBmp, Bad };

// Reads and checks both headers and leaves the file at the first pixel line.
Opened openBmp(FILE* in, tagBitmapInfoHeader& info)
{
    tagBitmapFileHeader file;
    if (std::fread(&file, sizeof file, 1, in) != 1 || file.bfType != kBmpType)
        return Opened::NotBmp;
    // Reads four bytes more than the header, so a file that ends right after its headers is Bad.
    unsigned char next[sizeof(tagBitmapInfoHeader) + 4];
    if (std::fread(next, sizeof next, 1, in) != 1)
        return Opened::Bad;
    std::memcpy(&info, next, sizeof info);
    // Only the 40-byte info header is understood; the longer variants are refused.
    if (info.biSize != kInfoBytes)
        return Opened::Bad;
    const uint32_t paletteBytes = file.bfOffBits - kHeadersBytes; // wraps for offsets below 54
    if (info.biClrUsed == 0 && info.biBitCount <= 8)
        info.biClrUsed = paletteBytes / 4;
    // This also catches the wrapped value: an offset of 50 gives 4294967292, far above the limit.
    if (info.biWidth == 0 || info.biHeight == 0 || info.biPlanes != 1 || paletteBytes > kMaxPaletteBytes ||
        info.biClrUsed > kMaxColours)
        return Opened::Bad;
    // Four bytes past the info header are already read; palettes are skipped in whole entries.
    const long skip = static_cast<long>(file.bfOffBits) - 58;
    // The file stands at byte 58. Offset 54 gives a step of -4, back to 54; offset 1078 gives
    // 1020, forward to 1078.
    const long step = skip >= 0 ? skip / 4 * 4 : -4;
    return std::fseek(in, step, SEEK_CUR) == 0 ? Opened::Bmp : Opened::Bad;
}

// Each channel has 5 bits, blue lowest, and is shifted up to 8 bits, so the largest value 31
// becomes 248. The top bit of the word is ignored.
void decode16(const unsigned char* in, unsigned char* out, int width)
{
    for (int x = 0; x < width; ++x, in += 2, out += 4) {
        const unsigned word = in[0] | (in[1] << 8);
        out[0] = static_cast<unsigned char>((word & 31) << 3);
        out[1] = static_cast<unsigned char>(((word >> 5) & 31) << 3);
        out[2] = static_cast<unsigned char>(((word >> 10) & 31) << 3);
        out[3] = 0;
    }
}

void decode24(const unsigned char* in, unsigned char* out, int width)
{
    for (int x = 0; x < width; ++x, in += 3, out += 4) {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
        out[3] = 0;
    }
}

// The three 16-bit channels keep their order and bytes; only the fourth channel is added, as 0.
void decode48(const unsigned char* in, unsigned char* out, int width)
{
    for (int x = 0; x < width; ++x, in += 6, out += 8) {
        std::memcpy(out, in, 6);
        out[6] = out[7] = 0;
    }
}

} // namespace

// Rounds a row up to 4 bytes for depths up to 32 bits and to 8 bytes above that. Three pixels at
// 24 bits are 9 bytes and take 12; three at 48 bits are 18 and take 24. Reading and writing both
// rely on this one rule, so a change here makes existing files unreadable.
int64_t BmpIO::lineStride(int64_t width, int bitsPerPixel)
{
    const int64_t bits = width * bitsPerPixel;
    return bitsPerPixel <= 32 ? (bits - 1) / 32 * 4 + 4 : (bits - 1) / 64 * 8 + 8;
}

BmpIO::~BmpIO() { closeLineWriter(); }

bool BmpIO::ReadBmp(FILE* in, tbaseImageData* image, const tagBitmapInfoHeader& info)
{
    // Nothing is scaled or reallocated here; the caller sets the size beforehand.
    if (info.biWidth != image->width || info.biHeight != image->height || !image->rows)
        return false;
    const int bits = info.biBitCount;
    const int wanted = bits == 16 || bits == 24 || bits == 32 ? 4 : bits == 48 || bits == 64 ? 8 : 0;
    if (wanted == 0)
        return true; // palette and other depths are not decoded
    if (image->bytesPerPixel != wanted)
        return false;
    const int width = image->width;
    const size_t stride = static_cast<size_t>(lineStride(width, bits));
    if (stride == 0)
        return false;
    // At 32 and 64 bits the stride is exactly width times pixel size, so reading a whole line
    // cannot run past the row. The other depths have padding or narrower pixels and go through a
    // buffer.
    const bool direct = bits == 32 || bits == 64; // the stored line is the row itself
    std::vector<unsigned char> line(direct ? 0 : stride, 0);
    // A file that ends early fails: a cut-off backup must not pass for the saved pixels.
    for (int y = image->height - 1; y >= 0; --y) {
        // BMP files store the bottom row first, hence the loop from the last row up.
        unsigned char* row = image->rows[y];
        if (direct) {
            if (std::fread(row, stride, 1, in) != 1)
                return false;
            continue;
        }
        if (std::fread(line.data(), stride, 1, in) != 1)
            return false;
        if (bits == 16)
            decode16(line.data(), row, width);
        else if (bits == 24)
            decode24(line.data(), row, width);
        else
            decode48(line.data(), row, width);
    }
    return true;
}

bool BmpIO::readRGBImage(BaseImage* image, const wchar_t* path, ColorManagement* management)
{
    if (!image)
        return false;
    FILE* in = std::fopen(encodePath(path).c_str(), "rb");
    if (!in)
        return false;
    tagBitmapInfoHeader info;
    const Opened opened = openBmp(in, info);
    if (opened == Opened::NotBmp) {
        // Closed first, since readJPG starts again from the path.
        std::fclose(in);
        return readJPG(image, path, management);
    }
    const bool ok = opened == Opened::Bmp && ReadBmp(in, image, info);
    std::fclose(in);
    return ok;
}

// Has no JPEG fallback: a file without the BMP signature fails.
bool BmpIO::readRGBImage(tbaseImageData* image, const wchar_t* path)
{
    if (!image)
        return false;
    FILE* in = std::fopen(encodePath(path).c_str(), "rb");
    if (!in)
        return false;
    tagBitmapInfoHeader info;
    const bool ok = openBmp(in, info) == Opened::Bmp && ReadBmp(in, image, info);
    std::fclose(in);
    return ok;
}

void BmpIO::tellSaveFailure(const wchar_t* path)
{
    const QString folder = QFileInfo(QString::fromWCharArray(path ? path : L"")).absolutePath();
    showErrorBox(QCoreApplication::translate(
                     "cbl::BmpIO", "Fehler beim Speichern im Ordner %1! Datenträger möglicherweise voll oder schreibgeschützt.")
                     .arg(QDir::toNativeSeparators(folder)),
                 QCoreApplication::translate("cbl::BmpIO", "Fehler!"));
}

bool BmpIO::saveAsRGBBMP(tbaseImageData* image, const wchar_t* path, bool tell)
{
    WaitCursor cursor;
    // Only 4- and 8-byte pixels have a stored form; others would be written as garbage.
    if (!image || !image->rows || (image->bytesPerPixel != 4 && image->bytesPerPixel != 8))
        return false;
    SafeFile output;
    FILE* out = output.open(encodePath(path));
    if (!out)
        return false;
    const int bits = image->bytesPerPixel == 8 ? 64 : 32;
    tagBitmapFileHeader fileHead;
    tagBitmapInfoHeader infoHead;
    fillHeaders(fileHead, infoHead, image->width, image->height, bits);
    if (!writeHeaders(out, fileHead, infoHead))
        return false;
    const size_t stride = static_cast<size_t>(lineStride(image->width, bits)); // the row's own bytes
    bool good = true;
    for (int y = image->height - 1; y >= 0 && good; --y)
        good = std::fwrite(image->rows[y], stride, 1, out) == 1;
    // The commit is reached only after every row was written; otherwise the output is discarded.
    if (good && output.commit(false))
        return true;
    output.discard();
    if (tell)
        tellSaveFailure(path);
    return false;
}

bool BmpIO::saveAsRGBBMP_start(int width, int height, const wchar_t* path, int bytesPerPixel, bool dropTransparency)
{
    // A writer still open from an earlier start is abandoned together with its file and buffer.
    closeLineWriter();
    if (width <= 0 || height <= 0)
        return false;
    // Any pixel size other than 8 is treated as 4 bytes. Dropping transparency leaves three
    // channels: 48 instead of 64 bits, or 24 instead of 32.
    const int bits = bytesPerPixel == 8 ? (dropTransparency ? 48 : 64) : (dropTransparency ? 24 : 32);
    const int64_t stride = lineStride(width, bits);
    // The stride is kept as an int in lineBytes.
    if (stride > INT_MAX)
        return false;
    file = output_.open(encodePath(path));
    if (!file)
        return false;
    fillHeaders(fileHeader, infoHeader, width, height, bits);
    if (!writeHeaders(file, fileHeader, infoHeader)) {
        // Also resets the file pointer, so later line calls are refused.
        closeLineWriter();
        return false;
    }
    lineBytes = static_cast<int>(stride);
    // Zeroed so that padding reaches the file as 0: three 24-bit pixels fill 9 of 12 bytes.
    lineBuffer = new unsigned char[static_cast<size_t>(stride)]();
    return true;
}

// Rows land in the file in call order, and the header's positive height means bottom row first, so
// callers pass the last image row first. Pixels come in with 4 or 8 bytes, as chosen at the start.
bool BmpIO::saveAsRGBBMP_nextline(const unsigned char* line, int width)
{
    if (!file || !line || width < 0 || width > infoHeader.biWidth)
        return false;
    unsigned char* out = lineBuffer;
    switch (infoHeader.biBitCount) {
    case 24:
        for (int x = 0; x < width; ++x, line += 4, out += 3)
            std::memcpy(out, line, 3);
        break;
    case 32:
        std::memcpy(out, line, static_cast<size_t>(width) * 4);
        break;
    case 48:
        for (int x = 0; x < width; ++x, line += 8, out += 6)
            std::memcpy(out, line, 6);
        break;
    case 64:
        std::memcpy(out, line, static_cast<size_t>(width) * 8);
        break;
    default:
        return true;
    }
    // Writes the full stride, padding included, whatever width was passed.
    if (std::fwrite(lineBuffer, static_cast<size_t>(lineBytes), 1, file) == 1)
        return true;
    // A partial cache file must not be taken for a good one later.
    output_.discard();
    // The null pointer makes further lines and the finish return false without a second message.
    // The buffer stays until the finish or the next start.
    file = nullptr;
    showErrorBox(QCoreApplication::translate("cbl::BmpIO", "Fehler beim Speichern! Bild wurde nicht gespeichert!"), QCoreApplication::translate("cbl::BmpIO", "Fehler!"));
    return false;
}

bool BmpIO::saveAsRGBBMP_finish()
{
    // Remembered before the pointer is cleared, so the buffer is freed even when a failed line has
    // already ended the file.
    const bool open = file != nullptr;
    file = nullptr;
    delete[] lineBuffer;
    lineBuffer = nullptr;
    if (!open)
        return false;
    if (output_.commit(false))
        return true;
    showErrorBox(QCoreApplication::translate("cbl::BmpIO", "Fehler beim Speichern! Bild wurde nicht gespeichert!"), QCoreApplication::translate("cbl::BmpIO", "Fehler!"));
    return false;
}

// Runs from the destructor and before each start, so also when no writer is open; deleting a null
// buffer does nothing.
void BmpIO::closeLineWriter()
{
    delete[] lineBuffer;
    lineBuffer = nullptr;
    output_.discard();
    file = nullptr;
}

} // namespace cbl
