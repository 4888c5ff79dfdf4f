#pragma once
// Host side of the image-effects plug-in: the record every call passes, the loaded entry
// points, and running an effect over an image strip by strip.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class QLibrary;

namespace cbl {
class ColorManagement;
class ImgHistory;
class tbaseImageData;

// An effect's parameter block: the answer of command 32 and the argument of command 33.
struct RawFilterParams {
    int32_t effectId = 0;
    int32_t size = 0;
    unsigned char* data = nullptr; // the plug-in's bytes
};
} // namespace cbl

// The record of every effect call; both sides are built against this layout.
struct _EffectRecord {
    int32_t height;
    int32_t width;
    unsigned char reserved8[24];
    unsigned char* dstBase; // command 4: strip buffer minus first strip line x line bytes
    void* parent;           // QWidget*, parent of the effect's dialogs
    int32_t selLeft;
    int32_t selTop;
    int32_t selRight;  // the image width; the plug-in clips
    int32_t selBottom; // inclusive
    unsigned char reserved64[20];
    unsigned char reserved84[12];
    unsigned char reserved96[8];
    unsigned char reserved104[16];
    unsigned char reserved120[12];
    unsigned char reserved132[4];
    unsigned char reserved136[8];
    void (*progressCb)(int done, int total);
    int (*abortCb)();
    int (*colorCb)(int);
    unsigned char reserved168[8];
    void (*gradientCb)(unsigned int*);
    void (*themeMgr)(void*);
    unsigned char reserved192[8];
    unsigned char* (*getSrcLine)(int y);
    unsigned char* (*getDstLine)(int y);
    int32_t pixelFlags; // bit 0: 16-bit components, 8 bytes a pixel
    unsigned char reserved220[4];
    void (*displayCmsImageCb)(void* context, void* image, int x0, int y0, int x1, int y1, bool parallel);
    void (*displayCmsLineCb)(void* context, unsigned char* line, int count);
    void* cmsContext; // the document, or null
    double (*getDpiScaleCb)();
    void (*applyDpiScaleCb)(void* widget, bool flag);
    unsigned char reserved264[96];
};

static_assert(sizeof(void*) == 8, "the effect record is laid out for 64-bit pointers");
static_assert(sizeof(_EffectRecord) == 360);
static_assert(offsetof(_EffectRecord, height) == 0);
static_assert(offsetof(_EffectRecord, width) == 4);
static_assert(offsetof(_EffectRecord, dstBase) == 32);
static_assert(offsetof(_EffectRecord, parent) == 40);
static_assert(offsetof(_EffectRecord, selLeft) == 48);
static_assert(offsetof(_EffectRecord, selTop) == 52);
static_assert(offsetof(_EffectRecord, selRight) == 56);
static_assert(offsetof(_EffectRecord, selBottom) == 60);
static_assert(offsetof(_EffectRecord, reserved84) == 84);
static_assert(offsetof(_EffectRecord, reserved104) == 104);
static_assert(offsetof(_EffectRecord, reserved132) == 132);
static_assert(offsetof(_EffectRecord, progressCb) == 144);
static_assert(offsetof(_EffectRecord, abortCb) == 152);
static_assert(offsetof(_EffectRecord, colorCb) == 160);
static_assert(offsetof(_EffectRecord, gradientCb) == 176);
static_assert(offsetof(_EffectRecord, themeMgr) == 184);
static_assert(offsetof(_EffectRecord, getSrcLine) == 200);
static_assert(offsetof(_EffectRecord, getDstLine) == 208);
static_assert(offsetof(_EffectRecord, pixelFlags) == 216);
static_assert(offsetof(_EffectRecord, displayCmsImageCb) == 224);
static_assert(offsetof(_EffectRecord, displayCmsLineCb) == 232);
static_assert(offsetof(_EffectRecord, cmsContext) == 240);
static_assert(offsetof(_EffectRecord, getDpiScaleCb) == 248);
static_assert(offsetof(_EffectRecord, applyDpiScaleCb) == 256);
static_assert(offsetof(_EffectRecord, reserved264) == 264);

using FXEntryFn = void (*)(unsigned int command, _EffectRecord* record, void* io);
using ApplyDpiScaleFn = void (*)(void* widget, bool flag);

// One entry point of the plug-in.
struct FXStruct {
    int kind = 1; // 1: an effect; the only kind created and called
    FXEntryFn entry = nullptr;
    QString name;
};

class PFilters {
public:
    static constexpr int kFirstActionCode = 1801;
    static constexpr int kLastMappedActionCode = 2799;
    static constexpr unsigned kStripLines = 16;
    // Lines above or below its own that an effect's line reads at most.
    static constexpr int kMaxEffectReach = 127;
    // Strip results held before they go back into the image: no later strip reads their lines.
    static constexpr int kHeldStrips = (int(kStripLines) - 1 + kMaxEffectReach) / int(kStripLines) + 1;

    _EffectRecord record{};
    int entryCount = 0;
    std::map<int, std::unique_ptr<FXStruct>> entries; // by entry index
    std::map<int, int> actionCodes;                    // effect id -> action code
    void* parent = nullptr;                            // the main window
    ApplyDpiScaleFn applyDpiScale = nullptr;           // the shell's widget scaling

    PFilters() = default;
    ~PFilters();
    PFilters(const PFilters&) = delete;
    PFilters& operator=(const PFilters&) = delete;

    // Loads "libfilters.so.1" from folder (ending with "/") and asks every entry point
    // "FXEntry", "FXEntry2", ... for its name, reset and effect id. Null when the file has
    // no entry point at all.
    static std::unique_ptr<PFilters> load(const QString& folder, void* parent, ApplyDpiScaleFn applyDpiScale);

    // The entry of an action code, or null when there is none to call.
    FXStruct* entryFor(int actionCode) const;
    // Writes the fields that stay the same for every call.
    void writeConstantFields();

    // The effect's current parameter block; the bytes stay the plug-in's.
    static bool getParams(int actionCode, cbl::RawFilterParams* out);
    // Runs the effect over the whole image in place and logs it in history (may be null).
    static void applyFilter(void* document, cbl::tbaseImageData* image, cbl::ImgHistory* history, int actionCode);

    // Host-callback slots 24 to 26.
    static bool filterGetParams(int actionCode, cbl::RawFilterParams* out);
    static int filterGetID(int effectId);
    static void filterSetParams(cbl::RawFilterParams* params);

    // Held around every effect run and parameter exchange: the record and strip state are shared.
    static std::recursive_mutex& mutex();

private:
    std::unique_ptr<QLibrary> library_;
};

// The loaded plug-in; null until the shell has loaded it.
extern PFilters* FX;

// Callbacks put into the record.
void ProgressCb(int done, int total);
int AbortCb();
int ColorCb(int);
void GradientCb(unsigned int*);
void pThemeMgr(void*);
void applyDisplayCMSCb(void* context, void* image, int x0, int y0, int x1, int y1, bool parallel);
void applyDisplayCMSLineCb(void* context, unsigned char* line, int count);
double GetDpiScaleFx();
unsigned char* filterimg_get_line(int y);
unsigned char* filter_get_line(int y);
