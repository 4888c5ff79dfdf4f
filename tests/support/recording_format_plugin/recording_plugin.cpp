// Built once per export variant: VX_RECORDING_ENTRIES lists the entry numbers it exports
// (124: "IOEntry", "IOEntry2", "IOEntry4"; 1: "IOEntry" only; 0: "IOEntry2" without "IOEntry";
// 123456: "IOEntry" to "IOEntry6", enough to name every required format in one file).
#include "recording_plugin.h"

#include <algorithm>
#include <chrono>
#include <cstring>

using namespace vxtest::recording;

namespace {

// The entries and the exported control function share this one object, so what a test sets here is
// what the next call answers from.
State state;

// Sizes a line for load() and save(): a width of 5 with type 4194304 gives 80 bytes. An unlisted
// type counts as 4 bytes, so a wider one must be added here or its lines are filled and kept
// short.
int bytesPerPixel(int32_t type)
{
    switch (type) {
    case 4096: case 1048576: return 8;
    case 4194304: return 16;
    default: return 4;
    }
}

// Fills a 64-bit slot despite the name, so io must point to eight writable bytes; -1 sets all of
// them. A null io drops the answer.
void answer32(void* io, int value)
{
    if (io)
        *static_cast<int64_t*>(io) = value;
}

// Hands over the pointer itself, not a copy, so the text must stay unchanged for as long as the
// host reads it.
void answerText(void* io, const char* text)
{
    if (io)
        *static_cast<const char**>(io) = text;
}

// Copies what the plug-in was told to deliver out of the state before the call works.
void load(const FormatSetup& s, cbl::_FormatRecord* r, void* io)
{
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.peakLoads = std::max(state.peakLoads, ++state.loadsNow);
    }
    // Sleeps without the lock, so that overlapping loads can all be counted; holding it would run
    // them one by one and keep peakLoads at 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(s.delayMs));
    // The destination as the host gave it, before the answers overwrite the fields.
    const int destWidth = r->width > 0 ? r->width : 0, destHeight = r->height, destType = r->pixelType;
    // With loadAnswer 1 and pixelLoadAnswer 0, a properties-only call succeeds and the pixel load
    // that follows fails.
    int result = !r->propertiesOnly && s.pixelLoadAnswer >= 0 ? s.pixelLoadAnswer : s.loadAnswer;
    if (result != 0 && result != 3000) {
        r->width = s.width;
        r->height = s.height;
        r->xResolution = s.xResolution;
        r->yResolution = s.yResolution;
        r->filePixelType = s.filePixelType;
        r->loadAnswer100 = s.answer100;
        r->loadAnswer104 = s.answer104;
        for (const ExifTag& t : s.exifTags)
            r->addExifTagProc(r->exifInfo, t.tag, t.nullTexts ? nullptr : t.name.c_str(),
                              t.nullTexts ? nullptr : t.value.c_str(), t.nullRaw ? nullptr : t.raw);
        if (!s.icc.empty() && r->iccData && r->iccLength) {
            // The block is left to the host and not freed here. If allocProc gives null, the
            // host's pointer and length stay as they were.
            unsigned char* bytes = r->allocProc(int(s.icc.size()));
            if (bytes) {
                std::memcpy(bytes, s.icc.data(), s.icc.size());
                *r->iccData = bytes;
                *r->iccLength = int32_t(s.icc.size());
            }
        }
        // A null answer turns the result into 0 and skips the lines, but the sizes and tags
        // written above stay in the record.
        if (s.allocBytes != 0) {
            unsigned char* block = r->allocProc(s.allocBytes);
            if (!block)
                result = 0;
            r->freeProc(block);
        }
        // The count is not capped at the destination height: 5 lines for a height of 3 also ask
        // for rows 3 and 4.
        const int lines = s.lines < 0 ? destHeight : s.lines;
        if (result != 0 && !r->propertiesOnly && r->writeLineProc) {
            const size_t bytes = size_t(destWidth) * size_t(bytesPerPixel(destType));
            for (int y = 0; y < lines; ++y) {
                auto* line = static_cast<unsigned char*>(r->writeLineProc(r->writeLineContext, y));
                // Each row gets its own byte value: row 0 is filled with 1, row 254 with 255, row
                // 255 with 0. A row whose pointer is null is still unlocked and reported as
                // progress.
                if (line)
                    std::memset(line, (y + 1) & 0xff, bytes);
                if (r->writeUnlockProc)
                    r->writeUnlockProc(r->writeLineContext, y);
                if (r->progressProc)
                    r->progressProc(y + 1, lines);
            }
        }
    }
    {
        // Every outcome has to pass here. An early return above would leave loadsNow too high and
        // inflate later peaks.
        std::lock_guard<std::mutex> lock(state.mutex);
        --state.loadsNow;
    }
    answer32(io, result);
}

// Pulls every row in order, as a writer would, and keeps them.
void save(const FormatSetup& s, cbl::_FormatRecord* r, void* io)
{
    Saved saved;
    saved.xmp = r->xmpPacket ? r->xmpPacket : "";
    saved.xmpNull = r->xmpPacket == nullptr;
    saved.path = r->path ? r->path : L"";
    if (r->iccLength)
        saved.iccLength = *r->iccLength;
    if (r->iccData)
        saved.iccBytes = *r->iccData;
    if (r->exifBlockRef && *r->exifBlockRef) {
        const unsigned char* b = *r->exifBlockRef;
        // The length is big-endian and counts its own two bytes: 0x01 0x10 copies 272 bytes from
        // the start of the block.
        saved.exifBlock.assign(b, b + ((b[0] << 8) | b[1]));
    }
    const size_t bytes = size_t(std::max(r->width, 0)) * size_t(bytesPerPixel(r->dataPixelType));
    for (int y = 0; r->readLineProc && y < r->height; ++y) {
        const auto* line = static_cast<const uint8_t*>(r->readLineProc(r->readLineContext, y));
        if (y == 0)
            saved.firstLine = line;
        saved.rowsPulled.push_back(y);
        // A null line is kept as an empty row, so rows and rowsPulled stay in step. The copy is
        // made before the unlock, after which the line may no longer be valid.
        saved.rows.emplace_back(line ? line : nullptr, line ? line + bytes : nullptr);
        if (r->readUnlockProc) {
            r->readUnlockProc(r->readLineContext, y);
            ++saved.unlocks;
        }
    }
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.saves.push_back(std::move(saved));
    }
    // Written directly because answer32() takes an int and would lose the upper half of a 64-bit
    // answer.
    if (io)
        *static_cast<int64_t*>(io) = s.saveAnswer;
}

void readXmp(const FormatSetup& s, cbl::_FormatRecord* r, void* io)
{
    if (s.xmp.empty() || !r->xmpBuffer || r->xmpBufferSize <= 0) {
        answer32(io, 0);
        return;
    }
    // One byte past the usable size: the host must still end the text.
    const size_t n = std::min(s.xmp.size(), size_t(r->xmpBufferSize) + 1);
    // No terminator is written. With a size of 10 and a text of 20 bytes, 11 bytes are copied, so
    // the buffer needs room for one more than it states.
    std::memcpy(r->xmpBuffer, s.xmp.data(), n);
    answer32(io, s.xmpAnswer);
}

// Logs the call first, then answers it, so the recorded bytes are those from before load() or the
// capabilities answer changes the record. The number must be 1 to 6, as it indexes the setups.
void entry(int number, int selector, cbl::_FormatRecord* r, void* io)
{
    FormatSetup s;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        Call c;
        c.entry = number;
        c.selector = selector;
        c.withRecord = r != nullptr;
        if (r)
            std::memcpy(&c.record, r, sizeof c.record);
        c.thread = std::this_thread::get_id();
        c.sequence = state.sequence ? state.sequence->fetch_add(1) : 0;
        state.calls.push_back(c);
        // Works on a copy taken under the lock, so the lock is free while the host's callbacks
        // run.
        s = state.entries[number - 1];
    }
    // Texts must outlive the call; the state's own strings do.
    const FormatSetup& kept = state.entries[number - 1];
    switch (selector) {
    case cbl::format::kFilter: answerText(io, s.nullFilter ? nullptr : kept.filter.c_str()); break;
    case cbl::format::kName: answerText(io, s.nullName ? nullptr : kept.name.c_str()); break;
    case cbl::format::kCapabilities:
        if (r) {
            r->canLoad = s.canLoad;
            r->canSave = s.canSave;
            r->threadSafe = s.threadSafe;
        }
        break;
    case cbl::format::kIsRaw: answer32(io, s.isRaw); break;
    case cbl::format::kShowOptions: answer32(io, 1); break;
    case cbl::format::kRead:
        if (r)
            load(s, r, io);
        break;
    case cbl::format::kReadXmp:
        if (r)
            readXmp(s, r, io);
        break;
    case cbl::format::kWrite:
        if (r)
            save(s, r, io);
        break;
    // Other selectors are recorded but leave both the record and io untouched.
    default: break;
    }
}

} // namespace

#define VX_EXPORT extern "C" __attribute__((visibility("default")))

VX_EXPORT State* recordingFormatControl() { return &state; }

#if VX_RECORDING_ENTRIES == 124 || VX_RECORDING_ENTRIES == 1 || VX_RECORDING_ENTRIES == 123456
VX_EXPORT void IOEntry(int selector, cbl::_FormatRecord* r, void* io) { entry(1, selector, r, io); }
#endif
#if VX_RECORDING_ENTRIES == 124 || VX_RECORDING_ENTRIES == 0 || VX_RECORDING_ENTRIES == 123456
VX_EXPORT void IOEntry2(int selector, cbl::_FormatRecord* r, void* io) { entry(2, selector, r, io); }
#endif
#if VX_RECORDING_ENTRIES == 124 || VX_RECORDING_ENTRIES == 123456
VX_EXPORT void IOEntry4(int selector, cbl::_FormatRecord* r, void* io) { entry(4, selector, r, io); }
#endif
#if VX_RECORDING_ENTRIES == 123456
VX_EXPORT void IOEntry3(int selector, cbl::_FormatRecord* r, void* io) { entry(3, selector, r, io); }
VX_EXPORT void IOEntry5(int selector, cbl::_FormatRecord* r, void* io) { entry(5, selector, r, io); }
VX_EXPORT void IOEntry6(int selector, cbl::_FormatRecord* r, void* io) { entry(6, selector, r, io); }
#endif
