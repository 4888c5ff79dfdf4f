/*
 * Loads an effects library, asks its entry points for names and ids, and runs an effect over an
 * image in strips of 16 lines. For each strip applyFilter fills the shared record and calls the
 * entry, which can fetch source lines from the image through filterimg_get_line and target lines
 * from a strip buffer through filter_get_line. Finished strips wait in a ring of buffers before
 * they go back into the image. The record and the strip variables exist once per process, so runs
 * and parameter exchanges hold PFilters::mutex.
 */
#include "engine/document/editing/effects_host.h"

#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/document/editing/img_history.h"
#include "engine/imaging/host/pano_interface.h"

#include <QLibrary>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

using cbl::RawFilterParams;
using cbl::tbaseImageData;

PFilters* FX = nullptr;

namespace {

// Strip state read by the two line getters while an effect runs.
unsigned char* filter_line_buf = nullptr;
// In pixels; the strip buffer's lines follow each other without padding, so width times bytes per
// pixel is the stride.
int filter_line_width = 0;
int filter_bytesperpixel = 0;
int filter_y_offset = 0;
tbaseImageData* filterimg_line_img = nullptr;

// A plug-in's display name: at most this many characters are read.
constexpr int kMaxNameLength = 1024;

// Reads the answer as zero-terminated 32-bit characters. The limit ends the scan when no
// terminator turns up, and the QString holds its own copy of the text.
QString wideName(const void* answer)
{
    const auto* text = static_cast<const char32_t*>(answer);
    if (!text)
        return QString();
    int n = 0;
    while (n < kMaxNameLength && text[n] != 0)
        ++n;
    return QString::fromUcs4(reinterpret_cast<const uint*>(text), n);
}

// Switches the fourth component between transparency and opacity, 0 becoming 255 in 8-bit pixels.
// XOR undoes itself, so a second pass restores the value. The masks name the top bits of the word,
// which are the fourth component in memory on a little-endian machine.
template <class W> void invertAlpha(tbaseImageData& image, W mask)
{
    for (int y = 0; y < image.height; ++y)
        for (W *p = image.row<W>(y), *e = p + image.width; p < e; ++p)
            *p ^= mask;
}

// Colours from the buffer, the image's own fourth component turned back into transparency.
template <class W> void writeBack(tbaseImageData& image, const unsigned char* buffer, int ys, W alphaMask)
{
    // The last strip may be short: in a 40-line image the strip at 32 ends at 40, not 48.
    const int end = std::min(ys + int(PFilters::kStripLines), image.height);
    const size_t lineBytes = size_t(image.width) * sizeof(W);
    for (int y = ys; y < end; ++y) {
        const W* from = reinterpret_cast<const W*>(buffer + size_t(y - ys) * lineBytes);
        // The image still holds the inverted fourth component, so the XOR below restores the
        // original, and whatever the effect wrote there is dropped. A line must go through here
        // once only, as a second time would invert it again.
        W* to = image.row<W>(y);
        for (int x = 0; x < image.width; ++x)
            to[x] = (from[x] & ~alphaMask) | ((to[x] & alphaMask) ^ alphaMask);
    }
}

void writeBackStrip(tbaseImageData& image, const unsigned char* buffer, int ys)
{
    if (image.bytesPerPixel == 8)
        writeBack<uint64_t>(image, buffer, ys, 0xFFFF000000000000ull);
    else
        writeBack<uint32_t>(image, buffer, ys, 0xFF000000u);
}

// Lines the effect does not write come back as they were.
void copyLinesInto(tbaseImageData& image, unsigned char* buffer, int y0, int y1)
{
    const size_t lineBytes = size_t(image.width) * size_t(image.bytesPerPixel);
    for (int y = y0; y <= y1; ++y)
        std::memcpy(buffer + size_t(y - y0) * lineBytes, image.rows[y], lineBytes);
}

void fillStripRecord(_EffectRecord& r, void* document, tbaseImageData& image, unsigned char* buffer, int y0, int y1)
{
    const int w = image.width, p = image.bytesPerPixel;
    r.height = image.height;
    r.width = w;
    std::memset(r.reserved8, 0, sizeof r.reserved8);
    // Shifted back by y0 lines so that dstBase plus y times the line size lands on image line y.
    // With y0 = 32, 100 pixels and 4 bytes that is 12800 bytes before the buffer; only lines of
    // this strip may be addressed. Starting the product with ptrdiff_t keeps it in 64 bits.
    r.dstBase = buffer - ptrdiff_t(y0) * w * p;
    r.parent = FX ? FX->parent : nullptr;
    r.selLeft = 0;
    r.selTop = y0;
    r.selRight = w;
    r.selBottom = y1;
    std::memset(r.reserved64, 0, sizeof r.reserved64);
    std::memset(r.reserved96, 0, sizeof r.reserved96);
    std::memset(r.reserved120, 0, sizeof r.reserved120);
    std::memset(r.reserved132, 0, sizeof r.reserved132);
    std::memset(r.reserved136, 0, sizeof r.reserved136);
    std::memset(r.reserved168, 0, sizeof r.reserved168);
    r.progressCb = ProgressCb;
    r.abortCb = AbortCb;
    r.colorCb = ColorCb;
    r.gradientCb = GradientCb;
    r.themeMgr = pThemeMgr;
    r.getSrcLine = filterimg_get_line;
    r.getDstLine = filter_get_line;
    r.pixelFlags = p == 8 ? 1 : 0;
    r.displayCmsImageCb = applyDisplayCMSCb;
    r.displayCmsLineCb = applyDisplayCMSLineCb;
    r.cmsContext = document;
    r.getDpiScaleCb = GetDpiScaleFx;
    r.applyDpiScaleCb = FX ? FX->applyDpiScale : nullptr;
    std::memset(r.reserved264, 0, sizeof r.reserved264);
}

} // namespace

void ProgressCb(int, int) {}
// Answers 0 every time, so the host never signals anything else to a running effect.
int AbortCb() { return 0; }
int ColorCb(int) { return 0; }
void GradientCb(unsigned int*) {}
void pThemeMgr(void*) {}
double GetDpiScaleFx() { return 1.2; }

// The context is the document pointer that applyFilter received as void*, cast straight back, so
// callers must pass a PanoramaBase pointer there. A null context or a document without colour
// management leaves the image as it is.
void applyDisplayCMSCb(void* context, void* image, int x0, int y0, int x1, int y1, bool parallel)
{
    if (!context)
        return;
    if (cbl::ColorManagement* cm = static_cast<cbl::PanoramaBase*>(context)->colorManagement)
        cbl::ColorManagement::applyDisplayTransform(cm->displayTransform, static_cast<QImage*>(image), x0, y0, x1, y1,
                                                    parallel);
}

void applyDisplayCMSLineCb(void* context, unsigned char* line, int count)
{
    if (!context || !line || count <= 0)
        return;
    cbl::ColorManagement* cm = static_cast<cbl::PanoramaBase*>(context)->colorManagement;
    // Transforms in place, and count is in pixels, not bytes. Both global switches and an existing
    // transform are needed, otherwise the line stays unchanged.
    if (cm && cbl::ColorManagement::cmsEnabled && cbl::ColorManagement::displayTransformEnabled && cm->displayTransform)
        cmsDoTransform(cm->displayTransform, line, line, cmsUInt32Number(count));
}

// Hands out the image's own memory, not a copy. Lines of strips still held in the ring show their
// pixels from before the effect, which is what a neighbouring strip needs to read.
unsigned char* filterimg_get_line(int y)
{
    tbaseImageData* img = filterimg_line_img;
    if (!img || !img->rows || y < 0 || y >= img->height)
        return nullptr;
    return img->rows[y];
}

unsigned char* filter_get_line(int y)
{
    if (!filter_line_buf || y < filter_y_offset || y >= filter_y_offset + int(PFilters::kStripLines))
        return nullptr;
    return filter_line_buf + size_t(y - filter_y_offset) * size_t(filter_line_width) * size_t(filter_bytesperpixel);
}

// Recursive because applyFilter calls getParams and filterSetParams calls filterGetID with the
// lock already held.
std::recursive_mutex& PFilters::mutex()
{
    static std::recursive_mutex m;
    return m;
}

PFilters::~PFilters()
{
    // The entries hold addresses inside the library, so they go before it is unloaded.
    entries.clear();
    actionCodes.clear();
    if (library_)
        library_->unload();
}

// Action code 1801 is index 0. The result stays owned by the map, so it is valid only as long as
// this object.
FXStruct* PFilters::entryFor(int actionCode) const
{
    const auto it = entries.find(actionCode - kFirstActionCode);
    if (it == entries.end() || !it->second || it->second->kind != 1 || !it->second->entry)
        return nullptr;
    return it->second.get();
}

// Clears only parts of the reserved areas: bytes 8 to 23, 128 to 131, 136 to 143 and 264 to 359.
// The selection, the line getters and the pixel flags are left to fillStripRecord.
void PFilters::writeConstantFields()
{
    record.parent = parent;
    std::memset(record.reserved8, 0, 16);
    std::memset(record.reserved120 + 8, 0, 4); // bytes 128 to 131
    std::memset(record.reserved136, 0, sizeof record.reserved136);
    record.progressCb = ProgressCb;
    record.abortCb = AbortCb;
    record.colorCb = ColorCb;
    record.gradientCb = GradientCb;
    record.themeMgr = pThemeMgr;
    record.displayCmsImageCb = applyDisplayCMSCb;
    record.displayCmsLineCb = applyDisplayCMSLineCb;
    record.getDpiScaleCb = GetDpiScaleFx;
    record.applyDpiScaleCb = applyDpiScale;
    std::memset(record.reserved264, 0, sizeof record.reserved264);
}

std::unique_ptr<PFilters> PFilters::load(const QString& folder, void* parent, ApplyDpiScaleFn applyDpiScale)
{
    auto library = std::make_unique<QLibrary>(folder + QStringLiteral("libfilters.so.1"));
    if (!library->load())
        return nullptr;
    auto fx = std::make_unique<PFilters>();
    fx->parent = parent;
    fx->applyDpiScale = applyDpiScale;
    for (int index = 0;; ++index) {
        // Index 0 asks for FXEntry, index 1 for FXEntry2. The first name that does not resolve
        // ends the search, so a gap in the numbering hides everything after it.
        const QByteArray name = index == 0 ? QByteArray("FXEntry") : "FXEntry" + QByteArray::number(index + 1);
        auto entry = reinterpret_cast<FXEntryFn>(library->resolve(name.constData()));
        if (!entry)
            break;
        auto fxs = std::make_unique<FXStruct>();
        fxs->kind = 1;
        fxs->entry = entry;
        fx->writeConstantFields();
        // The plug-in may have written here in an earlier entry's call.
        std::memset(fx->record.reserved64, 0, 16);
        void* answer = nullptr;
        entry(5, &fx->record, &answer);
        // The name is copied out before the entry is called again, so it does not depend on how
        // long the answer stays valid.
        fxs->name = wideName(answer);
        uint64_t ignored = 0;
        entry(3, &fx->record, &ignored);
        const int code = kFirstActionCode + index;
        // Indexes above 998 get no effect id; such entries can still be called by action code.
        if (code <= kLastMappedActionCode) {
            void* info = nullptr;
            entry(7, &fx->record, &info);
            if (info) {
                int32_t id = 0;
                // Copied as bytes, so the block needs no particular alignment. Only the low 16
                // bits form the key, and a later entry with the same key replaces the earlier one.
                std::memcpy(&id, static_cast<const unsigned char*>(info) + 8, 4);
                fx->actionCodes[id & 0xFFFF] = code;
            }
        }
        fx->entries[index] = std::move(fxs);
        fx->entryCount = index + 1;
    }
    if (fx->entryCount == 0)
        return nullptr;
    // The object takes over the library only now that an entry exists; its destructor then unloads
    // it.
    fx->library_ = std::move(library);
    return fx;
}

// Command 32 passes no record and answers with the address of the parameter block. On false, out
// has not been touched.
bool PFilters::getParams(int actionCode, RawFilterParams* out)
{
    std::lock_guard<std::recursive_mutex> lock(mutex());
    FXStruct* e = FX ? FX->entryFor(actionCode) : nullptr;
    if (!e || !out)
        return false;
    void* answer = nullptr;
    e->entry(32, nullptr, &answer);
    if (!answer)
        return false;
    std::memcpy(out, answer, sizeof(RawFilterParams));
    return true;
}

void PFilters::applyFilter(void* document, tbaseImageData* image, cbl::ImgHistory* history, int actionCode)
{
    if (!image)
        return;
    const size_t w = size_t(std::max(image->width, 0)), p = size_t(std::max(image->bytesPerPixel, 0));
    const size_t stripBytes = w * p * kStripLines;
    // A zero or negative width or pixel size throws before the lock is taken, whereas an empty
    // height simply runs no strips.
    if (stripBytes == 0)
        throw std::bad_alloc();
    std::lock_guard<std::recursive_mutex> lock(mutex());
    // No loaded entry, or pixels the plug-in cannot read: image and history stay as they are.
    FXStruct* e = FX ? FX->entryFor(actionCode) : nullptr;
    if (!e || (p != 4 && p != 8) || (image->height > 0 && !image->hasPixels()))
        return;
    // A strip's results go back into the image only once no later strip can read its lines:
    // the ring holds the strips still within reach.
    std::unique_ptr<unsigned char[]> buffers[kHeldStrips];
    const int h = image->height;
    // Rounds up: 40 lines make 3 strips. The ring has (15 + 127) / 16 + 1 = 9 slots, and a smaller
    // image allocates only as many buffers as it has strips.
    const int strips = (h + int(kStripLines) - 1) / int(kStripLines);
    for (int k = 0; k < std::min(strips, kHeldStrips); ++k)
        buffers[k] = std::make_unique<unsigned char[]>(stripBytes);
    int held[kHeldStrips];
    std::fill(held, held + kHeldStrips, -1);
    filterimg_line_img = image;
    // The whole image is inverted before the first strip, because effects also read lines outside
    // their own strip. The buffers are allocated earlier, so running out of memory there leaves
    // the image unchanged.
    if (h > 0) {
        if (p == 8)
            invertAlpha<uint64_t>(*image, 0xFFFF000000000000ull);
        else
            invertAlpha<uint32_t>(*image, 0xFF000000u);
    }
    for (int y0 = 0; y0 < h; y0 += int(kStripLines)) {
        const int k = (y0 / int(kStripLines)) % kHeldStrips;
        unsigned char* buffer = buffers[k].get();
        if (held[k] >= 0)
            writeBackStrip(*image, buffer, held[k]);
        filter_line_buf = buffer;
        filter_line_width = int(w);
        filter_bytesperpixel = int(p);
        filter_y_offset = y0;
        const int y1 = std::min(y0 + int(kStripLines) - 1, h - 1);
        copyLinesInto(*image, buffer, y0, y1);
        // Refilled for each strip, since the selection and dstBase move and the plug-in may have
        // written to the record.
        fillStripRecord(FX->record, document, *image, buffer, y0, y1);
        uint64_t ignored = 0;
        e->entry(4, &FX->record, &ignored);
        held[k] = y0;
        if (panoInterface.setProgress)
            panoInterface.setProgress(y0, h);
    }
    // From here on filter_get_line answers null instead of pointing into a buffer about to be
    // freed.
    filter_line_buf = nullptr;
    // The rest in image order.
    for (int s = std::max(0, strips - kHeldStrips); s < strips; ++s) {
        // With 20 strips, s runs from 11 to 19 and visits slots 2 to 8, then 0 and 1.
        const int k = s % kHeldStrips;
        if (held[k] >= 0)
            writeBackStrip(*image, buffers[k].get(), held[k]);
    }
    if (!history)
        return;
    // Read after the run, so the history stores the parameters as the effect left them. An effect
    // with no block, or one too large, still changes the image but is not logged.
    RawFilterParams params;
    if (!getParams(actionCode, &params) || params.size <= 0 || params.size > cbl::ImgHistory::kMaxEffectBytes ||
        !params.data)
        return;
    // Three 32-bit values come first, then the parameter bytes, so a 40-byte block takes 52. The
    // memory is handed to append and not freed here.
    auto* rec = static_cast<unsigned char*>(std::malloc(size_t(params.size) + 12));
    if (!rec)
        return;
    const int32_t head[3] = {cbl::histEffect, params.size, params.effectId};
    std::memcpy(rec, head, sizeof head);
    std::memcpy(rec + 12, params.data, size_t(params.size));
    history->append(rec);
}

bool PFilters::filterGetParams(int actionCode, RawFilterParams* out) { return getParams(actionCode, out); }

// Returns 0 for an unknown id or when nothing is loaded; real action codes start at 1801, so the
// two cannot be confused.
int PFilters::filterGetID(int effectId)
{
    std::lock_guard<std::recursive_mutex> lock(mutex());
    if (!FX)
        return 0;
    const auto it = FX->actionCodes.find(effectId);
    return it == FX->actionCodes.end() ? 0 : it->second;
}

void PFilters::filterSetParams(RawFilterParams* params)
{
    if (!params)
        return;
    std::lock_guard<std::recursive_mutex> lock(mutex());
    const int code = filterGetID(params->effectId);
    FXStruct* e = (code && FX) ? FX->entryFor(code) : nullptr;
    if (!e)
        return;
    // Command 33 takes the address of a pointer to the block, the same shape in which command 32
    // answers.
    void* slot = params;
    e->entry(33, nullptr, &slot);
}
