#pragma once
// The single-row document: a row of images (a panorama, or a document of a flat sheet), its
// overlaps and crop, the stitch driver with its states and the restores to earlier states, and
// its renders at output resolution.
#include "common/geometry_types.h"
#include "engine/document/disk_render_line.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/buffers/interpolation_mode.h"
#include "engine/imaging/editing/single_row_image.h"
#include "engine/interpolation/corner_mapping.h"
#include "engine/singlerow/overlap.h"

#include <functional>
#include <string>
#include <vector>

namespace cbl::singlerow {

class PanoramaSingleRow : public PanoramaBase, public SingleRowCrop {
public:
    // type 1 is kept (a document), any other becomes 0.
    PanoramaSingleRow(const std::wstring& name, int documentNumber, PanoramaStatus& status, PanoramaOptions& options,
                      PanoramaMetadata& metadata, tPanoramaType type);
    ~PanoramaSingleRow() override;

    std::vector<Overlap*> overlaps;  // owned; overlap k joins images k and k + 1
    int32_t panShift = 0;            // horizontal turn of a full circle, working pixels
    int32_t renderedPanShift = 0;    // the turn of the rendered panorama
    // The rotated crop, working-scale panorama pixels, all zero for none; named apart from the
    // base class's cropRect, which other code reads through this class.
    _tRotatedRect crop;
    _tRotatedRect renderedCrop;      // the crop of the rendered panorama
    bool imported = false;           // an imported finished panorama
    double importedFov = 180.0;      // its horizontal field of view
    double importedHorizon = 0.5;    // its horizon as a fraction of the height
    double importedRotation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // its orientation
    bool workIn16Bit = false;        // working images are pixRGBA16
    _tmapping renderMapping;         // the mapping of the last render
    int32_t cropOffset = 0;
    std::vector<InputImage*> spareImages; // counted in refCount

    bool importedPano() override { return imported; }

    // Detail alignment of every overlap in parallel (state 8); saved tiles and blend zones of a
    // project (one entry per overlap, either vector may be null) replace the search. False with
    // fewer than two images or when an overlap is missing.
    bool AlignDetailsAll(std::vector<char*>* tileData, std::vector<char*>* blendZones);
    // Warps every overlap in parallel, then blends them in order (state 9); false with at most
    // one image or when cancelled during the blends.
    bool WarpNBlendAll(bool = false);
    // Enters manual fine-tuning of overlap i (every other overlap leaves it): the warp and
    // blend are undone, the tiles found if there are none, and every tile previewed. False
    // when overlap i is already being tuned or not blended yet.
    bool restoreLAligned(int i);
    // Enters blend editing of overlap i: its warped strips are kept, so the zone can be blended
    // again without warping again.
    bool restoreBlended(int i);
    // Keeps the overlap of images i and i + 1 within half the narrower full warped width.
    void MaxOverlapCheck(int i);

    // Runs the stitch from the current stitch state on (resume: a loaded project brought back
    // to its saved state, with its saved tiles and blend zones, either may be null; fresh: a
    // stitch the user starts). True when it ran to its end; a cancel or a failed alignment
    // resets the document to the loaded state and gives false.
    bool Stitch(bool fullCircle, bool resume, std::vector<char*>* tiles, std::vector<char*>* zones, bool fresh);

    // Back to the blended state (8): when a render freed the working pixels, they are reloaded
    // from the warped backups, the overlaps limited, warped and blended again (state 9).
    // keepState leaves the state and the old-style tables alone. False when a reload failed.
    bool restoreBlended(bool keepState);
    // Straightens an imported panorama again by its stored orientation.
    void relevelImported();

    // Started-state backups of every working image (first record); state 2. False when a
    // backup could not be written.
    bool startStitch() override;
    // Drops the repeated first image of a closed circle, then back to the loaded state.
    void reset() override;
    // The file-name prefixes of the started-state and the warped backups, in the host's
    // temporary folder.
    std::wstring startedBackupPrefix() const;
    std::wstring warpedBackupPrefix() const;
    // Deletes the warped backup each image's second record names, when it is this document's
    // own file in the temporary folder, and clears every such record.
    void deleteWarpedBackups();
    // Matches every right image's exposure to its left neighbour along the row (overlaps
    // 0 ... last - 1); the last overlap is left out when skipLast.
    void matchExposureChain(bool skipLast);
    // Black and white levels and the exposure normal from all images' histograms.
    void exposureLevels();
    // The levels from 256 grey counts: the darkest and the brightest 1 percent.
    void exposureLevelsFrom(const uint32_t* grey);
    // Back to the started state: working images reloaded from their started backups where
    // the stitch changed them, default cameras and exposure, no overlaps, warped backups gone.
    bool restoreStarted() override;
    // Back to the globally aligned state (5), reloading the warped images a render freed.
    bool restoreGAligned() override;
    // Gives overlap i (images i and i + 1) back the width the global alignment found, undoing
    // the overlap limit's cuts; false for an index outside 0 ... n - 2.
    bool restoreGAligned(int i) override;
    // Back to the finished stitch (10) with its pixels in memory; the crop is left as it is
    // (restoreExposureCorrected) or made again (restoreCropped).
    bool restoreExposureCorrected() override;
    bool restoreCropped() override;
    // Output size of the crop at the output scale (0 x 0 without a crop); fills mapping
    // when given.
    void projectedRenderSize(int& width, int& height, _tmapping* mapping) override;
    void UpdateImgLUTs() override;
    void UpdateImgLUTs(int) override { UpdateImgLUTs(); }
    // The automatic crop of the finished row into crop (straightened to a 1 degree tilt), or
    // for a full circle between the centres of the first and the last image.
    void calcCrop(bool fullCircle) override;
    // A newly loaded image: its source recorded for reloading, a working copy at the working
    // scale (an imported panorama works on the source itself), turned upright by its EXIF
    // orientation when asked, and a thumbnail.
    void prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile) override;
    // The base replacement, then, from the globally aligned state on, the image aligned again
    // alone with its layout and crops kept, and its seams marked in changed from state 8 on.
    int replaceImage(InputImage* replacement, int index, bool applyProfile, std::vector<int>& changed) override;
    // The angular section (cropRect: minimum and maximum pan, minimum and maximum tilt,
    // degrees); mode 5 measures the crop. False, section unchanged, before the alignment or
    // for degenerate sizes.
    bool CalcFOV(tPanoEditMode mode) override;

    // Rendering at output resolution from the full-size sources (panorama_render.cpp).
    // 0 rendered into *out (owned by the caller), -1 nothing rendered (no crop, cancelled,
    // a swap or source failure), 1 out of memory.
    int RenderDiskImage(StreamImage** out, bool fillHoles) override;
    int RenderSingleRow(StreamImage** out, _tmapping* mapping, int wrap, tInterpolationMode mode, bool fillHoles);
    // An imported panorama renders as a closed circle only when its section spans 360 degrees
    // within a ten-thousandth of a degree.
    static bool spansFullCircle(double span) { return span >= 359.9999 && span <= 360.0001; }
    // The projection of the output: flat for a document, else the rows' spherical setting.
    tTransformType renderProjection() const;
    // Into panoImage (state 12); false without a crop or after a memory message; true also
    // when cancelled.
    bool render() override;
    // Renders and hands the rows to the format plug-in; result stays 0 unless a render was
    // handed over (then the plug-in's answer) or the record names no file (then 1).
    void renderToDisk(FormatEntry entry, _FormatRecord* record, int64_t* result, AfterRender afterRender,
                      bool quiet) override;

    // What a render does, step by step, for tests: an image mapped into the first group's
    // pyramid (group 0) or into a later group's (1, 2), an overlap's seam written while a
    // group is merged. The mapped level or the mask level comes with it.
    struct RenderStep {
        enum Kind { mappedImage, overlapSeam } kind;
        int group;
        int index;
        bool inverted;
        StreamImage* level;
    };
    std::function<void(const RenderStep&)> renderObserver;

    // Every image as a layer of its own at the rendered size (panorama_render_files.cpp).
    bool InitRenderToFiles(_SimpleImage* layer, int* width, int* height, bool sixteenBit, bool invert) override;
    bool RenderToFile(int index, _SimpleImage* layer) override;
    void ExitRenderToFiles() override;

private:
    // Clears the host's cancel flag, resets, false.
    bool stitchReset();
    // Appends a copy of the first image that closes a 360 degree row.
    void closeCircle();
    // Creates the overlaps, or re-initialises those whose stored geometry is out of date;
    // false when cancelled.
    bool buildOverlaps();
    // Deletes the rendered panorama and the viewer's view blob; true when there was a panorama.
    bool dropRendered();
    // Reloads every working image from its warped backup when a render freed the pixels
    // (the first image holds none), giving back the overlap columns cut since the warp.
    // False when a reload failed; *reloaded tells whether it ran.
    bool reloadWarpedImages(bool markFullOverlap, bool* reloaded);
    // The common part of the restores to the blended and the finished state.
    bool rebuildBlended(bool keepState, bool* reloaded);

protected:
    // From the blended state on: the row blended again, then each seam of changed.
    void reblendReplaced(const std::vector<int>& changed) override;
};

// The render renderToDisk hands to the format plug-in, and the plug-in's row getter over it.
extern DiskRenderRecord srDiskRender;
unsigned char* _srdisk_render_get_line(void* unused, int row);

// Work items of AlignDetailsAll and WarpNBlendAll (overlap i), and their progress: (done,
// 2 x total), the first half of the bar.
void align_details_loop(int i, void* job);
void warp_loop(int i, void* job);
void details_prog(int done, int total);

} // namespace cbl::singlerow
