/*
 * Writes a synthetic camera file: a mosaic of a computed scene, with DNG tags, through libtiff.
 * writeCfaDng first writes an EXIF directory if one is wanted, since the main directory has to
 * hold its offset, then the main directory, and the pixels last. sceneColour supplies the colour
 * at each position, of which the mosaic keeps one channel. Failures of the directory and pixel
 * writes are gathered in one flag that becomes the return value.
 */
#include "raw_dng_writer.h"

#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vxtest {

// Bands are set by height: for 48 rows, 0 to 11 are white, 12 to 23 the ramp and 24 to 47 the
// patches. The decode tests sample fixed places in these bands, so moving a boundary means
// changing their coordinates too.
void sceneColour(int x, int y, int width, int height, float rgb[3])
{
    static const float patches[4][3] = {{0.8f, 0.1f, 0.1f}, {0.1f, 0.6f, 0.1f}, {0.1f, 0.1f, 0.7f}, {0.8f, 0.7f, 0.1f}};
    if (y < height / 4) {
        rgb[0] = rgb[1] = rgb[2] = 0.9f;
    } else if (y < height / 2) {
        // Runs from 0.02 at the left edge to 0.80 at the right. The width must be at least 2, or
        // the divisor is zero.
        rgb[0] = rgb[1] = rgb[2] = 0.02f + 0.78f * float(x) / float(width - 1);
    } else {
        // Four equal columns: with a width of 64, x = 15 gives patch 0 and x = 16 gives patch 1.
        // The cap keeps the index inside the table.
        const float* p = patches[std::min(3, 4 * x / width)];
        std::copy(p, p + 3, rgb);
    }
}

bool writeCfaDng(const std::string& path, const DngSpec& s)
{
    TIFF* t = TIFFOpen(path.c_str(), "w");
    if (!t)
        return false;
    uint64_t exifOffset = 0;
    const bool exif = !s.dateOriginal.empty() || s.focalLength > 0 || s.focal35mm > 0;
    if (exif) {
        // This directory has to be written before the main one, because exifOffset is known only
        // after TIFFWriteCustomDirectory.
        TIFFCreateEXIFDirectory(t);
        if (!s.dateOriginal.empty())
            TIFFSetField(t, EXIFTAG_DATETIMEORIGINAL, s.dateOriginal.c_str());
        if (s.focalLength > 0)
            TIFFSetField(t, EXIFTAG_FOCALLENGTH, s.focalLength);
        if (s.focal35mm > 0)
            TIFFSetField(t, EXIFTAG_FOCALLENGTHIN35MMFILM, uint16_t(s.focal35mm));
        TIFFWriteCustomDirectory(t, &exifOffset);
        // libtiff's TIFFCreateDirectory does not free the EXIF directory's values itself.
        TIFFFreeDirectory(t);
        TIFFCreateDirectory(t);
        TIFFSetField(t, TIFFTAG_EXIFIFD, exifOffset);
    }
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(s.width));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(s.height));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, 32803); // colour filter array
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(s.height));
    TIFFSetField(t, TIFFTAG_ORIENTATION, uint16_t(s.orientation));
    TIFFSetField(t, TIFFTAG_MAKE, s.make.c_str());
    TIFFSetField(t, TIFFTAG_MODEL, s.model.c_str());
    const uint16_t repeat[2] = {2, 2};
    TIFFSetField(t, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
    // Colour indexes of the 2 x 2 cell, 0 red, 1 green, 2 blue. The choice of c in the pixel loop
    // must follow the same layout.
    const uint8_t rggb[4] = {0, 1, 1, 2};
    TIFFSetField(t, TIFFTAG_CFAPATTERN, 4, rggb);
    const uint8_t version[4] = {1, 4, 0, 0};
    TIFFSetField(t, TIFFTAG_DNGVERSION, version);
    TIFFSetField(t, TIFFTAG_DNGBACKWARDVERSION, version);
    TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, (s.make + " " + s.model).c_str());
    // XYZ (D65) to linear sRGB, so that the camera sees linear sRGB.
    const float xyzToCamera[9] = {3.2404542f, -1.5371385f, -0.4985314f, -0.9692660f, 1.8760108f,
                                  0.0415560f, 0.0556434f, -0.2040259f, 1.0572252f};
    TIFFSetField(t, TIFFTAG_COLORMATRIX1, 9, xyzToCamera);
    TIFFSetField(t, TIFFTAG_CALIBRATIONILLUMINANT1, 21); // D65
    TIFFSetField(t, TIFFTAG_ASSHOTNEUTRAL, 3, s.neutral);
    // Largest 12-bit value, though samples are stored in 16 bits. Pixels are scaled by the same
    // number, so scene value 1 lands exactly on white.
    const uint32_t white = 4095;
    TIFFSetField(t, TIFFTAG_WHITELEVEL, 1, &white);
    if (!s.xmp.empty())
        TIFFSetField(t, TIFFTAG_XMLPACKET, uint32_t(s.xmp.size()), s.xmp.data());

    // Directory first, pixels after it.
    TIFFDeferStrileArrayWriting(t);
    // With deferred strip arrays the directory goes out before any pixel data. TIFFSetDirectory
    // makes it current again so that the strip can be written into it, and the offsets and byte
    // counts are filled in by TIFFForceStrileArrayWriting at the end.
    bool ok = TIFFWriteCheck(t, 0, "writeCfaDng") && TIFFWriteDirectory(t) && TIFFSetDirectory(t, 0);
    if (ok && s.pixels) {
        std::vector<uint16_t> cfa(size_t(s.width) * size_t(s.height));
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                float rgb[3];
                sceneColour(x, y, s.width, s.height, rgb);
                // Even rows alternate red and green, odd rows green and blue: (0, 0) gives 0, (1,
                // 0) and (0, 1) give 1, (1, 1) gives 2.
                const int c = (y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2);
                // White at 0.9 with a red neutral of 0.5 becomes 0.45, stored as 1843 of 4095.
                // Clamping keeps the sample within 12 bits.
                const float v = std::clamp(rgb[c] * s.neutral[c], 0.f, 1.f);
                cfa[size_t(y) * size_t(s.width) + size_t(x)] = uint16_t(std::lround(v * 4095.f));
            }
        ok = TIFFWriteEncodedStrip(t, 0, cfa.data(), tmsize_t(cfa.size() * 2)) >= 0;
    } else if (ok) {
        // A full 64 x 48 strip would take 6144 bytes; the raw write stores just these 256,
        // whatever size the tags declare.
        std::vector<uint8_t> few(256, 0x40);
        ok = TIFFWriteRawStrip(t, 0, few.data(), tmsize_t(few.size())) >= 0;
    }
    ok = ok && TIFFForceStrileArrayWriting(t);
    // Reached after success and failure alike, so the handle is released once the file has been
    // opened.
    TIFFClose(t);
    return ok;
}

} // namespace vxtest
