// The single-row body of the project file, section by section in file order.
#include "engine/document/editing/img_history.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/parameter_block.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/singlerow/panorama_single_row.h"

#include <cmath>
#include <cstdint>

namespace cbl {

namespace {

using singlerow::PanoramaSingleRow;

// The stored places of the second group's values, as 1-based places in the options.
constexpr int kSecondGroupOrder[9] = {9, 3, 4, 7, 1, 2, 5, 6, 8};

// A corner in 1/256 pixels, truncated toward zero; out-of-range values are clamped.
int32_t fixed256(double v)
{
    // For example, 1.5 becomes 384, and -0.3 becomes -76.8 and then -76.
    const double scaled = v * 256.0;
    // Only NaN differs from itself. It has to be caught here because it would pass both range
    // tests, and converting it to an integer is undefined.
    if (!(scaled == scaled))
        return 0;
    if (scaled >= 2147483647.0)
        return INT32_MAX;
    if (scaled <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(scaled);
}

// Writes eight integers, x before y for each corner, in the rectangle's own corner order.
void writeCrop(ProjectWriter& out, const _tRotatedRect& r)
{
    for (double v : {r.x0, r.y0, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3})
        out.writeInt32(fixed256(v));
}

} // namespace

// The header's level sets where the body ends: level 0 after section 12, level 1 after 14, level 2
// after 21, and level 3 writes them all. The sections carry no tags here, so their order and
// conditions are the format. The document must be a PanoramaSingleRow, as the cast is unchecked.
void ProjectFile::writeSingleRowBody(ProjectWriter& out, PanoramaProject& project, const pano_header& header,
                                     const std::wstring& projectPath, bool& imagesOk)
{
    auto* doc = static_cast<PanoramaSingleRow*>(project.document);
    PanoramaOptions& o = project.options;
    const int n = header.imageCount;
    // Differs from n for a full circle: with five images n is 4 and all is 5. Image entries,
    // histories, masks and circles use n, while the overlap, alignment and exposure sections run
    // over the whole list.
    const int all = static_cast<int>(doc->images.size());
    const int level = header.level;
    const bool imported = doc->importedPano();
    // Refreshes the options from the document's crop rectangle before section 13 passes them on.
    // This changes the project's options, not just the file.
    o.panoConfig.cropWidth = doc->cropRect[1] - doc->cropRect[0];
    o.panoConfig.cropHeight = doc->cropRect[3] - doc->cropRect[2];

    writeGeotag(out, project);                 // 1
    out.writeDouble(o.panoConfig.renderScale); // 2
    writeLensSettings(out, project);           // 3
    out.writeInt32(0);                         // 4
    for (double v : o.singleRowAlign1)
        out.writeDouble(v);
    out.writeInt32(0);
    // The places count from 1, hence the subtraction: the first value written is
    // singleRowAlign2[8], the second singleRowAlign2[2].
    for (int place : kSecondGroupOrder)
        out.writeDouble(o.singleRowAlign2[place - 1]);
    writeOptionPair(out, project);             // 5
    embedThumbnail(out, doc);                  // 6
    imagesOk = writeImageEntries(out, doc, n, projectPath, imported); // 7, 8
    if (!imagesOk || !out.ok())
        return;
    for (int i = 0; i < n; ++i)                // 9
        writeHistory(out, *doc->images[i]->history);
    writeMasks(out, doc, n);                   // 10
    writeCircles(out, doc, n);                 // 11
    writeViewerData(out, project);             // 12
    if (level >= 1) {
        writeParamBlock(out, o.panoConfig);    // 13
        if (imported) {                        // 14
            // With no image, four zeros are written, so the section keeps its length.
            const tImageProjection* p = all > 0 ? &doc->images[0]->projection : nullptr;
            out.writeDouble(doc->importedFov);
            out.writeDouble(doc->importedHorizon);
            for (double v : {p ? p->hFov : 0.0, p ? p->yaw : 0.0, p ? p->pitch : 0.0, p ? p->roll : 0.0})
                out.writeDouble(v);
        }
    }
    if (level < 2)
        return;
    for (int i = 0; i < all; ++i) {            // 15: overlaps before cropping
        const PanoImage* work = doc->images[i] ? doc->images[i]->workImage : nullptr;
        // From level 2 on every image needs its work image. One missing makes the whole save fail,
        // and saveProject returns before it opens the target.
        if (!work) {
            imagesOk = false;
            return;
        }
        // Adds back what was cropped at the seam: an overlap of 300 with 12 cropped from the
        // previous image's right and 8 from this one's left is stored as 320. The first image has
        // no left neighbour here and keeps its plain value. The sum is 64 bits wide so that it
        // can't overflow before the final conversion.
        int64_t x = work->overlapWidth;
        if (i > 0 && doc->images[i - 1] && doc->images[i - 1]->workImage)
            x += static_cast<int64_t>(doc->images[i - 1]->workImage->cropRight) + work->cropLeft;
        out.writeInt32(static_cast<int32_t>(x));
        out.writeInt32(work->verticalOffset);
    }
    for (int i = 0; i < all; ++i)              // 16
        writeAlignment(out, doc->images[i]);
    writeAlignmentOptions(out, project);       // 17
    for (int i = 0; i < all; ++i)              // 18
        writeExposure(out, doc->images[i]);
    if (!imported) {                           // 19: up to the first missing overlap
        size_t present = 0;
        // Counting ends at the first gap, so the overlaps a, b, null, d give 2 and d is not
        // written. Both loops below use this count, which keeps the tile lists and blend zones in
        // step.
        while (present < doc->overlaps.size() && doc->overlaps[present])
            ++present;
        for (size_t k = 0; k < present; ++k) {
            const std::vector<singlerow::_tileoffset>& tiles = doc->overlaps[k]->tiles;
            // The tile count goes first because the number of six-value records after it varies.
            out.writeInt32(static_cast<int32_t>(tiles.size()));
            for (const singlerow::_tileoffset& t : tiles)
                for (int32_t v : {t.rect.left, t.rect.top, t.rect.right, t.rect.bottom, t.offset.x, t.offset.y})
                    out.writeInt32(v);
        }
        for (size_t k = 0; k < present; ++k) {
            out.writeInt32(doc->overlaps[k]->blendZoneStart);
            out.writeInt32(doc->overlaps[k]->blendZoneEnd);
        }
    }
    writeColourFactors(out, project);          // 20
    saveLayerImages(out, doc, projectPath);    // 21
    if (level < 3)
        return;
    // The flag tells whether the crop, shift and background colour follow; without a panorama
    // image the history comes next.
    out.writeInt32(doc->panoImage ? 1 : 0);    // 22
    if (doc->panoImage) {
        writeCrop(out, doc->renderedCrop);
        out.writeInt32(doc->renderedPanShift);
        out.writeInt32(o.panoConfig.backgroundColor);
    }
    writeHistory(out, doc->history);           // 23
    saveHotspots(out, doc, projectPath);       // 24
}

} // namespace cbl
