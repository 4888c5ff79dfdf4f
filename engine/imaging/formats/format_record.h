/*
 * Defines the binary interface between the host and the image-format plug-ins. The host fills a
 * record with inputs, callbacks and addresses of its own objects, then calls a plug-in's entry
 * with a selector that says what to do; the plug-in answers through the io slot and through fields
 * of the same record. Both sides access the record by fixed offsets, so the layout is pinned by
 * assertions, and a change to a field, a selector value or a callback signature requires host and
 * plug-ins to be rebuilt together.
 */
#pragma once
// The record, selectors and answers shared by the format host and the image-format
// plug-in files. Plain C layout: both sides are built against this one header.
#include <cstddef>
#include <cstdint>

namespace cbl {

struct _FormatLayerRecord;

namespace format {

// Callback types the host puts into the record.
using ProgressProc = void (*)(int done, int total);
using NewImageProc = int (*)();
using LayerProc = void (*)(_FormatLayerRecord* layer);
using ThemeProc = void (*)(void* theme);
using LineProc = void* (*)(void* context, int y);
using UnlockProc = void (*)(void* context, int y);
// The host's palloc/prealloc/pfree: byte arrays, null for 0 bytes; prealloc does not copy.
using AllocProc = unsigned char* (*)(int bytes);
using ReallocProc = unsigned char* (*)(unsigned char* old, int bytes);
using FreeProc = void (*)(unsigned char* block);
// exif is the host's ExifInfo; raw points to six 32-bit words.
using AddExifTagProc = int (*)(void* exif, int tag, const char* name, const char* value, const uint32_t* raw);
using GetExifTagProc = int (*)(void* exif, int tag, char* buf, int bufLen, uint32_t* raw);
using NumExifTagsProc = int (*)(void* exif);
using CmsLineProc = void (*)(void* transform, void* line, int pixels);
using LayerLineProc = const void* (*)(void* context, int y);

} // namespace format

struct _FormatRecord;

// One exported entry per format ("IOEntry", "IOEntry2", ...). io points to an 8-byte slot
// that the host zeroes; int answers are stored as 32 bits, pointers (selectors 8, 9) as 64.
using FormatEntry = void (*)(int selector, _FormatRecord* record, void* io);

// One record type serves all selectors, and the selector decides which fields count. The trailing
// numbers are byte offsets. Members are arranged so that no hidden padding arises; gaps are filled
// by named reserved or unused members, and inserting a member would shift those behind it.
struct _FormatRecord {
    // Borrowed from the caller's string, so a plug-in may use it only during the call.
    const wchar_t* path;                    // 0
    // Set by the plug-in when reading: the file's own sample type, from which the host works out
    // the bytes per pixel for its size check.
    int32_t filePixelType;                  // 8
    // The type of the host's pixels, taken from the target image on a full load; it may differ
    // from filePixelType.
    int32_t pixelType;                      // 12
    // Goes both ways when reading: the host puts in the target's size, if there is a target, and
    // afterwards takes the values found here as the file's size.
    int32_t width;                          // 16
    int32_t height;                         // 20
    // The upper 16 bits are whole pixels per inch: 300 is stored as 300 x 65536 = 19660800.
    int32_t xResolution;                    // 24, 16.16 pixels per inch
    int32_t yResolution;                    // 28
    uint64_t reserved32;                    // 32
    int32_t reserved40;                     // 40
    int32_t reserved44;                     // 44
    // Null for a properties-only read, so a plug-in must test it before calling.
    format::ProgressProc progressProc;      // 48
    format::NewImageProc newImageProc;      // 56
    format::LayerProc newLayerProc;         // 64
    format::LayerProc nextLayerProc;        // 72
    int32_t fixed80;                        // 80, host writes 3
    // Set to the same value as width when the host supplies an image to load into.
    int32_t bufferWidth;                    // 84
    void* buffer;                           // 88
    // 1 asks for size, type and resolution without pixels; writeLineContext is then null.
    int32_t propertiesOnly;                 // 96
    // This and the next answer are copied unchanged into the caller's load options.
    int32_t loadAnswer100;                  // 100
    int32_t loadAnswer104;                  // 104
    int32_t bufferHeight;                   // 108
    format::ThemeProc themeProc;            // 112
    const wchar_t* appDataDir;              // 120
    // Read and write are meant from the plug-in's side: while loading, it asks writeLineProc for
    // row y of the host's image, passing writeLineContext, and stores its pixels there.
    format::LineProc readLineProc;          // 128
    format::LineProc writeLineProc;         // 136
    void* readLineContext;                  // 144
    void* writeLineContext;                 // 152
    uint64_t reserved160;                   // 160
    // The size is an int, so one block stays below 2 GB. A failed allocation comes back as null,
    // not as an exception.
    format::AllocProc allocProc;            // 168
    // The old block is gone even when this returns null, so the plug-in must neither use nor free
    // it afterwards.
    format::ReallocProc reallocProc;        // 176
    format::FreeProc freeProc;              // 184
    // The RAW fields carry settings in and are read back after the call, so a plug-in may replace
    // a value with the one it used.
    double rawBrightness;                   // 192
    int32_t rawCameraWB;                    // 200
    int32_t rawAutoWB;                      // 204
    int32_t rawColorProfile;                // 208
    int32_t rawOption;                      // 212
    format::UnlockProc readUnlockProc;      // 216
    format::UnlockProc writeUnlockProc;     // 224
    int32_t reserved232;                    // 232, always 0
    int32_t reserved236;                    // 236
    void* parentWidget;                     // 240, a QWidget*
    int32_t fixed248;                       // 248, host writes 1
    int32_t reserved252;                    // 252
    // Opaque to the plug-in, which passes it back as the first argument of the three EXIF
    // callbacks.
    void* exifInfo;                         // 256, the host's ExifInfo
    uint64_t reserved264;                   // 264
    // Address of the host's own block pointer; null if the caller wants no EXIF data.
    unsigned char** exifBlockRef;           // 272
    format::AddExifTagProc addExifTagProc;  // 280
    format::GetExifTagProc getExifTagProc;  // 288
    format::NumExifTagsProc numExifTagsProc; // 296
    uint64_t reserved304;                   // 304
    uint64_t reserved312;                   // 312
    const char* xmpPacket;                  // 320
    // Output of the XMP read: the host supplies zeroed memory here and takes the result as a
    // zero-terminated text.
    char* xmpBuffer;                        // 328
    // One less than the memory behind xmpBuffer, since the host keeps the last byte for the
    // terminator.
    int32_t xmpBufferSize;                  // 336
    int32_t reserved340;                    // 340
    // Also 0 on a load for which the caller gave no profile; iccLength and iccData are then null.
    int32_t cmsEnabled;                     // 344
    int32_t reserved348;                    // 348
    // Points into the host's profile, as iccData does. A plug-in has to set both: a length without
    // data, or data without a length, is discarded after the read.
    int32_t* iccLength;                     // 352
    unsigned char** iccData;                // 360
    // To be passed as the first argument of cmsLineProc, which converts a line in place.
    void* cmsTransform;                     // 368
    format::CmsLineProc cmsLineProc;        // 376
    // The host also consults this version when it decides whether a loader may run without the
    // lock.
    int32_t projectVersion;                 // 384
    int32_t reserved388;                    // 388
    const char* programName;                // 392
    uint8_t canLoad;                        // 400
    uint8_t canSave;                        // 401
    // Fills the bytes from 402 up to threadSafe: 402 + 12 = 414.
    uint8_t unused402[12];                  // 402
    uint8_t threadSafe;                     // 414
    uint8_t unused415;                      // 415
    // The host sets 4 for a load attempt.
    int32_t dataPixelType;                  // 416
    uint8_t loadFlag;                       // 420
    uint8_t reserved421;                    // 421, always 0
    uint8_t reserved422[2];                 // 422
};

// Describes one layer. The host's layer callbacks update it in place, and a plug-in checks
// layerGetLine after each of them to learn whether there is a layer.
struct _FormatLayerRecord {
    const char* layerName;                  // 0
    int32_t reserved8;                      // 8
    int32_t layerWidth;                     // 12
    int32_t layerHeight;                    // 16
    uint8_t reserved20[16];                 // 20
    int32_t reserved36;                     // 36
    void* reserved40;                       // 40
    // Called with layerContext and a row number; the returned line is const, so the plug-in must
    // not alter it.
    format::LayerLineProc layerGetLine;     // 48, null: no (further) layer
    void* layerContext;                     // 56
};

// The wchar_t test matters though the record holds only pointers to such text: with 2-byte
// characters, as on Windows, the offsets would agree but paths would be misread.
static_assert(sizeof(void*) == 8 && sizeof(wchar_t) == 4, "the record is laid out for LP64");
// Together with the offset checks, this stops the build when a member is added, resized or moved,
// before host and plug-ins can disagree about the bytes. The last member ends at 422 + 2 = 424, a
// multiple of 8, so no tail padding follows.
static_assert(sizeof(_FormatRecord) == 424);
static_assert(offsetof(_FormatRecord, path) == 0);
static_assert(offsetof(_FormatRecord, filePixelType) == 8);
static_assert(offsetof(_FormatRecord, pixelType) == 12);
static_assert(offsetof(_FormatRecord, width) == 16);
static_assert(offsetof(_FormatRecord, height) == 20);
static_assert(offsetof(_FormatRecord, xResolution) == 24);
static_assert(offsetof(_FormatRecord, yResolution) == 28);
static_assert(offsetof(_FormatRecord, reserved32) == 32);
static_assert(offsetof(_FormatRecord, reserved40) == 40);
static_assert(offsetof(_FormatRecord, reserved44) == 44);
static_assert(offsetof(_FormatRecord, progressProc) == 48);
static_assert(offsetof(_FormatRecord, newImageProc) == 56);
static_assert(offsetof(_FormatRecord, newLayerProc) == 64);
static_assert(offsetof(_FormatRecord, nextLayerProc) == 72);
static_assert(offsetof(_FormatRecord, fixed80) == 80);
static_assert(offsetof(_FormatRecord, bufferWidth) == 84);
static_assert(offsetof(_FormatRecord, buffer) == 88);
static_assert(offsetof(_FormatRecord, propertiesOnly) == 96);
static_assert(offsetof(_FormatRecord, loadAnswer100) == 100);
static_assert(offsetof(_FormatRecord, loadAnswer104) == 104);
static_assert(offsetof(_FormatRecord, bufferHeight) == 108);
static_assert(offsetof(_FormatRecord, themeProc) == 112);
static_assert(offsetof(_FormatRecord, appDataDir) == 120);
static_assert(offsetof(_FormatRecord, readLineProc) == 128);
static_assert(offsetof(_FormatRecord, writeLineProc) == 136);
static_assert(offsetof(_FormatRecord, readLineContext) == 144);
static_assert(offsetof(_FormatRecord, writeLineContext) == 152);
static_assert(offsetof(_FormatRecord, reserved160) == 160);
static_assert(offsetof(_FormatRecord, allocProc) == 168);
static_assert(offsetof(_FormatRecord, reallocProc) == 176);
static_assert(offsetof(_FormatRecord, freeProc) == 184);
static_assert(offsetof(_FormatRecord, rawBrightness) == 192);
static_assert(offsetof(_FormatRecord, rawCameraWB) == 200);
static_assert(offsetof(_FormatRecord, rawAutoWB) == 204);
static_assert(offsetof(_FormatRecord, rawColorProfile) == 208);
static_assert(offsetof(_FormatRecord, rawOption) == 212);
static_assert(offsetof(_FormatRecord, readUnlockProc) == 216);
static_assert(offsetof(_FormatRecord, writeUnlockProc) == 224);
static_assert(offsetof(_FormatRecord, reserved232) == 232);
static_assert(offsetof(_FormatRecord, reserved236) == 236);
static_assert(offsetof(_FormatRecord, parentWidget) == 240);
static_assert(offsetof(_FormatRecord, fixed248) == 248);
static_assert(offsetof(_FormatRecord, reserved252) == 252);
static_assert(offsetof(_FormatRecord, exifInfo) == 256);
static_assert(offsetof(_FormatRecord, reserved264) == 264);
static_assert(offsetof(_FormatRecord, exifBlockRef) == 272);
static_assert(offsetof(_FormatRecord, addExifTagProc) == 280);
static_assert(offsetof(_FormatRecord, getExifTagProc) == 288);
static_assert(offsetof(_FormatRecord, numExifTagsProc) == 296);
static_assert(offsetof(_FormatRecord, reserved304) == 304);
static_assert(offsetof(_FormatRecord, reserved312) == 312);
static_assert(offsetof(_FormatRecord, xmpPacket) == 320);
static_assert(offsetof(_FormatRecord, xmpBuffer) == 328);
static_assert(offsetof(_FormatRecord, xmpBufferSize) == 336);
static_assert(offsetof(_FormatRecord, reserved340) == 340);
static_assert(offsetof(_FormatRecord, cmsEnabled) == 344);
static_assert(offsetof(_FormatRecord, reserved348) == 348);
static_assert(offsetof(_FormatRecord, iccLength) == 352);
static_assert(offsetof(_FormatRecord, iccData) == 360);
static_assert(offsetof(_FormatRecord, cmsTransform) == 368);
static_assert(offsetof(_FormatRecord, cmsLineProc) == 376);
static_assert(offsetof(_FormatRecord, projectVersion) == 384);
static_assert(offsetof(_FormatRecord, reserved388) == 388);
static_assert(offsetof(_FormatRecord, programName) == 392);
static_assert(offsetof(_FormatRecord, canLoad) == 400);
static_assert(offsetof(_FormatRecord, canSave) == 401);
static_assert(offsetof(_FormatRecord, unused402) == 402);
static_assert(offsetof(_FormatRecord, threadSafe) == 414);
static_assert(offsetof(_FormatRecord, unused415) == 415);
static_assert(offsetof(_FormatRecord, dataPixelType) == 416);
static_assert(offsetof(_FormatRecord, loadFlag) == 420);
static_assert(offsetof(_FormatRecord, reserved421) == 421);
static_assert(offsetof(_FormatRecord, reserved422) == 422);

// reserved20 ends at 20 + 16 = 36, and the 4 bytes of reserved36 bring the next pointer to its
// aligned offset 40.
static_assert(sizeof(_FormatLayerRecord) == 64);
static_assert(offsetof(_FormatLayerRecord, layerName) == 0);
static_assert(offsetof(_FormatLayerRecord, reserved8) == 8);
static_assert(offsetof(_FormatLayerRecord, layerWidth) == 12);
static_assert(offsetof(_FormatLayerRecord, layerHeight) == 16);
static_assert(offsetof(_FormatLayerRecord, reserved20) == 20);
static_assert(offsetof(_FormatLayerRecord, reserved36) == 36);
static_assert(offsetof(_FormatLayerRecord, reserved40) == 40);
static_assert(offsetof(_FormatLayerRecord, layerGetLine) == 48);
static_assert(offsetof(_FormatLayerRecord, layerContext) == 56);

namespace format {

// Selectors.
constexpr int kShowOptions = 0;
// Selector numbers cross a binary boundary: renumbering one would make plug-ins already built
// carry out a different request.
constexpr int kHasOptions = 1;
constexpr int kWrite = 4;
// Answered, like kName, with a pointer that needs the full slot; reading only 32 bits would cut
// the address.
constexpr int kFilter = 8;
constexpr int kName = 9;
// Serves both full loads and properties-only reads; the propertiesOnly field tells them apart.
constexpr int kRead = 11;
constexpr int kInit = 12;
constexpr int kEncodeJpegInMemory = 16;
constexpr int kWriteLayers = 18;
constexpr int kFreeMemory = 19;
constexpr int kIsRaw = 20;
// Needs path, xmpBuffer and xmpBufferSize in the record; the text goes into the buffer, and the
// slot says only whether it worked.
constexpr int kReadXmp = 21;
constexpr int kWriteBitmap = 23;
constexpr int kCapabilities = 25;

// Answers of selectors 11 and 21; any other value of 11 means read.
constexpr int kNotThisFormat = 0;
// Treated like kNotThisFormat by the host's loader, which goes on to the next plug-in.
constexpr int kBadFile = 3000;
constexpr int kLoaded = 1;

// Fixed values of a record made by the host.
constexpr int32_t kFixed80 = 3;
constexpr int32_t kFixed248 = 1;
// In the 16.16 form of xResolution and yResolution: 72 x 65536 = 4718592.
constexpr int32_t k72Dpi = 72 << 16;

// Entry names: "IOEntry", then "IOEntry2", "IOEntry3", ...
constexpr const char* kFirstEntryName = "IOEntry";

} // namespace format
} // namespace cbl
