/*
 * Reads and writes classic TIFF and BigTIFF through libtiff, one row at a time, with a flag
 * choosing the flavour. On load, describe reduces the tags to a Layout, RowSource fetches rows in
 * the file's encoding, Expander turns them into compact samples, and fileRowToHost puts them into
 * the host's line. Both helpers keep a reference to the same Layout, and the reader's sizes are
 * fixed at construction, so everything that changes decoding has to be set before. Saving runs the
 * other way into a temporary file that replaces the target only after libtiff has flushed and
 * closed it. Layer saving repeats this page by page in a single classic file.
 */
#include "platform/formats/tiff_format.h"

#include "common/safe_file.h"
#include "platform/formats/exif_io.h"
#include "platform/formats/format_settings.h"
#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <tiffio.h>

namespace vxfmt {

namespace fmt = cbl::format;

namespace {

constexpr int kMaxPages = 65535;

int silent(TIFF*, void*, const char*, const char*, va_list)
{
    return 1; // handled: nothing reaches stderr
}

// unique_ptr skips the deleter for null, so a failed open can be wrapped and returned like any
// other.
struct TiffCloser {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

// Opens only files of the wanted flavour: classic (42) or BigTIFF (43).
TiffPtr openTiff(const std::string& path, const char* mode, bool big, bool checkMagic)
{
    if (path.empty())
        return nullptr;
    // Loading checks the first four bytes itself because libtiff's read mode accepts both
    // flavours. Saving passes false: its temporary file is still empty. A big-endian BigTIFF
    // starts M M 0 43, a little-endian one I I 43 0.
    if (checkMagic) {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f)
            return nullptr;
        unsigned char m[4] = {};
        const bool got = std::fread(m, 1, 4, f) == 4;
        std::fclose(f);
        const int want = big ? 43 : 42;
        const bool ok = got && ((m[0] == 'I' && m[1] == 'I' && m[2] == want && m[3] == 0) ||
                                (m[0] == 'M' && m[1] == 'M' && m[2] == 0 && m[3] == want));
        if (!ok)
            return nullptr;
    }
    // The handlers belong to this one handle, so libtiff's global handlers stay untouched for
    // other users in the process. The allocation cap makes libtiff refuse a single huge block that
    // a damaged file may ask for. The options are copied during the open and can be freed right
    // after it.
    TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(opts, silent, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, silent, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(opts, tmsize_t(kMaxBuffer));
    TIFF* t = TIFFOpenExt(path.c_str(), mode, opts);
    TIFFOpenOptionsFree(opts);
    return TiffPtr(t);
}

// What the tags say about one page, plus the sample form Expander produces from it. baseChannels
// counts colour samples in the file, while out.channels counts them after expansion: CMYK with
// alpha has 4 + 1 in the file and 3 + 1 in out.
struct Layout {
    uint32_t width = 0, height = 0;
    uint16_t spp = 1, bps = 8, format = SAMPLEFORMAT_UINT, photometric = PHOTOMETRIC_MINISBLACK;
    uint16_t planar = PLANARCONFIG_CONTIG, extra = 0;
    int baseChannels = 1; // grey 1, colour 3, CMYK 4
    bool alpha = false;
    FileSamples out;
    bool supported = false;
};

// Never fails outright. A page that cannot be decoded still comes back with its size and supported
// = false, so load can report dimensions for a file whose pixels it then refuses.
Layout describe(TIFF* t)
{
    Layout l;
    // Width and height have no default and stay 0 when absent, which later counts as a bad file.
    // The Defaulted calls below fill in the standard's values for optional tags.
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &l.width);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &l.height);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &l.spp);
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &l.bps);
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &l.format);
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &l.planar);
    if (!TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &l.photometric))
        l.photometric = l.spp >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    uint16_t* extraTypes = nullptr;
    TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &l.extra, &extraTypes);

    const bool isFloat = l.format == SAMPLEFORMAT_IEEEFP;
    switch (l.photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE: l.baseChannels = 1; break;
    case PHOTOMETRIC_PALETTE: l.baseChannels = 1; break;
    case PHOTOMETRIC_SEPARATED: l.baseChannels = 4; break;
    default: l.baseChannels = 3; break;
    }
    // The first extra sample is taken as alpha. An RGB page with 4 samples and 1 declared extra
    // has alpha; with 4 samples and none declared, the fourth is skipped.
    l.alpha = l.extra > 0 && l.spp > l.baseChannels;
    const bool colour = l.baseChannels != 1 || l.photometric == PHOTOMETRIC_PALETTE;
    const int channels = (colour ? 3 : 1) + (l.alpha ? 1 : 0);
    // u8 is also the result for 1, 2 and 4 bits, which get widened, and for palettes, whose 16-bit
    // colour map entries are cut to 8 bits.
    SampleKind kind = SampleKind::u8;
    if (isFloat && l.bps == 32)
        kind = SampleKind::f32;
    else if (isFloat && l.bps == 16)
        kind = SampleKind::f16;
    else if (!isFloat && l.bps == 16 && l.photometric != PHOTOMETRIC_PALETTE)
        kind = SampleKind::u16;
    l.out = FileSamples{kind, channels};

    // Depths below 8 bits are accepted only with one sample per pixel: a 4-bit grey page passes, a
    // 4-bit RGB page does not, because unpackSmall steps through the row by a single sample.
    const bool intOk = !isFloat && (l.bps == 8 || l.bps == 16 ||
                                    (l.bps < 8 && (l.photometric == PHOTOMETRIC_PALETTE || l.baseChannels == 1) &&
                                     l.spp == 1 && (l.bps == 1 || l.bps == 2 || l.bps == 4)));
    const bool floatOk = isFloat && (l.bps == 16 || l.bps == 32) && l.photometric != PHOTOMETRIC_PALETTE &&
                         l.photometric != PHOTOMETRIC_SEPARATED;
    // Codes up to PHOTOMETRIC_SEPARATED (5) and YCbCr (6) pass; CIELab (8), for one, is refused.
    // YCbCr still has to meet the compression test in load.
    const bool photoOk = l.photometric <= PHOTOMETRIC_SEPARATED || l.photometric == PHOTOMETRIC_YCBCR;
    // Separate planes are interleaved byte-wise: whole-byte samples only.
    const bool planarOk = l.planar == PLANARCONFIG_CONTIG || l.spp == 1 ||
                          (l.planar == PLANARCONFIG_SEPARATE && l.bps % 8 == 0 && l.photometric != PHOTOMETRIC_YCBCR);
    l.supported = (intOk || floatOk) && photoOk && planarOk && l.spp >= l.baseChannels &&
                  l.width > 0 && l.height > 0 && l.width <= uint32_t(kMaxSide) && l.height <= uint32_t(kMaxSide);
    return l;
}

// Rows in the file's own encoding, from strips or tiles. Separate planes are read a band
// at a time (a strip or a row of tiles per plane) and interleaved into contiguous rows.
class RowSource {
public:
    // Keeps references to the handle and the layout, so both must outlive this object.
    RowSource(TIFF* t, const Layout& l) : t_(t), l_(l)
    {
        planes_ = l.planar == PLANARCONFIG_SEPARATE ? l.spp : 1;
        // With separate planes libtiff's scanline covers one plane only. A 100 pixel wide, 16-bit,
        // three-plane page has 200 bytes per plane line and 600 per interleaved line.
        planeLineBytes_ = size_t(TIFFScanlineSize64(t));
        lineBytes_ = planeLineBytes_ * planes_;
        tiled_ = TIFFIsTiled(t);
        if (tiled_) {
            TIFFGetField(t, TIFFTAG_TILEWIDTH, &tileW_);
            TIFFGetField(t, TIFFTAG_TILELENGTH, &tileH_);
            bandRows_ = tileH_;
        } else if (planes_ > 1) {
            uint32_t rows = 0;
            TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &rows);
            // A missing tag defaults to the largest 32-bit number, meaning one strip for the whole
            // image; the minimum turns that into the real height.
            bandRows_ = std::min(rows, l.height);
        }
    }
    // Must hold before the first row(): it rules out the zero bandRows_ that row() would divide
    // by, and bands or tiles larger than kMaxBuffer.
    bool ok() const
    {
        if (planeLineBytes_ == 0)
            return false;
        if (!tiled_ && planes_ == 1)
            return true;
        if (bandRows_ == 0 || int64_t(lineBytes_) * bandRows_ > kMaxBuffer)
            return false;
        // Interleaving walks width times sample size through each plane line, so a line of any
        // other length is refused.
        if (planes_ > 1 && (l_.bps % 8 != 0 || planeLineBytes_ != size_t(l_.width) * (l_.bps / 8)))
            return false;
        return !tiled_ || (tileW_ > 0 && TIFFTileSize64(t_) > 0 && int64_t(TIFFTileSize64(t_)) <= kMaxBuffer);
    }
    // Returns a pointer into an internal buffer that the next call may overwrite, or null when
    // reading fails. Contiguous strips go straight through libtiff's scanline reader; tiles and
    // separate planes come from a cached band.
    const uint8_t* row(uint32_t y)
    {
        if (!tiled_ && planes_ == 1) {
            line_.resize(lineBytes_);
            return TIFFReadScanline(t_, line_.data(), y, 0) == 1 ? line_.data() : nullptr;
        }
        // Rounds down to the first row of the band. With 256-row tiles, y = 300 gives bandTop 256
        // and row 44 inside the band, and the tiles are read again only when y reaches 512.
        const uint32_t bandTop = y / bandRows_ * bandRows_;
        if (!bandValid_ || bandTop != bandTop_) {
            if (!readBand(bandTop))
                return nullptr;
        }
        return band_.data() + size_t(y - bandTop_) * lineBytes_;
    }

private:
    // One plane's rows top .. top + bandRows_ into dest (planeLineBytes_ apart).
    bool readPlane(uint32_t top, uint16_t plane, uint8_t* dest)
    {
        if (!tiled_) {
            // The last strip of a plane may hold fewer rows than the buffer has room for. libtiff
            // then returns a smaller byte count, and only a negative result is an error.
            const uint32_t strip = TIFFComputeStrip(t_, top, plane);
            return TIFFReadEncodedStrip(t_, strip, dest, tmsize_t(planeLineBytes_ * bandRows_)) >= 0;
        }
        tile_.resize(size_t(TIFFTileSize64(t_)));
        const size_t tileRowBytes = size_t(TIFFTileRowSize64(t_));
        for (uint32_t x = 0; x < l_.width; x += tileW_) {
            if (TIFFReadTile(t_, tile_.data(), x, top, 0, plane) < 0)
                return false;
            // Byte offset of the tile within the line, then the part of the tile that lies inside
            // the image. For 8-bit RGB, 300 pixels wide with 128-pixel tiles, the tile at x = 256
            // starts at byte 768 and supplies 132 of its 384 bytes; the rest is padding.
            const size_t xBytes = planeLineBytes_ * x / l_.width;
            const size_t copy = std::min(tileRowBytes, planeLineBytes_ - xBytes);
            // Tiles at the bottom edge are padded as well, so rows past the image height are left
            // out.
            for (uint32_t r = 0; r < tileH_ && top + r < l_.height; ++r)
                std::memcpy(dest + r * planeLineBytes_ + xBytes, tile_.data() + r * tileRowBytes, copy);
        }
        return true;
    }

    bool readBand(uint32_t top)
    {
        // Cleared before anything is overwritten, so that a failed read cannot leave a half-filled
        // band that later passes for the cached one.
        bandValid_ = false;
        band_.resize(lineBytes_ * bandRows_);
        if (planes_ == 1) {
            if (!readPlane(top, 0, band_.data()))
                return false;
        } else {
            plane_.resize(planeLineBytes_ * bandRows_);
            // Plane p fills the p-th sample of each pixel. With 16-bit samples and three planes a
            // pixel takes 6 bytes, and plane 2 starts at byte 4.
            const size_t sample = l_.bps / 8, pixel = sample * planes_;
            const uint32_t rows = std::min(bandRows_, l_.height - top);
            for (uint16_t p = 0; p < planes_; ++p) {
                if (!readPlane(top, p, plane_.data()))
                    return false;
                for (uint32_t r = 0; r < rows; ++r) {
                    const uint8_t* in = plane_.data() + r * planeLineBytes_;
                    uint8_t* out = band_.data() + r * lineBytes_ + p * sample;
                    for (uint32_t x = 0; x < l_.width; ++x, in += sample, out += pixel)
                        std::memcpy(out, in, sample);
                }
            }
        }
        bandTop_ = top;
        bandValid_ = true;
        return true;
    }

    TIFF* t_;
    const Layout& l_;
    uint16_t planes_ = 1;
    size_t planeLineBytes_ = 0, lineBytes_ = 0;
    bool tiled_ = false;
    uint32_t tileW_ = 0, tileH_ = 0, bandRows_ = 0, bandTop_ = 0;
    bool bandValid_ = false;
    std::vector<uint8_t> line_, band_, tile_, plane_;
};

// Small types are promoted to int before ~, giving -1 for uint8_t; the outer cast brings that back
// to 255.
template <typename T> T maxOf() { return T(~T(0)); }

// One file row -> compact samples of Layout::out.
class Expander {
public:
    Expander(TIFF* t, const Layout& l) : l_(l)
    {
        // The colour map arrays belong to libtiff and are valid only while this handle stays open
        // on the same page.
        if (l.photometric == PHOTOMETRIC_PALETTE)
            TIFFGetField(t, TIFFTAG_COLORMAP, &red_, &green_, &blue_);
        out_.resize(size_t(l.width) * l.out.channels * sampleBytes(l.out.kind));
    }
    bool ok() const { return l_.photometric != PHOTOMETRIC_PALETTE || (red_ && green_ && blue_); }

    // Takes one row from RowSource and returns the internal buffer, which the next call
    // overwrites. libtiff has already put multi-byte samples into native byte order.
    const uint8_t* expand(const uint8_t* in)
    {
        if (l_.bps < 8 || l_.photometric == PHOTOMETRIC_PALETTE)
            return unpackSmall(in);
        switch (l_.out.kind) {
        // The null pointer carries only the sample type for template deduction and is not read.
        // Floats pass as 16- or 32-bit patterns that are copied without arithmetic.
        case SampleKind::u8: return pick(in, static_cast<uint8_t*>(nullptr));
        case SampleKind::u16: return pick(in, static_cast<uint16_t*>(nullptr));
        default: return pick(in, static_cast<uint32_t*>(nullptr), l_.bps == 16);
        }
    }

private:
    const uint8_t* unpackSmall(const uint8_t* in)
    {
        const int bits = l_.bps;
        // The largest value at this depth, used both as the mask and as the divisor for scaling:
        // 15 for 4 bits.
        const unsigned top = (1u << bits) - 1;
        uint8_t* o = out_.data();
        for (uint32_t x = 0; x < l_.width; ++x) {
            unsigned v;
            if (bits == 8)
                v = in[x * l_.spp];
            else {
                // Samples are packed from the high bit down. At 4 bits, x = 3 begins at bit 12:
                // byte 1, shift 8 - 4 - 4 = 0, the low half of that byte.
                const size_t bit = size_t(x) * bits;
                v = (in[bit / 8] >> (8 - bits - bit % 8)) & top;
            }
            if (l_.photometric == PHOTOMETRIC_PALETTE) {
                *o++ = uint8_t(red_[v] >> 8);
                *o++ = uint8_t(green_[v] >> 8);
                *o++ = uint8_t(blue_[v] >> 8);
                if (l_.alpha)
                    *o++ = bits == 8 ? in[x * l_.spp + 1] : 255;
            } else {
                // Stretches the range to 0..255: the 2-bit value 2 becomes 2 * 255 / 3 = 170, or
                // 85 when white is zero.
                uint8_t g = uint8_t(v * 255 / top);
                *o++ = l_.photometric == PHOTOMETRIC_MINISWHITE ? uint8_t(255 - g) : g;
            }
        }
        return out_.data();
    }

    // Same-size samples: drop unneeded extras, invert MINISWHITE, turn CMYK into RGB.
    template <typename T> const uint8_t* pick(const uint8_t* inBytes, T*, bool half = false)
    {
        const T* in = reinterpret_cast<const T*>(inBytes);
        T* o = reinterpret_cast<T*>(out_.data());
        if (half) { // 16-bit samples stored as pairs inside the 32-bit view
            const uint16_t* i16 = reinterpret_cast<const uint16_t*>(inBytes);
            uint16_t* o16 = reinterpret_cast<uint16_t*>(out_.data());
            // Copies the colour samples, then the first extra one if it is alpha; stepping by spp
            // drops the others.
            for (uint32_t x = 0; x < l_.width; ++x, i16 += l_.spp) {
                for (int c = 0; c < l_.out.channels - (l_.alpha ? 1 : 0); ++c)
                    *o16++ = i16[c];
                if (l_.alpha)
                    *o16++ = i16[l_.baseChannels];
            }
            return out_.data();
        }
        const T top = maxOf<T>();
        for (uint32_t x = 0; x < l_.width; ++x, in += l_.spp) {
            if (l_.photometric == PHOTOMETRIC_SEPARATED) {
                // Each colour is (top - ink) * (top - black) / top, rounded. In 8 bits, ink 55 and
                // black 55 give (200 * 200 + 127) / 255 = 157. The 64-bit type is needed because
                // 65535 * 65535 does not fit a signed int.
                const uint64_t k = top - in[3];
                for (int c = 0; c < 3; ++c)
                    *o++ = T((uint64_t(top - in[c]) * k + top / 2) / top);
            } else if (l_.baseChannels == 1) {
                *o++ = l_.photometric == PHOTOMETRIC_MINISWHITE && l_.format != SAMPLEFORMAT_IEEEFP ? T(top - in[0]) : in[0];
            } else {
                *o++ = in[0];
                *o++ = in[1];
                *o++ = in[2];
            }
            // Alpha follows the file's colour samples, so it is in[3] for RGB but in[4] for CMYK.
            if (l_.alpha)
                *o++ = in[l_.baseChannels];
        }
        return out_.data();
    }

    const Layout& l_;
    uint16_t *red_ = nullptr, *green_ = nullptr, *blue_ = nullptr;
    std::vector<uint8_t> out_;
};

// Hands the text tags and the orientation to the host, provided it gave both a callback and a
// target for them.
void reportTiffTags(const cbl::_FormatRecord& rec, TIFF* t)
{
    if (!rec.addExifTagProc || !rec.exifInfo)
        return;
    static const struct { int tag; const char* name; } kText[] = {
        {270, "Image description"}, {271, "Make"}, {272, "Model"}, {305, "Software"},
        {306, "Date and time"}, {315, "Artist"}, {33432, "Copyright"}};
    for (const auto& k : kText) {
        const char* s = nullptr;
        if (TIFFGetField(t, uint32_t(k.tag), &s) && s) {
            uint32_t raw[6] = {};
            const size_t n = std::strlen(s);
            // raw has 24 bytes, so text of up to 23 characters is copied there with its
            // terminator. Longer text leaves raw zeroed and travels only through s.
            if (n + 1 <= sizeof raw)
                std::memcpy(raw, s, n + 1);
            rec.addExifTagProc(rec.exifInfo, k.tag, k.name, s, raw);
        }
    }
    uint16_t orientation = 0;
    if (TIFFGetField(t, TIFFTAG_ORIENTATION, &orientation)) {
        uint32_t raw[6] = {orientation};
        char text[16];
        std::snprintf(text, sizeof text, " %u", unsigned(orientation));
        rec.addExifTagProc(rec.exifInfo, 274, "Orientation", text, raw);
    }
}

// Gives 0 when the tag is missing or the unit is neither inch nor centimetre. 100 dots per
// centimetre become 254 dpi.
int32_t resolution(TIFF* t, uint32_t tag)
{
    float r = 0;
    uint16_t unit = RESUNIT_INCH;
    if (!TIFFGetField(t, tag, &r))
        return 0;
    TIFFGetFieldDefaulted(t, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_CENTIMETER)
        return toFixedDpi(r * 2.54);
    return unit == RESUNIT_INCH ? toFixedDpi(r) : 0;
}

// Serves two requests. Without a destination it fills in size, type, resolution, profile and tags,
// and stops; with one it decodes as well. A read error can come after earlier rows have already
// reached the host.
int load(cbl::_FormatRecord& rec, bool big)
{
    TiffPtr t = openTiff(nativePath(rec.path), "r", big, true);
    if (!t)
        return nativePath(rec.path).empty() ? fmt::kNotThisFormat : fmt::kNotThisFormat;
    // Saved first, because the record's size fields are about to be overwritten with the file's.
    // The comparison further down needs what the host prepared.
    const int destWidth = rec.width, destHeight = rec.height;
    const int32_t destType = rec.pixelType;
    Layout l = describe(t.get());
    if (l.width == 0 || l.height == 0 || l.width > uint32_t(kMaxSide) || l.height > uint32_t(kMaxSide))
        return fmt::kBadFile;
    rec.width = int(l.width);
    rec.height = int(l.height);
    rec.filePixelType = l.photometric == PHOTOMETRIC_PALETTE ? (l.alpha ? 4 : 1) : filePixelType(l.out);
    rec.xResolution = resolution(t.get(), TIFFTAG_XRESOLUTION);
    rec.yResolution = resolution(t.get(), TIFFTAG_YRESOLUTION);
    uint32_t iccSize = 0;
    void* icc = nullptr;
    if (TIFFGetField(t.get(), TIFFTAG_ICCPROFILE, &iccSize, &icc) && icc)
        deliverIcc(rec, icc, iccSize);
    reportTiffTags(rec, t.get());
    if (!hasDestination(rec))
        return fmt::kLoaded;

    // The destination has to match the file's size exactly; nothing is scaled or cropped here.
    if (!l.supported || destWidth != rec.width || destHeight != rec.height || !isHostLayout(destType))
        return fmt::kBadFile;
    if (l.photometric == PHOTOMETRIC_YCBCR) {
        uint16_t compression = 0;
        TIFFGetField(t.get(), TIFFTAG_COMPRESSION, &compression);
        if (compression != COMPRESSION_JPEG || l.bps != 8)
            return fmt::kBadFile;
        // Makes the JPEG codec deliver upsampled RGB, the three equal channels that Layout
        // promises. It has to come before RowSource is built, since it changes the scanline and
        // tile sizes libtiff reports.
        TIFFSetField(t.get(), TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    }
    RowSource source(t.get(), l);
    Expander expander(t.get(), l);
    if (!source.ok() || !expander.ok())
        return fmt::kBadFile;
    RowProgress progress(rec, int(l.height));
    for (uint32_t y = 0; y < l.height; ++y) {
        const uint8_t* raw = source.row(y);
        if (!raw)
            return fmt::kBadFile;
        // Each line obtained from the host is released through writeUnlockProc, when there is one,
        // before the next is requested.
        void* line = rec.writeLineProc(rec.writeLineContext, int(y));
        if (!line)
            return fmt::kBadFile;
        fileRowToHost(expander.expand(raw), l.out, destType, line, int(l.width));
        if (rec.writeUnlockProc)
            rec.writeUnlockProc(rec.writeLineContext, int(y));
        progress.row(int(y) + 1);
    }
    progress.finish();
    return fmt::kLoaded;
}

int readXmp(cbl::_FormatRecord& rec, bool big)
{
    TiffPtr t = openTiff(nativePath(rec.path), "r", big, true);
    if (!t)
        return fmt::kNotThisFormat;
    uint32_t size = 0;
    const char* data = nullptr;
    if (!TIFFGetField(t.get(), TIFFTAG_XMLPACKET, &size, &data) || !data)
        return fmt::kNotThisFormat;
    // The packet need not be zero-terminated, so the length is limited by the tag's size; strnlen
    // also cuts off trailing zero padding.
    return copyXmpToHost(rec, std::string(data, strnlen(data, size)));
}

struct PageFormat {
    SampleKind kind;
    uint16_t bps;
    uint16_t sampleFormat;
};

// Anything other than 8- or 16-bit integers is written as 32-bit float, so half-float rows are
// widened on the way out.
PageFormat pageFormatFor(int32_t dataType)
{
    switch (static_cast<cbl::tPixelType>(dataType)) {
    case cbl::tPixelType::pixRGBA8: return {SampleKind::u8, 8, SAMPLEFORMAT_UINT};
    case cbl::tPixelType::pixRGBA16: return {SampleKind::u16, 16, SAMPLEFORMAT_UINT};
    default: return {SampleKind::f32, 32, SAMPLEFORMAT_IEEEFP};
    }
}

// Describes one RGBA page and must run before its first scanline. metadata adds the profile, XMP
// and text tags; layer saving asks for them on its first page only.
void setPageTags(TIFF* t, const cbl::_FormatRecord& rec, int w, int h, const PageFormat& pf, bool metadata)
{
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(h));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(4));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, pf.bps);
    TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, pf.sampleFormat);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Must follow the sample count of 4, against which libtiff checks the number of extra samples.
    // Unassociated means the colours are not multiplied by alpha.
    const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
    TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    switch (currentSettings().tiffCompression) {
    case TiffCompression::none: TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE); break;
    case TiffCompression::lzw: TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW); break;
    case TiffCompression::deflate: TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE); break;
    }
    // The predictor tag belongs to the LZW and deflate codecs, so it can be set only after the
    // compression and has no place in an uncompressed file.
    if (currentSettings().tiffCompression != TiffCompression::none)
        TIFFSetField(t, TIFFTAG_PREDICTOR, pf.kind == SampleKind::f32 ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
    // The default strip size is worked out from the bytes per line, so width, depth and sample
    // count have to be set by now.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
    // A missing horizontal value becomes 72 dpi and a missing vertical one copies the horizontal:
    // 300 and 0 give 300 by 300.
    const double dpi = rec.xResolution > 0 ? fromFixedDpi(rec.xResolution) : 72.0;
    const double ydpi = rec.yResolution > 0 ? fromFixedDpi(rec.yResolution) : dpi;
    TIFFSetField(t, TIFFTAG_XRESOLUTION, float(dpi));
    TIFFSetField(t, TIFFTAG_YRESOLUTION, float(ydpi));
    TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (!metadata)
        return;
    const unsigned char* icc = nullptr;
    int iccSize = 0;
    if (iccToEmbed(rec, icc, iccSize))
        TIFFSetField(t, TIFFTAG_ICCPROFILE, uint32_t(iccSize), icc);
    if (rec.xmpPacket && *rec.xmpPacket)
        TIFFSetField(t, TIFFTAG_XMLPACKET, uint32_t(std::strlen(rec.xmpPacket)), rec.xmpPacket);
    if (rec.exifInfo && rec.getExifTagProc) {
        // The same seven text tags that reportTiffTags passes to the host on load; empty or
        // unavailable ones are left out.
        static const int kText[] = {270, 271, 272, 305, 306, 315, 33432};
        for (int tag : kText) {
            char text[256] = {};
            uint32_t raw[6] = {};
            if (rec.getExifTagProc(rec.exifInfo, tag, text, sizeof text, raw) == 1 && text[0])
                TIFFSetField(t, uint32_t(tag), text);
        }
    }
}

// Any early return leaves out uncommitted. t is declared after out and is therefore destroyed
// first, so libtiff has closed the temporary file by the time out is cleaned up.
int save(cbl::_FormatRecord& rec, bool big)
{
    const int w = rec.width, h = rec.height;
    const int32_t type = rec.dataPixelType;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || !rec.readLineProc || !isHostLayout(type))
        return fmt::kNotThisFormat;
    cbl::SafeFile out;
    if (!out.open(nativePath(rec.path), cbl::SafeFile::kReadableByAll))
        return fmt::kNotThisFormat;
    // libtiff opens the temporary path by itself, so the handle from SafeFile is closed
    // beforehand. "w8" selects BigTIFF and "w" the classic form.
    out.closeFile();
    TiffPtr t = openTiff(out.tempPath(), big ? "w8" : "w", big, false);
    if (!t)
        return fmt::kNotThisFormat;
    const PageFormat pf = pageFormatFor(type);
    setPageTags(t.get(), rec, w, h, pf, true);
    std::vector<uint8_t> row(size_t(w) * 4 * sampleBytes(pf.kind));
    RowProgress progress(rec, h, RowProgress::Direction::Write);
    for (int y = 0; y < h; ++y) {
        const void* line = rec.readLineProc(rec.readLineContext, y);
        if (!line)
            return fmt::kNotThisFormat;
        hostRowToFile(line, type, row.data(), pf.kind, 4, w);
        if (rec.readUnlockProc)
            rec.readUnlockProc(rec.readLineContext, y);
        // Rows go out strictly from top to bottom, as compressed strips require.
        if (TIFFWriteScanline(t.get(), row.data(), uint32_t(y), 0) != 1)
            return fmt::kNotThisFormat;
        progress.row(y + 1);
    }
    // TIFFClose returns nothing, so the explicit flush is what reveals a failed final write. The
    // reset then closes the file before commit moves it into place.
    const bool flushed = TIFFFlush(t.get()) == 1;
    t.reset();
    progress.finish();
    return flushed && out.commit(true) ? fmt::kLoaded : fmt::kNotThisFormat;
}

} // namespace

// The public functions differ only in the flavour flag they pass on.
int tiffLoad(cbl::_FormatRecord& rec) { return load(rec, false); }
int bigTiffLoad(cbl::_FormatRecord& rec) { return load(rec, true); }
int tiffSave(cbl::_FormatRecord& rec) { return save(rec, false); }
int bigTiffSave(cbl::_FormatRecord& rec) { return save(rec, true); }
int tiffReadXmp(cbl::_FormatRecord& rec) { return readXmp(rec, false); }
int bigTiffReadXmp(cbl::_FormatRecord& rec) { return readXmp(rec, true); }

// Writes one page per layer into a classic TIFF, pulling layers from the host until it runs out. A
// bad size or a failed row abandons the whole file, including pages already written.
int tiffSaveLayers(cbl::_FormatRecord& rec)
{
    // The layer rows are 8- or 16-bit whatever the record's first pixel type says.
    const int32_t type = rec.dataPixelType;
    if ((type != 4 && type != 4096) || !rec.nextLayerProc)
        return fmt::kNotThisFormat;
    cbl::SafeFile out;
    if (!out.open(nativePath(rec.path), cbl::SafeFile::kReadableByAll))
        return fmt::kNotThisFormat;
    out.closeFile();
    TiffPtr t = openTiff(out.tempPath(), "w", false, false);
    if (!t)
        return fmt::kNotThisFormat;
    const PageFormat pf = pageFormatFor(type);
    const int bytes = type == 4 ? 1 : 2;
    int pages = 0;
    for (; pages < kMaxPages; ++pages) {
        // Zeroed for every call, so a callback that fills nothing in leaves layerGetLine null,
        // which ends the loop.
        cbl::_FormatLayerRecord layer{};
        rec.nextLayerProc(&layer);
        if (!layer.layerGetLine)
            break;
        const int w = layer.layerWidth, h = layer.layerHeight;
        if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
            return fmt::kNotThisFormat;
        setPageTags(t.get(), rec, w, h, pf, pages == 0);
        std::vector<uint8_t> row(size_t(w) * 4 * bytes);
        for (int y = 0; y < h; ++y) {
            const auto* line = static_cast<const uint8_t*>(layer.layerGetLine(layer.layerContext, y));
            if (!line)
                return fmt::kNotThisFormat;
            // Layer rows are BGRA whose alpha already is opacity.
            for (int x = 0; x < w; ++x) {
                // Swaps the first and third samples to get RGBA. With 2 bytes per sample, red
                // moves from bytes 4-5 to bytes 0-1. memcpy makes no demand on the alignment of
                // the host's row.
                const uint8_t* s = line + size_t(x) * 4 * bytes;
                uint8_t* d = row.data() + size_t(x) * 4 * bytes;
                std::memcpy(d, s + 2 * bytes, bytes);
                std::memcpy(d + bytes, s + bytes, bytes);
                std::memcpy(d + 2 * bytes, s, bytes);
                std::memcpy(d + 3 * bytes, s + 3 * bytes, bytes);
            }
            if (TIFFWriteScanline(t.get(), row.data(), uint32_t(y), 0) != 1)
                return fmt::kNotThisFormat;
        }
        // Finishes this page and starts an empty directory, which is why setPageTags runs again
        // for each layer.
        if (!TIFFWriteDirectory(t.get()))
            return fmt::kNotThisFormat;
        // The number of layers is not known in advance, so the second value stays one ahead: 1 and
        // 2, then 2 and 3.
        if (rec.progressProc)
            rec.progressProc(pages + 1, pages + 2);
    }
    // Without a single layer there is no page to keep, and the target is left as it was.
    if (pages == 0)
        return fmt::kNotThisFormat;
    const bool flushed = TIFFFlush(t.get()) == 1;
    t.reset();
    return flushed && out.commit(true) ? fmt::kLoaded : fmt::kNotThisFormat;
}

} // namespace vxfmt
