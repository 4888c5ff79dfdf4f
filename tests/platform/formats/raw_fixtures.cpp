/*
 * Connects the tests to the RAW entry: dngFile puts a generated file into the test folder and
 * loadRaw calls the entry with a filled record. During the call takeLine hands out destination
 * rows and recordProgress collects reports, and both end up in the returned RawLoad.
 */
#include "raw_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace vxtest {

// A failed write marks the test as failed but still returns the path, so the caller continues.
std::string dngFile(const std::string& name, const DngSpec& spec)
{
    const std::string path = tempDir() + "/" + name;
    EXPECT_TRUE(writeCfaDng(path, spec)) << path;
    return path;
}

namespace {

// The progress callback receives no context, hence this pointer, which is set only while loadRaw
// is calling the entry. Being thread_local, it is null on other threads, and reports made there
// are dropped.
thread_local std::vector<std::pair<int, int>>* gProgress = nullptr;
void recordProgress(int done, int total)
{
    if (gProgress)
        gProgress->emplace_back(done, total);
}

struct Lines {
    TestImage* image;
    bool refuse;
    int taken = 0;
};

// Requests are counted before the refusal and range checks, so taken includes those answered with
// null.
void* takeLine(void* context, int y)
{
    auto* l = static_cast<Lines*>(context);
    ++l->taken;
    return !l->refuse && y >= 0 && y < l->image->height ? l->image->line(y) : nullptr;
}

} // namespace

RawLoad loadRaw(const std::string& path, TestImage* dest, bool propertiesOnly, const RawSettings& s, Profile* profile,
                FakeExif* exif, bool refuseLines)
{
    RawLoad r;
    const std::wstring wpath(path.begin(), path.end());
    Lines lines{dest, refuseLines};
    r.rec = defaultRecord();
    r.rec.path = wpath.c_str();
    r.rec.progressProc = propertiesOnly ? nullptr : recordProgress;
    r.rec.propertiesOnly = propertiesOnly;
    r.rec.rawBrightness = s.brightness;
    r.rec.rawCameraWB = s.cameraWB;
    r.rec.rawAutoWB = s.autoWB;
    r.rec.rawColorProfile = s.colorProfile;
    r.rec.cmsEnabled = s.colorManagement;
    // Without a destination, or for properties only, the record keeps the line procedure and size
    // of defaultRecord.
    if (dest && !propertiesOnly) {
        r.rec.writeLineProc = takeLine;
        r.rec.writeLineContext = &lines;
        r.rec.pixelType = dest->type;
        r.rec.width = r.rec.bufferWidth = dest->width;
        r.rec.height = r.rec.bufferHeight = dest->height;
    }
    if (profile) {
        r.rec.iccData = &profile->data;
        r.rec.iccLength = &profile->length;
    }
    if (exif) {
        r.rec.exifInfo = static_cast<cbl::ExifInfo*>(exif);
        r.rec.exifBlockRef = &exif->block;
    }
    gProgress = &r.progress;
    r.answer = call(formatNamed("RAW Camera File"), cbl::format::kRead, &r.rec);
    gProgress = nullptr;
    r.linesTaken = lines.taken;
    // wpath and lines end with this function while the record is returned by value, so the
    // pointers to them are cleared. Those to the profile and EXIF objects remain, as the caller
    // owns these.
    r.rec.path = nullptr;
    r.rec.writeLineContext = nullptr;
    return r;
}

} // namespace vxtest
