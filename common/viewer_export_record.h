/*
 * Defines one flat block of memory that the program and the library both read by byte offset, so
 * the order, sizes and gaps of its fields are the contract between them. The program fills a
 * record with an image, view limits, paths and function pointers and hands it to export_applet
 * with a command number. The library calls back through the stored pointers for progress, JPEG and
 * tile writing, dialogs and location data. Assertions after the struct stop the build when a field
 * moves. The return value carries no outcome, so it cannot tell success from failure.
 */
#pragma once
// The record through which the program drives the viewer export library (libvexlet) and the
// library calls back into the program. Plain C layout, 480 bytes, little-endian, 64-bit
// pointers, 32-bit wide characters: both sides are built against this one header.
#include <cstddef>
#include <cstdint>
#include <vector>

// Declarations are enough here, since these types appear only behind pointers and references; a
// source file that uses their members has to include the Qt headers itself.
class QWidget;
class QJsonObject;

namespace cbl {

class hotSpotv3;
// Declared ahead because FovPreviewProc takes a pointer to the record, while the record in turn
// holds a FovPreviewProc.
struct _VXAQTVRRecord;

namespace vexlet {

using ProgressStepProc = void (*)(int done, int total);
using ProgressShowProc = void (*)(int cancelEnabled);
using ProgressCloseProc = void (*)();
// image: the record's image; colorManagement: the document's colour management or null.
using WriteJPEGProc = bool (*)(void* image, const wchar_t* path, int width, int height,
                               void* colorManagement);
using ShowJPEGOptionsProc = bool (*)(QWidget* parent);
// 1 when the user confirmed a view (the three doubles updated), 0 otherwise.
using FovPreviewProc = int (*)(_VXAQTVRRecord* record, double* pan, double* tilt, double* hfov,
                               int previewWidth, int previewHeight, double minFov,
                               double maxFov, void* colorManagement);
// Non-zero on success; 0 at once for a null image.
using WriteTiledImageDataProc = int (*)(void* image, int imageKind, const wchar_t* imageFolder,
                                        const wchar_t* tilesPrefix, const wchar_t* baseName,
                                        QJsonObject& node, int width, int height,
                                        int cylindrical, int mode, int jpegQuality,
                                        double horizontalExtent, double minTilt, double maxTilt,
                                        int spherical, void* colorManagement, int tileValue,
                                        int* tileValues, int* moreTileValues);
using ExportResourceHotspotProc = bool (*)(const wchar_t* source, const wchar_t* target);
using GetDpiScaleProc = double (*)();
using ApplyDpiScaleProc = void (*)(QWidget* widget, bool move);
using GetJsonLocationDataProc = void (*)(void* panorama, QJsonObject* location, bool position,
                                         bool heading);
using HasLocationDataProc = void (*)(void* panorama, bool& hasPosition, bool& hasHeading);
using EditLocationDataProc = void (*)(void* panorama, QWidget* parent);

} // namespace vexlet

// Every gap is a named field, so the compiler adds no hidden padding. The struct owns nothing and
// has no destructor: whoever fills it must keep the strings, image and hotspots alive while the
// library uses them. Members have no default values, so a record declared without {} starts with
// indeterminate contents.
struct _VXAQTVRRecord {
    void* image;                                          // 0x000
    // Tells which type is behind the untyped image pointer, so the two must be set together.
    int32_t imageKind;                                    // 0x008, 0 PanoImage, 1 StreamImage
    int32_t width;                                        // 0x00C
    int32_t height;                                       // 0x010
    // Four bytes that bring the next pointer to 0x018, a multiple of 8.
    int32_t reserved014;                                  // 0x014
    // The three progress functions take no context argument, so the side that implements them has
    // to find its own state.
    vexlet::ProgressStepProc progressStep;                // 0x018
    vexlet::ProgressShowProc progressShow;                // 0x020
    vexlet::ProgressCloseProc progressClose;              // 0x028
    double tiltMin;                                       // 0x030, degrees
    double tiltMax;                                       // 0x038
    double zero040;                                       // 0x040
    double panMin;                                        // 0x048
    double panMax;                                        // 0x050
    double zero058;                                       // 0x058
    uint8_t reserved060[16];                              // 0x060
    // Flags in this record are 32-bit integers, not bool, which gives them a fixed four-byte slot.
    int32_t full360;                                      // 0x070
    // 0x074 plus 36 bytes ends at 0x098, where the next pointer is aligned.
    uint8_t reserved074[36];                              // 0x074
    // Unlike programDir and appDataDir, this path comes with no promise of a closing '/', so check
    // before appending a name.
    const wchar_t* tempDir;                               // 0x098
    int32_t hiQualityMotion;                              // 0x0A0
    int32_t reserved0A4;                                  // 0x0A4
    QWidget* parent;                                      // 0x0A8
    void* zero0B0;                                        // 0x0B0
    // Not const, unlike the folder paths: this is a buffer of 1024 wide characters, which is 4096
    // bytes at 4 bytes each, and the closing zero has to fit in it.
    wchar_t* initPath;                                    // 0x0B8, 1024 characters
    int32_t value0C0;                                     // 0x0C0, the program writes 100
    // 0x0C4 plus 12 bytes ends at 0x0D0.
    uint8_t reserved0C4[12];                              // 0x0C4
    // A C++ object shared across the library boundary: both sides need the same standard library
    // layout for std::vector, which the assertions below cannot check. Test for null before
    // looping.
    std::vector<hotSpotv3*>* hotspots;                    // 0x0D0, may be null
    wchar_t* htmlPath;                                    // 0x0D8, 1024 characters
    void* zero0E0;                                        // 0x0E0
    // A file name can be appended directly, because the separator is already there.
    const wchar_t* programDir;                            // 0x0E8, ends with '/'
    vexlet::WriteJPEGProc writeJPEG;                      // 0x0F0
    vexlet::ShowJPEGOptionsProc showJPEGOptions;          // 0x0F8
    int32_t spherical;                                    // 0x100, 0 cylindrical
    int32_t reserved104;                                  // 0x104
    // Untyped here; the JPEG, view preview and tile functions each take a parameter of the same
    // name.
    void* colorManagement;                                // 0x108
    void* reserved110;                                    // 0x110
    const wchar_t* appDataDir;                            // 0x118, ends with '/'
    vexlet::FovPreviewProc fovPreview;                    // 0x120
    int32_t screensaverQuality;                           // 0x128
    int32_t zero12C;                                      // 0x12C
    int32_t reserved130;                                  // 0x130
    int32_t zero134;                                      // 0x134
    uint8_t reserved138[16];                              // 0x138
    double viewPan;                                       // 0x148
    double viewTilt;                                      // 0x150
    // Test this before using viewPan and viewTilt: 0 is a valid angle for both, so only this field
    // can say that no view is stored.
    double viewHFov;                                      // 0x158, <= 0: none stored
    double viewFovMin;                                    // 0x160
    double viewFovMax;                                    // 0x168
    vexlet::WriteTiledImageDataProc writeTiledImageData;  // 0x170
    vexlet::ExportResourceHotspotProc exportResourceHotspot; // 0x178
    vexlet::GetDpiScaleProc getDpiScale;                  // 0x180
    vexlet::ApplyDpiScaleProc applyDpiScale;              // 0x188
    vexlet::GetJsonLocationDataProc getJsonLocationData;  // 0x190
    vexlet::HasLocationDataProc hasLocationData;          // 0x198
    vexlet::EditLocationDataProc editLocationData;        // 0x1A0
    void* context;                                        // 0x1A8, the document
    int32_t flatImage;                                    // 0x1B0
    int32_t pageWidth;                                    // 0x1B4, pixels
    int32_t pageHeight;                                   // 0x1B8
    // The percent pair has its own fields beside the pixel pair, so both sizes can be kept at once
    // while pageUnit tells which one applies.
    int32_t pageWidthPct;                                 // 0x1BC
    int32_t pageHeightPct;                                // 0x1C0
    // A single byte, which is why three bytes of padding follow before the next 32-bit field at
    // 0x1C8.
    uint8_t pageUnit;                                     // 0x1C4, 0 pixels, 1 percent
    uint8_t padding1C5[3];                                // 0x1C5
    int32_t pageAdjust;                                   // 0x1C8, page fills the window
    // 0x1CC plus 8 bytes ends at 0x1D4.
    uint8_t reserved1CC[8];                               // 0x1CC
    int32_t jpegQuality;                                  // 0x1D4
    int32_t reserved1D8;                                  // 0x1D8
    // The last field: 0x1DC plus 4 bytes gives 0x1E0, the 480 bytes asserted below.
    int32_t noDialog;                                     // 0x1DC
};

// The offsets hold only for these sizes. On Windows, for instance, wchar_t has 2 bytes, so the
// build stops here instead of producing strings the other side would misread.
static_assert(sizeof(void*) == 8 && sizeof(wchar_t) == 4 && sizeof(double) == 8,
              "the export record is laid out for 64-bit pointers and 32-bit wide characters");
// Catches a field added at the end, which would leave every offset below unchanged.
static_assert(sizeof(_VXAQTVRRecord) == 480);
// Reserved and padding fields have no assertion of their own, but a wrong size in one moves the
// next asserted field. A change of type that keeps size and alignment, such as int32_t to float,
// passes unnoticed, so both sides must be rebuilt and checked by hand after one.
static_assert(offsetof(_VXAQTVRRecord, image) == 0x000);
static_assert(offsetof(_VXAQTVRRecord, imageKind) == 0x008);
static_assert(offsetof(_VXAQTVRRecord, width) == 0x00C);
static_assert(offsetof(_VXAQTVRRecord, height) == 0x010);
static_assert(offsetof(_VXAQTVRRecord, progressStep) == 0x018);
static_assert(offsetof(_VXAQTVRRecord, progressShow) == 0x020);
static_assert(offsetof(_VXAQTVRRecord, progressClose) == 0x028);
static_assert(offsetof(_VXAQTVRRecord, tiltMin) == 0x030);
static_assert(offsetof(_VXAQTVRRecord, tiltMax) == 0x038);
static_assert(offsetof(_VXAQTVRRecord, zero040) == 0x040);
static_assert(offsetof(_VXAQTVRRecord, panMin) == 0x048);
static_assert(offsetof(_VXAQTVRRecord, panMax) == 0x050);
static_assert(offsetof(_VXAQTVRRecord, zero058) == 0x058);
static_assert(offsetof(_VXAQTVRRecord, full360) == 0x070);
static_assert(offsetof(_VXAQTVRRecord, tempDir) == 0x098);
static_assert(offsetof(_VXAQTVRRecord, hiQualityMotion) == 0x0A0);
static_assert(offsetof(_VXAQTVRRecord, parent) == 0x0A8);
static_assert(offsetof(_VXAQTVRRecord, zero0B0) == 0x0B0);
static_assert(offsetof(_VXAQTVRRecord, initPath) == 0x0B8);
static_assert(offsetof(_VXAQTVRRecord, value0C0) == 0x0C0);
static_assert(offsetof(_VXAQTVRRecord, hotspots) == 0x0D0);
static_assert(offsetof(_VXAQTVRRecord, htmlPath) == 0x0D8);
static_assert(offsetof(_VXAQTVRRecord, zero0E0) == 0x0E0);
static_assert(offsetof(_VXAQTVRRecord, programDir) == 0x0E8);
static_assert(offsetof(_VXAQTVRRecord, writeJPEG) == 0x0F0);
static_assert(offsetof(_VXAQTVRRecord, showJPEGOptions) == 0x0F8);
static_assert(offsetof(_VXAQTVRRecord, spherical) == 0x100);
static_assert(offsetof(_VXAQTVRRecord, colorManagement) == 0x108);
static_assert(offsetof(_VXAQTVRRecord, appDataDir) == 0x118);
static_assert(offsetof(_VXAQTVRRecord, fovPreview) == 0x120);
static_assert(offsetof(_VXAQTVRRecord, screensaverQuality) == 0x128);
static_assert(offsetof(_VXAQTVRRecord, zero12C) == 0x12C);
static_assert(offsetof(_VXAQTVRRecord, zero134) == 0x134);
static_assert(offsetof(_VXAQTVRRecord, viewPan) == 0x148);
static_assert(offsetof(_VXAQTVRRecord, viewTilt) == 0x150);
static_assert(offsetof(_VXAQTVRRecord, viewHFov) == 0x158);
static_assert(offsetof(_VXAQTVRRecord, viewFovMin) == 0x160);
static_assert(offsetof(_VXAQTVRRecord, viewFovMax) == 0x168);
static_assert(offsetof(_VXAQTVRRecord, writeTiledImageData) == 0x170);
static_assert(offsetof(_VXAQTVRRecord, exportResourceHotspot) == 0x178);
static_assert(offsetof(_VXAQTVRRecord, getDpiScale) == 0x180);
static_assert(offsetof(_VXAQTVRRecord, applyDpiScale) == 0x188);
static_assert(offsetof(_VXAQTVRRecord, getJsonLocationData) == 0x190);
static_assert(offsetof(_VXAQTVRRecord, hasLocationData) == 0x198);
static_assert(offsetof(_VXAQTVRRecord, editLocationData) == 0x1A0);
static_assert(offsetof(_VXAQTVRRecord, context) == 0x1A8);
static_assert(offsetof(_VXAQTVRRecord, flatImage) == 0x1B0);
static_assert(offsetof(_VXAQTVRRecord, pageWidth) == 0x1B4);
static_assert(offsetof(_VXAQTVRRecord, pageHeight) == 0x1B8);
static_assert(offsetof(_VXAQTVRRecord, pageWidthPct) == 0x1BC);
static_assert(offsetof(_VXAQTVRRecord, pageHeightPct) == 0x1C0);
static_assert(offsetof(_VXAQTVRRecord, pageUnit) == 0x1C4);
static_assert(offsetof(_VXAQTVRRecord, pageAdjust) == 0x1C8);
static_assert(offsetof(_VXAQTVRRecord, jpegQuality) == 0x1D4);
static_assert(offsetof(_VXAQTVRRecord, noDialog) == 0x1DC);

// The commands of export_applet.
enum tExportCommand : unsigned {
    // The numbers are written out because they cross the library boundary as the plain unsigned
    // command: add new commands with new numbers and never renumber these.
    exportShowDialog = 0,
    exportSave = 1,
    exportGetConfig = 2,
    exportFreeConfig = 3,
    exportGetFov = 4,
    exportFreeFov = 5,
    exportSetConfig = 6,
    exportSetFov = 7,
};

} // namespace cbl

// The library's one export. io is an 8-byte in/out slot; the result is always 0.
extern "C" long export_applet(unsigned command, cbl::_VXAQTVRRecord* record, unsigned long* io);
