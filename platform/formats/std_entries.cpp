// Entries of stdformats.fmx, one per format, in registration order.
#include "platform/formats/format_entry.h"
#include "platform/formats/jpeg_format.h"
#include "platform/formats/png_format.h"
#include "platform/formats/psd_format.h"
#include "platform/formats/tiff_format.h"

using namespace vxfmt;

namespace {

// Of the tables in this file only this one sets saveLayers, which writes one TIFF page per layer.
FormatOps tiffOps()
{
    FormatOps o{"Tagged Image File Format (TIFF)", "TIFF (*.tif;*.tiff)|*.tif;*.tiff", true, true, true, false, 2};
    o.load = tiffLoad;
    o.save = tiffSave;
    o.readXmp = tiffReadXmp;
    o.saveLayers = tiffSaveLayers;
    return o;
}

// Shares *.tif and *.tiff with the classic entry. Content tells the two apart: each loader accepts
// one magic number, 42 or 43, and answers kNotThisFormat for the other.
FormatOps bigTiffOps()
{
    FormatOps o{"BigTIFF", "BigTIFF (*.tif;*.tiff;*.btf)|*.tif;*.tiff;*.btf", true, true, true, false, 2};
    o.load = bigTiffLoad;
    o.save = bigTiffSave;
    o.readXmp = bigTiffReadXmp;
    return o;
}

FormatOps pngOps()
{
    FormatOps o{"Portable Network Graphics (PNG)", "PNG (*.png)|*.png", true, true, true, false, 0};
    o.load = pngLoad;
    o.save = pngSave;
    o.readXmp = pngReadXmp;
    o.saveBitmap = pngSaveBitmap;
    return o;
}

FormatOps jpegOps()
{
    FormatOps o{"JPEG Image", "JPEG (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe", true, true, true, false, 1};
    o.load = jpegLoad;
    o.save = jpegSave;
    o.readXmp = jpegReadXmp;
    o.encodeMemory = jpegEncodeMemory;
    o.freeMemory = jpegFreeMemory;
    return o;
}

// The flag picks the name, the filter and all three handlers together, so a .psd table cannot end
// up with a .psb handler or the reverse.
FormatOps psdOps(bool big)
{
    FormatOps o = big ? FormatOps{"Photoshop Large Document", "Photoshop Large Document (*.psb)|*.psb", true, true, true, false, 0}
                      : FormatOps{"Adobe Photoshop", "Photoshop (*.psd)|*.psd", true, true, true, false, 0};
    o.load = big ? psbLoad : psdLoad;
    o.save = big ? psbSave : psdSave;
    o.readXmp = big ? psbReadXmp : psdReadXmp;
    return o;
}

// Built once when the library loads and const from then on; each entry below hands its own table
// to dispatch.
const FormatOps kTiff = tiffOps();
const FormatOps kBigTiff = bigTiffOps();
const FormatOps kPng = pngOps();
const FormatOps kJpeg = jpegOps();
const FormatOps kPsd = psdOps(false);
const FormatOps kPsb = psdOps(true);

} // namespace

extern "C" {
// extern "C" keeps these names unmangled, and default visibility exports them even from a build
// that hides its symbols, so they can be looked up by plain name. The numbers follow the order of
// the tables above, which ties a name to its format: IOEntry3 is PNG.
__attribute__((visibility("default"))) void IOEntry(int s, cbl::_FormatRecord* r, void* io) { dispatch(kTiff, s, r, io); }
__attribute__((visibility("default"))) void IOEntry2(int s, cbl::_FormatRecord* r, void* io) { dispatch(kBigTiff, s, r, io); }
__attribute__((visibility("default"))) void IOEntry3(int s, cbl::_FormatRecord* r, void* io) { dispatch(kPng, s, r, io); }
__attribute__((visibility("default"))) void IOEntry4(int s, cbl::_FormatRecord* r, void* io) { dispatch(kJpeg, s, r, io); }
__attribute__((visibility("default"))) void IOEntry5(int s, cbl::_FormatRecord* r, void* io) { dispatch(kPsd, s, r, io); }
__attribute__((visibility("default"))) void IOEntry6(int s, cbl::_FormatRecord* r, void* io) { dispatch(kPsb, s, r, io); }
}
