// The document's backups and their temporary files, its reset, the projected render size
// and the exposure tables.
#include "engine/singlerow/panorama_single_row.h"

#include "engine/document/global_config.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/singlerow/old_sr_exposure_correction.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <system_error>

namespace cbl::singlerow {

namespace {

// The host's settings, reached through the minOverlap pointer, take precedence; the global
// configuration serves only when that pointer is null.
int64_t tempProcessId()
{
    const auto* settings = static_cast<const StitchSettings*>(panoInterface.minOverlap);
    return settings ? settings->processId : globalConfig.stitch.processId;
}

// The result is put directly in front of file names, so it has to end with its separator. Without
// a host folder it is empty, and ownWarpedBackup then refuses every path.
std::wstring tempFolder()
{
    const wchar_t* temp = panoInterface.panoTempPath ? panoInterface.panoTempPath() : nullptr;
    return temp ? temp : L"";
}

// Copies byte by byte without any decoding, which is enough for the plain ASCII that the snprintf
// calls here produce.
std::wstring widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

// "pan<pid>_<doc>_" and "_<id>_wp_": the warped prefix has the pool slot between them.
std::wstring warpedHead(int64_t pid, int documentNumber)
{
    char ids[64];
    // The process id is written in hexadecimal and the document number in decimal: process 4660
    // and document 3 give "pan1234_3_".
    std::snprintf(ids, sizeof ids, "pan%" PRIx64 "_%d_", static_cast<uint64_t>(pid), documentNumber);
    return widen(ids);
}

std::wstring warpedTail(const void* document)
{
    // The object's address keeps the names of two documents alive at the same time in one process
    // apart.
    char ids[64];
    std::snprintf(ids, sizeof ids, "_%" PRIxPTR "_wp_", reinterpret_cast<uintptr_t>(document));
    return widen(ids);
}

// A warped backup of this document: a plain file right inside the temporary folder whose
// name is head, a pool slot, then tail. Anything else a record names (a project file may
// name any path) is left alone.
bool ownWarpedBackup(const std::wstring& path, const std::wstring& folder, const std::wstring& head,
                     const std::wstring& tail)
{
    namespace fs = std::filesystem;
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        return false;
    const std::wstring name = path.substr(folder.size());
    if (name.find_first_of(L"/\\") != std::wstring::npos || name.compare(0, head.size(), head) != 0)
        return false;
    size_t k = head.size();
    // After the head "pan1234_3_" a name may go on with "2" or "-1" and then the tail. At least
    // one digit is required, and whatever follows the tail is accepted.
    if (k < name.size() && name[k] == L'-') // the slot of a thread outside the pool
        ++k;
    const size_t digits = k;
    while (k < name.size() && std::iswdigit(name[k]))
        ++k;
    if (k == digits || name.compare(k, tail.size(), tail) != 0)
        return false;
    std::error_code ec;
    const fs::path filePath(path);
    // symlink_status looks at the entry itself, so a link does not pass as a regular file. The
    // check after it compares the real folders, not just their spelling.
    const fs::file_status st = fs::symlink_status(filePath, ec);
    if (ec || !fs::is_regular_file(st))
        return false;
    const bool inside = fs::equivalent(filePath.parent_path(), fs::path(folder), ec);
    return !ec && inside;
}

} // namespace

std::wstring PanoramaSingleRow::startedBackupPrefix() const
{
    char ids[96];
    std::snprintf(ids, sizeof ids, "pan%" PRIx64 "_%d_%" PRIxPTR "_oi_", static_cast<uint64_t>(tempProcessId()),
                  status->documentNumber, reinterpret_cast<uintptr_t>(this));
    return tempFolder() + widen(ids);
}

// The slot of the calling thread is part of the name, so threads in different slots write under
// different prefixes. Deletion may run on another thread, which is why ownWarpedBackup takes any
// slot. Both build on warpedHead and warpedTail, so a change of the name format belongs there.
std::wstring PanoramaSingleRow::warpedBackupPrefix() const
{
    return tempFolder() + warpedHead(tempProcessId(), status->documentNumber) + std::to_wstring(threadPoolSlot) +
           warpedTail(this);
}

bool PanoramaSingleRow::startStitch()
{
    // The state moves to 2 even if a backup could not be written; only the return value tells.
    const bool written = backupAll(startedBackupPrefix(), false);
    status->stitchState = 2;
    return written;
}

void PanoramaSingleRow::deleteWarpedBackups()
{
    const std::wstring folder = tempFolder();
    const std::wstring head = warpedHead(tempProcessId(), status->documentNumber);
    const std::wstring tail = warpedTail(this);
    for (InputImage* image : images) {
        PanoImage* work = image ? image->workImage : nullptr;
        if (!work)
            continue;
        BackupFile& record = work->fileInfo.warpedBackup;
        // A record marked fromOriginal is passed over completely and keeps its name.
        if (record.name.empty() || record.fromOriginal)
            continue;
        if (ownWarpedBackup(record.name, folder, head, tail)) {
            std::error_code ec;
            // The error code is ignored, so a file that is already gone does not stop the cleanup.
            // The name is cleared below even when the file was left alone.
            std::filesystem::remove(std::filesystem::path(record.name), ec);
        }
        record.name.clear();
    }
}

bool PanoramaSingleRow::restoreStarted()
{
    if (status->stitchState < 3)
        return true;
    if (dropRendered())
        SizeUpdate();
    bool ok = true;
    for (InputImage* image : images) {
        PanoImage* work = image ? image->workImage : nullptr;
        if (!work)
            continue;
        // Worked out before the state is overwritten below, since it depends on the warp flag and
        // the cuts. Images the stitch never touched keep their pixels, except in a document of
        // type 1, where every image is reloaded.
        const bool changed = work->warped || work->cropLeft > 0 || work->cropRight > 0 || !work->hasPixels();
        if ((panoramaType == 1 || changed) && !work->reload(work->fileInfo.backup, colorManagement))
            ok = false;
        image->selected = false;
        // Replaces all row state, such as cuts and overlap width, with that of a newly built
        // SingleRowImage.
        work->copyStateFrom(SingleRowImage(work));
    }
    resetImageProjections();
    for (Overlap* o : overlaps)
        delete o;
    overlaps.clear();
    deleteWarpedBackups();
    status->stitchState = 2;
    return ok;
}

void PanoramaSingleRow::reset()
{
    _panoconfig& config = options->panoConfig;
    if (config.full360) {
        // Cleared together with the removal, so a second reset cannot drop a real image. Five
        // images closed to a circle are six in the list, and the last one goes.
        config.full360 = false;
        if (images.size() >= 2) {
            InputImage* repeated = images.back();
            images.pop_back();
            InputImage::release(repeated);
        }
    }
    PanoramaBase::reset();
}

void PanoramaSingleRow::projectedRenderSize(int& width, int& height, _tmapping* mapping)
{
    width = height = 0;
    if (crop.x1 == 0.0 && crop.x2 == 0.0)
        return;
    // The side from corner 0 to corner 3 gives the height and the side from 0 to 1 the width, so a
    // tilted crop is measured along its own edges. Each side is at least 1 pixel.
    const int a = static_cast<int>(std::max(1.0, std::hypot(crop.x3 - crop.x0, crop.y3 - crop.y0)) + 0.5);
    const int b = static_cast<int>(std::max(1.0, std::hypot(crop.x1 - crop.x0, crop.y1 - crop.y0)) + 0.5);
    const double s = options->panoConfig.renderScale;
    const double w = options->singleRowScale;
    // A copy, so that the division below leaves the document's crop in working pixels.
    _tRotatedRect c = crop;
    if (w < 1.0 && w > 0.0) {
        // Scaled and rounded first, then brought up to source size. A crop 1000 wide and 400 high
        // with renderScale 0.5 and singleRowScale 0.25 becomes 500 by 200 and then 2000 by 800.
        height = static_cast<int>(static_cast<int>(a * s + 0.5) / w + 0.5);
        width = static_cast<int>(static_cast<int>(b * s + 0.5) / w + 0.5);
        // The corners are only divided by the working scale, not multiplied by renderScale: they
        // tell where to read in full-size coordinates, while width and height tell how much to
        // write.
        for (double* v : {&c.x0, &c.y0, &c.x1, &c.y1, &c.x2, &c.y2, &c.x3, &c.y3})
            *v /= w;
    } else {
        height = static_cast<int>(a * s + 0.5);
        width = static_cast<int>(b * s + 0.5);
    }
    if (!mapping)
        return;
    mapping->width = width;
    mapping->height = height;
    mapping->x0 = static_cast<int32_t>(c.x0);
    mapping->y0 = static_cast<int32_t>(c.y0);
    mapping->x1 = static_cast<int32_t>(c.x1);
    mapping->y1 = static_cast<int32_t>(c.y1);
    // The crop's corners run around the rectangle, the mapping's run edge by edge, so corners 2
    // and 3 change places.
    mapping->x2 = static_cast<int32_t>(c.x3);
    mapping->y2 = static_cast<int32_t>(c.y3);
    mapping->x3 = static_cast<int32_t>(c.x2);
    mapping->y3 = static_cast<int32_t>(c.y2);
}

void PanoramaSingleRow::UpdateImgLUTs() { OldSRExposureCorrection::updateImgLUTsOld(*options, images); }

} // namespace cbl::singlerow
