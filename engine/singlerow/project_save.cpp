// Saving a project: the header and the body of the document's kind, written in memory and
// committed over the target only when complete. Lives with the single-row document, the
// highest kind it writes.
#include "common/safe_file.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/singlerow/panorama_single_row.h"

#include <cstdio>
#include <sstream>

namespace cbl {

namespace {

// True for a single-row document set to full 360 that holds at least two images. The size test
// keeps storedImageCount from reducing a list of one image to zero.
bool closesCircle(PanoramaProject& project)
{
    return dynamic_cast<singlerow::PanoramaSingleRow*>(project.document) && project.options.panoConfig.full360 &&
           project.document->images.size() > 1;
}

} // namespace

// Tests from the highest level down, so the first condition that holds wins: stitchState 11 gives
// 2 and 12 gives 3, but one hotspot gives 3 in every state. writeSingleRowBody stops at the
// section this level allows, so a changed condition changes what is written.
int ProjectFile::contentLevel(PanoramaProject& project)
{
    const PanoramaBase* doc = project.document;
    const int state = project.status.stitchState;
    const bool hotspots = doc && doc->hotspots && !doc->hotspots->list.empty();
    const bool editedPanorama = doc && doc->panoImage && !doc->history.records.empty();
    if (state > 11 || hotspots || editedPanorama)
        return 3;
    if (state >= 10)
        return 2;
    return project.options.panoConfig.parametersValid ? 1 : 0;
}

// Full circles leave the last list entry out of the count: five images with full360 set are stored
// as four.
int ProjectFile::storedImageCount(PanoramaProject& project)
{
    if (!project.document)
        return 0;
    const int n = static_cast<int>(project.document->images.size());
    return closesCircle(project) ? n - 1 : n;
}

pano_header ProjectFile::makeHeader(PanoramaProject& project)
{
    const PanoramaOptions& o = project.options;
    const _panoconfig& c = o.panoConfig;
    PanoramaBase* doc = project.document;
    auto* multiRow = dynamic_cast<PanoramaMultiRow*>(doc);
    auto* singleRow = dynamic_cast<singlerow::PanoramaSingleRow*>(doc);
    pano_header h;
    h.version = kVersion;
    h.level = static_cast<uint8_t>(contentLevel(project));
    h.megapixelLimit = c.megapixelLimit;
    // Stored inverted: a set singleRowState is written as 0.
    h.notSingleRowState = project.status.singleRowState ? 0 : 1;
    uint8_t a = 0x01;
    if (c.interpolation != 0)
        a |= 0x02;
    if (singleRow && singleRow->importedPano())
        a |= 0x04;
    // With fillGaps 1 and the background 0xFFFFFF neither this bit nor 0x10 is set, just as with
    // fillGaps 0.
    if (c.fillGaps == 1 && c.backgroundColor != 0xFFFFFF)
        a |= 0x08;
    if (c.fillGaps == 2)
        a |= 0x10;
    if (singleRow && singleRow->workIn16Bit)
        a |= 0x40;
    if (doc && doc->panoramaType == 1)
        a |= 0x80;
    uint8_t b = 0;
    if (c.adaptive)
        b |= 0x02;
    if (c.equalFocalLength)
        b |= 0x04;
    if (multiRow) // the bit chooses the reader, so it follows the body written
        b |= 0x08;
    if (multiRow && multiRow->useExifOrientation)
        b |= 0x10;
    if (o.autoOptimize)
        b |= 0x20;
    if (o.optimizeModeR == 1)
        b |= 0x40;
    if (o.optimizeModeF == 1)
        b |= 0x80;
    h.flagsA = a;
    h.flagsB = b;
    h.imageCount = storedImageCount(project);
    return h;
}

bool ProjectFile::saveProject(const std::wstring& path, PanoramaProject* project)
{
    if (!project || !project->document || path.empty())
        return false;
    // Built once and handed to the body writers as well, so the level and image count in the
    // header match the sections that follow it.
    const pano_header header = makeHeader(*project);
    std::ostringstream buffer(std::ios::out | std::ios::binary);
    ProjectWriter out(buffer);
    header.write(out);
    writeSettings(out, *project);
    bool imagesOk = true;
    if (dynamic_cast<PanoramaMultiRow*>(project->document))
        writeMultiRowBody(out, *project, header, path, imagesOk);
    else
        writeSingleRowBody(out, *project, header, path, imagesOk);
    // Failure arrives by two routes, the images flag and the writer's own state, and both must be
    // good before the target is opened.
    if (!imagesOk || !out.ok())
        return false;

    // Nothing reaches the target until every byte is on disk.
    const std::string bytes = buffer.str();
    SafeFile file;
    FILE* f = file.open(encodePath(path.c_str()), SafeFile::kReadableByAll);
    if (!f)
        return false;
    // A short write discards the new file, so the earlier project stays in place.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        file.discard();
        return false;
    }
    if (!file.commit(true))
        return false;
    // Set only after the commit has succeeded; a failed save leaves the project marked as
    // modified.
    project->status.hasProjectFile = true;
    project->status.modified = false;
    return true;
}

} // namespace cbl
