/*
 * Builds the inputs of the format tests in memory: a colour profile, gradient pixels, an XMP
 * packet, an EXIF block and small JPEG files. The functions share no state and can be called in
 * any order. Profile and JPEG bytes come from their libraries, while the EXIF block is laid out by
 * hand, with its offsets worked out before the first entry is written.
 */
#include "fixtures.h"

#include "common/pixel_types.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <lcms2.h>

namespace vxtest {

std::vector<uint8_t> largeIccProfile()
{
    // Three different curves, so the profile stores each one.
    cmsToneCurve* curves[3];
    for (int c = 0; c < 3; ++c) {
        std::vector<cmsUInt16Number> table(12000);
        // A ramp from 0 to 65535, raised by the curve's index except at entry 0. Entry 1 is 65535
        // / 11999 = 5, so the curves hold 5, 6 and 7 there; the cap stops the last entry from
        // wrapping to 0 or 1.
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = cmsUInt16Number(std::min<size_t>(65535, i * 65535 / (table.size() - 1) + (i > 0 ? c : 0)));
        curves[c] = cmsBuildTabulatedToneCurve16(nullptr, cmsUInt32Number(table.size()), table.data());
    }
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsUInt32Number size = 0;
    // Without a buffer the call just reports the size needed; the second call fills the bytes.
    cmsSaveProfileToMem(p, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    cmsSaveProfileToMem(p, bytes.data(), &size);
    cmsCloseProfile(p);
    // The profile has its own copies of the curves, so these three still have to be freed here.
    for (cmsToneCurve* c : curves)
        cmsFreeToneCurve(c);
    return bytes;
}

TestImage gradientImage(int w, int h, int32_t type, bool withAlpha)
{
    TestImage img(w, h, type);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Both sides must be at least 2, or the divisions by w - 1 and h - 1 become 0 / 0.
            const float r = float(x) / float(w - 1), g = float(y) / float(h - 1), b = withAlpha ? float((x * 7 + y * 3) % 101) / 100.f : float(x + y) / float(w + h - 2); // lossy formats get smooth data
            const float a = withAlpha ? float((x + y) % 4) / 3.f : 1.f; // opacity, includes 0
            uint8_t* p = img.line(y);
            switch (static_cast<cbl::tPixelType>(type)) {
            case cbl::tPixelType::pixRGBA8: {
                uint8_t* q = p + 4 * x;
                q[0] = uint8_t(b * 255 + .5f); q[1] = uint8_t(g * 255 + .5f); q[2] = uint8_t(r * 255 + .5f);
                // The integer layouts store transparency, not opacity: opacity 1 gives 0, and 1/3
                // gives 255 - 85 = 170.
                q[3] = uint8_t(255 - uint8_t(a * 255 + .5f));
                break;
            }
            case cbl::tPixelType::pixRGBA16: {
                uint16_t* q = reinterpret_cast<uint16_t*>(p) + 4 * x;
                // Flipping red's lowest bit turns 0 into 1 and 65535 into 65534, values that a
                // detour through 8 bits would lose.
                q[0] = uint16_t(b * 65535 + .5f); q[1] = uint16_t(g * 65535 + .5f); q[2] = uint16_t(r * 65535 + .5f) ^ 1;
                q[3] = uint16_t(65535 - uint16_t(a * 65535 + .5f));
                break;
            }
            case cbl::tPixelType::pixRGBAFloat: {
                float* q = reinterpret_cast<float*>(p) + 4 * x;
                // Float pixels keep opacity as it is, without the inversion of the integer
                // layouts.
                q[0] = b; q[1] = g * 1.5f; q[2] = r; q[3] = a; // over-range green survives in float
                break;
            }
            default: break;
            }
        }
    }
    return img;
}

std::string sampleXmp()
{
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
           "xmlns:VexoXMP=\"http://ns.vexora.example/xmp/\" VexoXMP:properties=\"-minpan 0.0000 -maxpan 360.0000\" />"
           "</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
}

namespace {
struct TiffBuilder {
    bool le;
    std::vector<uint8_t> b;
    void u16(uint32_t v) { if (le) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); } else { b.push_back(uint8_t(v >> 8)); b.push_back(uint8_t(v)); } }
    // Two halves in file order: 28 becomes 1C 00 00 00 when le is set and 00 00 00 1C otherwise.
    void u32(uint32_t v) { if (le) { u16(v & 0xffff); u16(v >> 16); } else { u16(v >> 16); u16(v & 0xffff); } }
    void entry(int tag, int type, uint32_t count, uint32_t value)
    {
        u16(uint32_t(tag)); u16(uint32_t(type)); u32(count);
        // The value field is four bytes and small values sit at its start, so orientation 6 is 00
        // 06 00 00 in big-endian order. Short text goes in from the low byte up in either byte
        // order; anything else is written as one 32-bit number or offset.
        if (type == 3 && count == 1) { u16(value); u16(0); } else if (type == 2 && count <= 4) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(value >> (8 * i))); } else u32(value);
    }
};
} // namespace

std::vector<uint8_t> sampleExifTiff(bool le)
{
    // Layout: header 8 | IFD0 (5 entries) at 8 | EXIF IFD (1) | GPS IFD (2) | data
    TiffBuilder t{le, {}};
    t.b.push_back(le ? 'I' : 'M'); t.b.push_back(le ? 'I' : 'M');
    t.u16(42); t.u32(8);
    // A directory is a 2-byte count, 12 bytes per entry and a 4-byte link to the next. That puts
    // the EXIF directory at 74, the GPS directory at 92 and the data at 122.
    const uint32_t ifd0 = 8, ifd0Size = 2 + 5 * 12 + 4;
    const uint32_t exifIfd = ifd0 + ifd0Size, exifSize = 2 + 12 + 4;
    const uint32_t gpsIfd = exifIfd + exifSize, gpsSize = 2 + 2 * 12 + 4;
    const uint32_t data = gpsIfd + gpsSize;
    const std::string make = "TestCam  ", model = "Model 1";
    const uint32_t makeAt = data, modelAt = makeAt + uint32_t(make.size() + 1), focalAt = modelAt + uint32_t(model.size() + 1);
    const uint32_t latAt = focalAt + 8;
    t.u16(5);
    t.entry(271, 2, uint32_t(make.size() + 1), makeAt);
    t.entry(272, 2, uint32_t(model.size() + 1), modelAt);
    t.entry(274, 3, 1, 6);
    t.entry(34665, 4, 1, exifIfd);
    t.entry(34853, 4, 1, gpsIfd);
    t.u32(0);
    t.u16(1);
    t.entry(37386, 5, 1, focalAt);
    t.u32(0);
    t.u16(2);
    t.entry(1, 2, 2, 'N');
    t.entry(2, 5, 3, latAt);
    t.u32(0);
    // The data must follow in the order of the offsets above: make at 122, model at 132, focal
    // length at 140, latitude at 148.
    t.b.insert(t.b.end(), make.begin(), make.end()); t.b.push_back(0);
    t.b.insert(t.b.end(), model.begin(), model.end()); t.b.push_back(0);
    t.u32(28); t.u32(10);
    // Degrees, minutes and seconds as fractions: 47, 30 and 15250 / 1000 = 15.25.
    t.u32(47); t.u32(1); t.u32(30); t.u32(1); t.u32(15250); t.u32(1000);
    return t.b;
}

std::vector<uint8_t> jpegWithSegments(int w, int h, const std::vector<std::pair<int, std::vector<uint8_t>>>& app)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    // Has to come after jpeg_set_defaults, which turns the JFIF header on; with it off, the
    // caller's segments come first after SOI.
    c.write_JFIF_header = FALSE;
    jpeg_start_compress(&c, TRUE);
    // Markers can be written only between the start of compression and the first scanline.
    for (const auto& seg : app)
        jpeg_write_marker(&c, seg.first, seg.second.data(), unsigned(seg.second.size()));
    std::vector<uint8_t> row(size_t(w) * 3, 128);
    for (int y = 0; y < h; ++y) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The library allocated buf and sets buf and size when compression finishes, so the copy is
    // made after that and buf is freed here.
    std::vector<uint8_t> out(buf, buf + size);
    free(buf);
    return out;
}

} // namespace vxtest
