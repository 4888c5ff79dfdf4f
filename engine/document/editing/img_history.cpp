/*
 * Keeps the edits made to an image as an ordered list of byte records, and repeats them in that
 * order on pixel data. Editing commands and the stream reader append records; neighbouring turns
 * are merged and neighbouring flips cancel as they arrive, so the list can be shorter than the
 * number of edits. Replay walks the list and hands each record to the matching image operation,
 * stopping when one reports failure. The list owns its blocks, which come from malloc and must go
 * back through free. The last function turns an image upright for its orientation value and can
 * log the same steps in a history.
 */
#include "engine/document/editing/img_history.h"

#include "engine/document/editing/effects_host.h"
#include "engine/imaging/metadata/img_metadata.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/editing/single_row_image.h"
#include "engine/interpolation/image_scale.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace cbl {

namespace {

// The payload starts right after the kind, at byte 4, which is why the offsets below begin there.
constexpr size_t kKindBytes = 4;

int32_t getInt(const unsigned char* record, size_t at)
{
    int32_t v;
    std::memcpy(&v, record + at, 4);
    return v;
}

void putInt(unsigned char* record, size_t at, int32_t v) { std::memcpy(record + at, &v, 4); }

// The double of a free rotation sits at offset 4 of its block, which need not be 8-byte aligned,
// so it is copied out rather than read through a cast pointer.
double getDouble(const unsigned char* record, size_t at)
{
    double v;
    std::memcpy(&v, record + at, 8);
    return v;
}

// Fills in the kind alone; the payload is uninitialised until the caller writes it, which must
// happen before the record joins the list. Null when malloc fails.
unsigned char* newRecord(int32_t kind, size_t bytes)
{
    auto* r = static_cast<unsigned char*>(std::malloc(bytes));
    if (r)
        putInt(r, 0, kind);
    return r;
}

// The remainder keeps the sign of the dividend in C++, hence the second step: -90 gives -90, then
// 270; 360 gives 0.
int normalAngle(int angle) { return ((angle % 360) + 360) % 360; }

// A short read fails, even if some bytes arrived. With n of 0 it succeeds on a good stream, as an
// effect without parameters needs.
bool readBytes(std::istream& in, void* to, size_t n)
{
    in.read(static_cast<char*>(to), std::streamsize(n));
    return bool(in) && size_t(in.gcount()) == n;
}

bool readInt(std::istream& in, int32_t& v) { return readBytes(in, &v, 4); }

void hostProgress(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

// Applies the stored parameters, then gives the effect its own settings back.
void replayEffect(tbaseImageData* image, const unsigned char* record)
{
    // Held until the effect's own settings are back, so another thread taking this mutex cannot
    // see or use the stored parameters in between.
    std::lock_guard<std::recursive_mutex> lock(PFilters::mutex());
    if (!panoInterface.filterGetID)
        return;
    const int32_t id = getInt(record, 8);
    const int code = panoInterface.filterGetID(id);
    if (code == 0)
        return; // no loaded effect has this id
    RawFilterParams saved;
    std::unique_ptr<unsigned char[]> savedBytes;
    // The settings are copied before the stored ones are set, so the restore does not rely on what
    // saved.data points to afterwards. Without a copy the restore is skipped.
    if (panoInterface.filterGetParams && panoInterface.filterGetParams(code, &saved) && saved.size > 0 &&
        saved.size <= ImgHistory::kMaxEffectBytes && saved.data) {
        savedBytes.reset(new (std::nothrow) unsigned char[size_t(saved.size)]);
        if (savedBytes)
            std::memcpy(savedBytes.get(), saved.data, size_t(saved.size));
    }
    // Points into the record itself, without a copy: length at byte 4, id at 8, parameters from 12
    // on.
    RawFilterParams stored{id, getInt(record, 4), const_cast<unsigned char*>(record + 12)};
    if (panoInterface.filterSetParams)
        panoInterface.filterSetParams(&stored);
    PFilters::applyFilter(nullptr, image, nullptr, code);
    if (savedBytes && panoInterface.filterSetParams) {
        RawFilterParams back{saved.effectId, saved.size, savedBytes.get()};
        panoInterface.filterSetParams(&back);
    }
}

} // namespace

std::wstring resizeCacheFile()
{
    const wchar_t* temp = panoInterface.panoTempPath ? panoInterface.panoTempPath() : nullptr;
    std::wstring path = temp ? temp : globalConfig.tempPath;
    if (path.empty())
        return path; // no temporary folder: never a cache in the working folder
    if (path.back() != L'/')
        path += L'/';
    // The process id in the name keeps processes that share a temporary folder from using one
    // cache file. An id of 4660 gives "pan_resize1234".
    const auto* settings = static_cast<const StitchSettings*>(panoInterface.minOverlap);
    const int64_t pid = settings ? settings->processId : globalConfig.stitch.processId;
    char hex[24];
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(pid));
    return path + L"pan_resize" + std::wstring(hex, hex + std::strlen(hex));
}

int32_t ImgHistory::kindOf(const unsigned char* record) { return getInt(record, 0); }

// For an effect the length is taken from the record, so bytes 4 to 7 must be filled in before this
// is called. A flip has no payload and falls to the default.
size_t ImgHistory::sizeOf(const unsigned char* record)
{
    switch (kindOf(record)) {
    case histQuarterRotation: return kKindBytes + 4;
    case histFreeRotation: return kKindBytes + 12;
    case histCrop: return kKindBytes + 32;
    case histResize: return kKindBytes + 8;
    case histEffect: return kKindBytes + 8 + size_t(getInt(record, 4));
    default: return kKindBytes;
    }
}

void ImgHistory::clear()
{
    for (unsigned char* r : records)
        std::free(r);
    records.clear();
}

void ImgHistory::addQuarterRotation(int angle)
{
    // Turns are kept in 1..359 and a net turn of 0 leaves no record: a record of 0 or -90
    // would end every later replay there and lose the edits after it.
    angle = normalAngle(angle);
    // Merging is limited to the last record, because a turn and a flip do not commute. A stored
    // 270 plus 180 becomes 90; a stored 90 plus 270 removes the record.
    if (!records.empty() && kindOf(records.back()) == histQuarterRotation) {
        const int sum = normalAngle(getInt(records.back(), 4) + angle);
        if (sum == 0) {
            std::free(records.back());
            records.pop_back();
        } else {
            putInt(records.back(), 4, sum);
        }
        return;
    }
    if (angle == 0)
        return;
    unsigned char* r = newRecord(histQuarterRotation, kKindBytes + 4);
    if (!r)
        return;
    putInt(r, 4, angle);
    records.push_back(r);
}

// Removing a flip can make an earlier turn the last record again: turn 90, flip, flip, turn 90
// ends as a single turn of 180.
void ImgHistory::addFlip()
{
    if (!records.empty() && kindOf(records.back()) == histFlip) {
        std::free(records.back());
        records.pop_back();
        return;
    }
    if (unsigned char* r = newRecord(histFlip, kKindBytes))
        records.push_back(r);
}

// Adds to whatever the list already holds; it does not clear first. Turns and flips go through the
// add methods, so merging applies here too and the list may grow by less than count.
bool ImgHistory::read(std::istream* stream)
{
    if (!stream)
        return false;
    std::istream& in = *stream;
    int32_t count = 0;
    if (!readInt(in, count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        int32_t kind = 0;
        if (!readInt(in, kind))
            return false;
        switch (kind) {
        case histQuarterRotation: {
            int32_t angle = 0;
            if (!readInt(in, angle))
                return false;
            addQuarterRotation(angle);
            break;
        }
        case histFreeRotation: {
            // The stream holds 20 bytes where the record keeps 12: the angle at 4 to 11 and the
            // inner flag at 12 to 15. The first and last four are read past and dropped.
            unsigned char payload[20];
            if (!readBytes(in, payload, sizeof payload))
                return false;
            const double angle = getDouble(payload, 4);
            if (!std::isfinite(angle))
                return false;
            unsigned char* r = newRecord(kind, kKindBytes + 12);
            if (!r)
                return false;
            std::memcpy(r + 4, payload + 4, 12);
            records.push_back(r);
            break;
        }
        case histCrop: {
            unsigned char* r = newRecord(kind, kKindBytes + 32);
            if (!r)
                return false;
            // The block is not in the list yet, so it must be freed here on failure.
            if (!readBytes(in, r + 4, 32)) {
                std::free(r);
                return false;
            }
            records.push_back(r);
            break;
        }
        case histResize: {
            int32_t w = 0, h = 0;
            if (!readInt(in, w) || !readInt(in, h))
                return false;
            if (w < 1 || w > kMaxResizeSide || h < 1 || h > kMaxResizeSide)
                return false;
            unsigned char* r = newRecord(kind, kKindBytes + 8);
            if (!r)
                return false;
            putInt(r, 4, w);
            putInt(r, 8, h);
            records.push_back(r);
            break;
        }
        case histEffect: {
            int32_t n = 0, id = 0;
            // The length is checked before it sizes the allocation; a length of 0 is valid and
            // gives a 12-byte record.
            if (!readInt(in, n) || n < 0 || n > kMaxEffectBytes || !readInt(in, id))
                return false;
            unsigned char* r = newRecord(kind, kKindBytes + 8 + size_t(n));
            if (!r)
                return false;
            putInt(r, 4, n);
            putInt(r, 8, id);
            if (!readBytes(in, r + 12, size_t(n))) {
                std::free(r);
                return false;
            }
            records.push_back(r);
            break;
        }
        case histFlip:
            addFlip();
            break;
        default:
            return false; // its length is unknown, so nothing after it can be found
        }
    }
    return true;
}

void ImgHistory::copy(ImgHistory& other)
{
    if (&other == this) {
        // Copying onto itself keeps what a copy would carry.
        for (size_t i = records.size(); i-- > 0;)
            if (kindOf(records[i]) == histEffect) {
                // Walking from the back means an erase shifts only records that were already
                // visited.
                std::free(records[i]);
                records.erase(records.begin() + long(i));
            }
        return;
    }
    clear();
    for (const unsigned char* r : other.records) {
        if (kindOf(r) == histEffect)
            continue;
        // append takes blocks of any kind, and sizeOf knows no payload length for kinds outside
        // the enum, so those are not copied.
        if (kindOf(r) < histQuarterRotation || kindOf(r) > histFlip)
            continue;
        const size_t bytes = sizeOf(r);
        auto* c = static_cast<unsigned char*>(std::malloc(bytes));
        if (!c)
            return;
        std::memcpy(c, r, bytes);
        records.push_back(c);
    }
}

// Steps done before a failure stay on the image; nothing is rolled back.
void ImgHistory::apply(tbaseImageData* image, tbaseImageData* second, double scale)
{
    if (!image)
        return;
    try {
        for (const unsigned char* r : records)
            if (!applyRecord(r, image, second, scale))
                return;
    } catch (const std::bad_alloc&) {
        // A step that cannot get its memory ends the replay like a failed one.
    }
}

// Turns, flips and crops also act on second when it is given, while a resize or an effect changes
// image alone. An effect or an unknown kind never ends the replay.
bool ImgHistory::applyRecord(const unsigned char* r, tbaseImageData* image, tbaseImageData* second, double scale)
{
    {
        switch (kindOf(r)) {
        case histQuarterRotation: {
            // The steps the editing commands take, so that a replay gives the same pixels.
            const int angle = getInt(r, 4);
            // These shared counters are reset before rot_progress is passed on. The turn of second
            // gets no callback, so it does not report progress.
            PanoramaBase::rot_all = 100;
            PanoramaBase::rot_pos = 0;
            if (!tImageScale::quarterRotation(image, angle, PanoramaBase::rot_progress))
                return false;
            if (second)
                tImageScale::quarterRotation(second, angle, nullptr);
            break;
        }
        case histFreeRotation: {
            const double angle = getDouble(r, 4);
            const bool inner = getInt(r, 12) != 0;
            tImageScale::rotate(image, inner, angle, hostProgress);
            if (second)
                tImageScale::rotate(second, inner, angle, nullptr);
            break;
        }
        case histCrop: {
            // Corners are fixed point with 8 fraction bits, in full-resolution pixels: 25600 is
            // 100.0, and at scale 0.5 it becomes 50.0.
            double v[8];
            for (int i = 0; i < 8; ++i)
                v[i] = getInt(r, size_t(4 + 4 * i)) / 256.0 * scale;
            _tRotatedRect rect{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
            if (!singlerow::SingleRowCrop::SingleCrop(image, second, &rect))
                return false;
            break;
        }
        case histResize: {
            // Rounds to the nearest pixel but never below 1: 1001 at scale 0.5 gives 501, and 1 at
            // scale 0.25 would give 0 and is raised to 1.
            const int w = std::max(1, int(getInt(r, 4) * scale + 0.5));
            const int h = std::max(1, int(getInt(r, 8) * scale + 0.5));
            const std::wstring cache = resizeCacheFile();
            if (!tImageScale::scaleWithCache(image, w, h, cache.empty() ? nullptr : cache.c_str(), hostProgress))
                return false;
            break;
        }
        case histEffect:
            replayEffect(image, r);
            break;
        case histFlip:
            tImageScale::flipHorizontal(image);
            if (second)
                tImageScale::flipHorizontal(second);
            break;
        default:
            break;
        }
    }
    return true;
}

// Values 2 to 8 are built from a clockwise turn followed by a horizontal flip; 4, a vertical
// mirror, is a half turn plus a flip. Any other value, 1 included, leaves image and history
// untouched.
void ImgMetadata::orientationRotate(tbaseImageData* image, int orientation, ImgHistory* history)
{
    if (!image)
        return;
    int turn = 0;
    bool flip = false;
    switch (orientation) {
    case 2: flip = true; break;
    case 3: turn = 180; break;
    case 4: turn = 180; flip = true; break;
    case 5: turn = 90; flip = true; break;
    case 6: turn = 90; break;
    case 7: turn = 270; flip = true; break;
    case 8: turn = 270; break;
    default: return;
    }
    // The turn must come before the flip: for 5 and 7 the reverse order would give each other's
    // result. The history gets the steps in the same order, so a replay matches.
    if (turn != 0) {
        tImageScale::quarterRotation(image, turn, nullptr);
        if (history)
            history->addQuarterRotation(turn);
    }
    if (flip) {
        tImageScale::flipHorizontal(image);
        if (history)
            history->addFlip();
    }
}

} // namespace cbl
