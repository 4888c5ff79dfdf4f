// The multi-row body of the project file, section by section in file order.
#include "engine/document/editing/img_history.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/parameter_block.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"

#include <algorithm>
#include <vector>

namespace cbl {

namespace {

using VXMatching::_ControlPointPair;
using VXMatching::MatchingImgPair;

// Each point takes 72 bytes: seven doubles (56), the two single bytes, six zeros that bring the
// total to 64, then the weight. The order and the padding are the layout itself, so moving a field
// changes the format.
void writeControlPoint(ProjectWriter& out, const _ControlPointPair& p)
{
    for (double v : {p.x1, p.y1, p.x2, p.y2, p.angle1, p.angle2, p.error})
        out.writeDouble(v);
    out.writeByte(p.flags);
    out.writeByte(p.onHull);
    out.writeZeros(6); // the spare bytes never carry memory into a file
    out.writeDouble(p.weight);
}

void writePair(ProjectWriter& out, const MatchingImgPair& pair)
{
    out.writeInt32(pair.visited ? 1 : 0);
    out.writeInt32(pair.img1);
    out.writeInt32(pair.img2);
    out.writeInt32(pair.size1.x);
    out.writeInt32(pair.size1.y);
    out.writeInt32(pair.size2.x);
    out.writeInt32(pair.size2.y);
    out.writeInt32(pair.numOverlap);
    // The count written and the loop below share k, so the number in the file matches the records
    // after it. Without an inlier array k is 0 even if numInliers says 12, and a negative
    // numInliers also gives 0.
    const int32_t k = pair.inliers ? std::max(0, pair.numInliers) : 0;
    out.writeInt32(k);
    for (int32_t i = 0; i < k && out.ok(); ++i)
        writeControlPoint(out, pair.inliers[i]);
    out.writeInt32(pair.maxInliers);
    // The two lens models go in together or not at all, because a single byte announces both. A
    // pair that holds just one of them is written with 0 and no lens data.
    const bool lenses = pair.distortion1 && pair.distortion2;
    out.writeByte(lenses ? 1 : 0);
    if (lenses) {
        ProjectFile::writeLens(out, *pair.distortion1);
        out.writeDouble(pair.focal1);
        ProjectFile::writeLens(out, *pair.distortion2);
        out.writeDouble(pair.focal2);
    }
}

} // namespace

// Writes the sections in a fixed order without tags between them, so position alone tells what a
// value is. The header's level sets where the body ends: 0 stops after the masks, 1 adds the
// parameter block, circles and viewer data, 2 adds alignment, pairs, exposure and layers, 3 adds
// the panorama, history and hotspots. The document must really be a PanoramaMultiRow, as the cast
// does not check it.
void ProjectFile::writeMultiRowBody(ProjectWriter& out, PanoramaProject& project, const pano_header& header,
                                    const std::wstring& projectPath, bool& imagesOk)
{
    auto* doc = static_cast<PanoramaMultiRow*>(project.document);
    PanoramaOptions& o = project.options;
    // The count comes from the header, not from the image list, so doc->images must hold at least
    // n usable entries: section 15 dereferences each of them.
    const int n = header.imageCount;
    const int level = header.level;

    writeGeotag(out, project);                 // 1
    out.writeDouble(o.panoConfig.renderScale); // 2
    writeLensSettings(out, project);           // 3
    out.writeZeros(112);                       // 4: the single-row values, unused here
    writeOptionPair(out, project);             // 5
    unsigned char grid[GridAlign::kProjectRecordBytes];
    doc->grid.writeProjectRecord(grid);
    out.writeBytes(grid, sizeof grid);         // 6
    embedThumbnail(out, doc);                  // 7
    imagesOk = writeImageEntries(out, doc, n, projectPath, false); // 8, 9
    // The body ends here in the middle of its sections, and imagesOk is how the caller learns of
    // it.
    if (!imagesOk)
        return;
    out.writeInt32(o.panoConfig.detection);    // 10
    if (level >= 1)
        writeParamBlock(out, o.panoConfig);    // 11
    writeMasks(out, doc, n);                   // 12
    if (level >= 1) {
        writeCircles(out, doc, n);             // 13
        writeViewerData(out, project);         // 14
    }
    if (level < 2)
        return;
    for (int i = 0; i < n; ++i) {              // 15
        const tImageProjection& p = doc->images[i]->projection;
        for (double v : {p.hFov, p.yaw, p.pitch, p.roll})
            out.writeDouble(v);
        writeAlignment(out, doc->images[i]);
    }
    // Null pairs are dropped before the count is written, so the count equals the number of
    // records that follow.
    std::vector<const MatchingImgPair*> pairs; // 16
    if (doc->imageMatch)
        for (const MatchingImgPair* pair : doc->imageMatch->pairs)
            if (pair)
                pairs.push_back(pair);
    out.writeInt32(static_cast<int32_t>(pairs.size()));
    for (const MatchingImgPair* pair : pairs)
        writePair(out, *pair);
    // 17: each connected image once, by its index; one the image list no longer holds is left
    // out, as a stand-in index would name an image twice and make the file unreadable.
    std::vector<int32_t> connected;
    for (const InputImage* image : doc->connectedImages) {
        // With images A, B, C and connected images C, X, C, A, the list becomes 2, 0: X is not
        // found and the second C is already there. The order of first appearance is kept.
        const auto at = std::find(doc->images.begin(), doc->images.end(), image);
        const int32_t index = static_cast<int32_t>(at - doc->images.begin());
        if (at != doc->images.end() && std::find(connected.begin(), connected.end(), index) == connected.end())
            connected.push_back(index);
    }
    out.writeInt32(static_cast<int32_t>(connected.size()));
    for (int32_t index : connected)
        out.writeInt32(index);
    writeAlignmentOptions(out, project);       // 18
    for (int i = 0; i < n; ++i)                // 19
        writeExposure(out, doc->images[i]);
    writeColourFactors(out, project);          // 20
    saveLayerImages(out, doc, projectPath);    // 21
    if (level < 3)
        return;
    // The flag tells a reader whether the four section limits and the background colour follow;
    // without a panorama the history comes straight after it.
    out.writeInt32(doc->panoImage ? 1 : 0);    // 22
    if (doc->panoImage) {
        for (double v : {doc->section.panMin, doc->section.panMax, doc->section.tiltMin, doc->section.tiltMax})
            out.writeDouble(v);
        out.writeInt32(o.panoConfig.backgroundColor);
    }
    writeHistory(out, doc->history);           // 23
    saveHotspots(out, doc, projectPath);       // 24
}

} // namespace cbl
