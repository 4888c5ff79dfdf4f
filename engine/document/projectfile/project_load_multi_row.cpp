// Reading the multi-row body of a project file: the settings, the image names, the images
// loaded from their files, then masks, alignment, pairs, exposure, layers and the rendered
// panorama, with the defaults and conversions of every older version.
#include "engine/document/editing/img_history.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/parameter_block.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/document/projectfile/project_numbers.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/registration/registration_config.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace cbl {

namespace {

using VXMatching::_ControlPointPair;
using VXMatching::MatchingImgPair;

// Rebuilds a multi-row document from a ProjectReader. loadMultiRow checks the document's type and
// hands over to MultiRowLoad, whose run reads the blocks strictly in file order; header level 2
// adds readAlignment and level 3 readRendered. The helpers share one reader, so each branch on the
// version must consume exactly the bytes its block holds, or what follows is read out of step.
// Results travel back as ProjectFile::load codes, and loadMultiRow swaps in a fresh document after
// a broken, changed or failed load.
constexpr size_t kPointBytes = 72;
// Seven doubles, two bytes and six skipped bytes make 56 + 2 + 6 = 64; the weight double added
// from version 16 makes 72. readPoint must consume the same amounts.
constexpr size_t kOldPointBytes = 64;
constexpr size_t kOldExposureRecordBytes = 288;
constexpr size_t kSingleRowValuesBytes = 112;

// Needs at least one value. The vector is a copy, so the partial sort leaves the caller's order
// alone. With an even count it gives the upper middle value: for 4 values, the third smallest.
double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The render takes its scale from the first connected image's focal length. The alignment
// gives every image of a document one focal length in pixels, and an image placed from its
// metadata takes the first one's field of view; so an image far from the others in both is a
// damaged record: the render it gives is a multiple of the panorama's size, not the panorama.
bool focalLengthsAgree(const PanoramaMultiRow& doc)
{
    constexpr double kMostApart = 2.0;
    std::vector<double> focals, fovs;
    for (const InputImage* image : doc.connectedImages) {
        // An empty slot is passed over, while an image with an unusable focal length or field of
        // view refuses the whole project.
        if (!image)
            continue;
        const double f = PanoramaMultiRow::focalPixels(image), fov = image->projection.hFov;
        if (!std::isfinite(f) || f <= 0.0 || !std::isfinite(fov) || fov <= 0.0)
            return false;
        focals.push_back(f);
        fovs.push_back(fov);
    }
    // A single image has nothing to be compared with, and median is never called on an empty list.
    if (focals.size() < 2)
        return true;
    const double focal = median(focals), fov = median(fovs);
    const auto near = [](double value, double middle) {
        // Within a factor of two either way, limits included: for a middle of 1000, values from
        // 500 to 2000 pass.
        return value <= middle * kMostApart && value * kMostApart >= middle;
    };
    // Index i means the same image in both lists. It must be far off in both measures to be
    // refused; agreeing in one is enough.
    for (size_t i = 0; i < focals.size(); ++i)
        if (!near(focals[i], focal) && !near(fovs[i], fov))
            return false;
    return true;
}

constexpr int kMaxInterpolation = 12;

// Fields are read in stored order. Records without a weight get 1.0.
void readPoint(ProjectReader& in, _ControlPointPair& p, bool withWeight)
{
    for (double* v : {&p.x1, &p.y1, &p.x2, &p.y2, &p.angle1, &p.angle2, &p.error})
        *v = in.readDouble();
    p.flags = in.readByte();
    p.onHull = in.readByte();
    in.skip(6);
    p.weight = withWeight ? in.readDouble() : 1.0;
}

// Returns a new lens that the caller must take over. A stored type outside the known range becomes
// rectilinear, so the cast cannot yield an undefined lens.
VXRegistration::ImageDistortion* readPairLens(ProjectReader& in, int version, int32_t defaultLens, tpoint size,
                                              bool oldModel)
{
    double c[4];
    _tpointd tall, wide;
    int32_t type = defaultLens;
    ProjectFile::readLens(in, version, c, tall, wide, type);
    auto* lens = new VXRegistration::ImageDistortion(oldModel);
    lens->a = c[0];
    lens->b = c[1];
    lens->c = c[2];
    lens->d = c[3];
    lens->shiftPortrait = tall;
    lens->shiftLandscape = wide;
    lens->lensType = type >= VXRegistration::lensRectilinear && type <= VXRegistration::lensCircularFisheye
                         ? static_cast<VXRegistration::tLens>(type)
                         : VXRegistration::lensRectilinear;
    // The inverse is worked out for the pair's own image size, so it waits for a sound read and
    // positive sides.
    if (in.ok() && size.x > 0 && size.y > 0)
        lens->calculateInverseDistortion(size.x, size.y);
    return lens;
}

// One pair record; null (and the reader failed) when it is broken.
MatchingImgPair* readPair(ProjectReader& in, int version, PanoramaMultiRow& doc, int32_t defaultLens, bool oldModel)
{
    const int images = static_cast<int>(doc.images.size());
    const bool visited = in.readInt32() != 0;
    const int32_t img1 = in.readInt32(), img2 = in.readInt32();
    tpoint size1, size2;
    size1.x = in.readInt32();
    size1.y = in.readInt32();
    size2.x = in.readInt32();
    size2.y = in.readInt32();
    const int32_t overlap = in.readInt32();
    const int32_t k = in.readInt32();
    // The record size depends on the version and must be known before the count k is tested
    // against it.
    const size_t pointBytes = version >= 16 ? kPointBytes : kOldPointBytes;
    // All indices and the count are checked before the pair is built: the constructor is given the
    // image list with these indices, and k sizes an allocation.
    if (!in.ok() || img1 < 0 || img1 >= images || img2 < 0 || img2 >= images || !in.fits(k, pointBytes)) {
        in.fail();
        return nullptr;
    }
    // Held by unique_ptr so that a read failing further down frees the half-filled pair; release
    // hands it over only at the end.
    std::unique_ptr<MatchingImgPair> pair(
        new MatchingImgPair(doc.images, img1, img2, size1, size2, 1.0, 1.0, 0, nullptr, nullptr, false));
    pair->visited = visited ? 1 : 0;
    pair->numOverlap = overlap;
    pair->rms = 0.0;
    if (k > 0) {
        pair->inliers = new _ControlPointPair[static_cast<size_t>(k)];
        pair->inlierCapacity = k;
        for (int32_t i = 0; i < k && in.ok(); ++i)
            readPoint(in, pair->inliers[i], version >= 16);
    }
    pair->numInliers = k;
    // Before version 14 no separate maximum is stored, so the number of points read stands in for
    // it.
    pair->maxInliers = version >= 14 ? in.readInt32() : k;
    // The flag byte exists only from version 20, and the order of the test keeps older files from
    // losing a byte. When set, a lens and a focal length follow for each of the two images.
    if (version >= 20 && in.readByte() != 0) {
        pair->distortion1 = readPairLens(in, version, defaultLens, size1, oldModel);
        pair->focal1 = in.readDouble();
        pair->distortion2 = readPairLens(in, version, defaultLens, size2, oldModel);
        pair->focal2 = in.readDouble();
    }
    if (!in.ok())
        return nullptr;
    return pair.release();
}

// The pairs are raw pointers owned through this list, so they are deleted before it is cleared.
void deletePairs(PanoramaMultiRow& doc)
{
    if (!doc.imageMatch)
        return;
    for (MatchingImgPair* pair : doc.imageMatch->pairs)
        delete pair;
    doc.imageMatch->pairs.clear();
}

// One load, used for a single call of run. It keeps references to the reader, header and project,
// which must outlive it.
class MultiRowLoad {
public:
    // The cast is unchecked: the caller must have made sure that the project's document is a
    // PanoramaMultiRow, as loadMultiRow does.
    MultiRowLoad(ProjectReader& in, const pano_header& header, PanoramaProject& project)
        : in(in), h(header), v(header.version), project(project), o(project.options),
          doc(*static_cast<PanoramaMultiRow*>(project.document))
    {
    }

    int run(int& level, wchar_t* missing, size_t missingCapacity, const wchar_t* folder);

private:
    void fixedSettings();
    int readAlignment();
    int readRendered();

    ProjectReader& in;
    const pano_header& h;
    const int v;
    PanoramaProject& project;
    PanoramaOptions& o;
    PanoramaMultiRow& doc;
    // Filled by run from the settings block; readAlignment takes the old lens model bit from it
    // and readRendered the fill colour bit, so it must be set before both.
    uint32_t settings = 0;
};

// Takes over what the header flags alone decide. It runs before readSettings, so values from the
// settings block can still replace these.
void MultiRowLoad::fixedSettings()
{
    _panoconfig& c = o.panoConfig;
    o.sourceVersion = v;
    c.interpolation = 0; // the byte after the valid flag
    if (project.status.stitchState < 3)
        doc.panoramaType = 2;
    o.presetsConfirmed = true;
    o.focalCheckAnswered = true;
    c.adaptive = (h.flagsB & 0x02) != 0;
    c.equalFocalLength = (h.flagsB & 0x04) != 0;
    o.autoOptimize = (h.flagsB & 0x20) != 0;
    o.optimizeModeR = (h.flagsB & 0x40) ? 1 : 0;
    // Files before version 24 get 1 whatever the bit says; later ones follow the bit.
    o.optimizeModeF = v < 24 || (h.flagsB & 0x80) ? 1 : 0;
    // The higher bit wins when both are set, and with neither set fillGaps keeps its value.
    if (h.flagsA & 0x10)
        c.fillGaps = 2;
    else if (h.flagsA & 0x08)
        c.fillGaps = 1;
}

int MultiRowLoad::run(int& level, wchar_t* missing, size_t missingCapacity, const wchar_t* folder)
{
    _panoconfig& c = o.panoConfig;
    const int n = h.imageCount;
    fixedSettings();
    settings = ProjectFile::readSettings(in, h, project);
    if (v < 40)
        c.interpolation = (h.flagsA & 0x02) ? 1 : 0;
    // Kept aside because the parameter block is later read into the same structure; the value is
    // put back after it.
    const uint8_t interpolation = c.interpolation;
    const double scale = in.readDouble();
    c.renderScale = std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
    ProjectFile::readLensSettings(in, project);
    o.lensByte = 0;
    in.skip(4);
    for (double& value : o.singleRowAlign1)
        value = in.readDouble();
    in.skip(4);
    for (double& value : o.singleRowAlign2)
        value = in.readDouble();
    if (v >= 17) {
        ProjectFile::readOptionPair(in, project);
    } else {
        c.manualFocalLength = c.focalLength;
        c.reserved152 = c.focalMode;
    }
    if (v >= 33) {
        unsigned char grid[GridAlign::kProjectRecordBytes];
        if (in.readBytes(grid, sizeof grid))
            doc.grid.readProjectRecord(grid);
    } else {
        doc.grid.resetSettings();
    }
    if (v >= 3)
        ProjectFile::skipThumbnail(in);
    // The sign of the count is tested before it is used to read entries.
    if (n < 0 || !ProjectFile::readImageEntries(in, v, n))
        return ProjectFile::loadBroken;
    if (!ProjectFile::findImages(folder, missing, missingCapacity))
        return ProjectFile::loadMissingImage;
    const int32_t preset = in.readInt32(); // -1 is a valid preset in files
    // Any other number leaves the present detection setting, which the registration quality is
    // then derived from.
    if (preset >= -1 && preset <= 3)
        c.detection = preset;
    SetRegistrationQuality(&o.registration, c.detection);
    if (!in.ok())
        return ProjectFile::loadBroken;
    if (h.level >= 1) {
        if (!readParamBlock(in, c) || !ProjectNumbers::parametersSound(c))
            return ProjectFile::loadBroken;
        c.parametersValid = true;
        c.interpolation = interpolation;
        // Repeated from above, since the parameter block may have brought another focal length and
        // mode.
        if (v < 17) {
            c.manualFocalLength = c.focalLength;
            c.reserved152 = c.focalMode;
        }
    }
    // Set only once the parameters are accepted; an earlier return leaves the caller's level as it
    // was.
    level = h.level;
    // Has to come before s_names is cleared, as it finds the files by those names.
    if (v >= 31 && !ProjectFile::storedSizesMatchHeaders())
        return ProjectFile::loadSizeChanged;

    // The outcome is kept and judged only after the masks, circles and interactive data have been
    // read; a failure then takes precedence over a cancel or a reader error.
    const bool loaded = doc.loadImages(s_names, (h.flagsB & 0x10) != 0, v >= 10 ? &s_raws : nullptr, -1, false);
    s_names.clear();
    if (v >= 31 && !s_dimensions.empty() && s_dimensions.size() == doc.images.size()) {
        for (size_t i = 0; i < doc.images.size(); ++i) {
            const PanoImage* full = doc.images[i] ? doc.images[i]->fullImage : nullptr;
            // Stricter than the header check, which accepts swapped sides and passes over camera
            // files. Stored 3000 x 4000 with a header of 4000 x 3000 passes there, but the decoded
            // image must be exactly 3000 x 4000.
            if (!full || full->width != s_dimensions[i].first || full->height != s_dimensions[i].second)
                return ProjectFile::loadSizeChanged;
        }
    }
    if (v >= 18)
        ProjectFile::readMasks(in, &doc, n);
    if (h.level >= 1) {
        if (v >= 21)
            ProjectFile::readCircles(in, &doc, n);
        if (v >= 34)
            ProjectFile::readInteractiveData(in, project);
    }
    if (!loaded)
        return ProjectFile::loadImagesFailed;
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (!in.ok())
        return ProjectFile::loadBroken;
    if (v >= 33)
        doc.updateConnectedImagesFromGrid();
    if (h.level >= 2) {
        const int result = readAlignment();
        if (result != ProjectFile::loadOk)
            return result;
    }
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (h.level >= 2) {
        const bool factors = ProjectFile::readColourFactors(in, v, project);
        // readAlignment has set the state to 10, so the tables it built are built again here with
        // the colour factors just read.
        if (factors && project.status.stitchState > 9 && o.whiteBalanceAutoCorrect)
            doc.UpdateImgLUTs();
        if (v >= 23 && !ProjectFile::loadLayerImages(in, const_cast<pano_header*>(&h), &doc))
            return ProjectFile::loadBroken;
    }
    if (!in.ok())
        return ProjectFile::loadBroken;
    if (h.level >= 3) {
        const int result = readRendered();
        if (result != ProjectFile::loadOk)
            return result;
    }
    return ProjectFile::finishLoad(in, project, doc);
}

int MultiRowLoad::readAlignment()
{
    _panoconfig& c = o.panoConfig;
    const int n = h.imageCount;
    // The loops below index the images up to n, so a list shorter than the header's count is
    // refused first.
    if (n > static_cast<int>(doc.images.size()))
        return ProjectFile::loadBroken;
    // The old mode must be saved before the next statement overwrites it with 2.
    if (v < 17)
        c.reserved152 = c.focalMode;
    c.focalMode = 2;
    const bool oldModel = v < 17 || (settings & 0x04);
    for (int i = 0; i < n && in.ok(); ++i) {
        InputImage* image = doc.images[i];
        if (!image)
            return ProjectFile::loadBroken;
        tImageProjection& p = image->projection;
        p.hFov = in.readDouble();
        p.yaw = in.readDouble();
        p.pitch = in.readDouble();
        p.roll = in.readDouble();
        if (!ProjectNumbers::orientationSound(p))
            return ProjectFile::loadBroken;
        ProjectFile::readAlignment(in, v, image, oldModel, o.lensKind);
    }
    if (!in.ok())
        return ProjectFile::loadBroken;
    for (InputImage* image : doc.images)
        if (image)
            image->projection.normalizeOrientation();

    if (!doc.imageMatch)
        return ProjectFile::loadBroken;
    deletePairs(doc);
    const int32_t pairs = in.readInt32();
    // 36 bytes is the smallest pair: nine 32-bit integers and no points.
    if (!in.fits(pairs, 36))
        return ProjectFile::loadBroken;
    for (int32_t k = 0; k < pairs; ++k) {
        MatchingImgPair* pair = readPair(in, v, doc, o.lensKind, oldModel);
        if (!pair)
            return ProjectFile::loadBroken;
        // The list owns the pair from here on. If a later one is broken, those already added stay
        // with the document.
        doc.imageMatch->pairs.push_back(pair);
    }
    doc.imageMatch->createSets();
    doc.updateConnectedImages(false);
    if (v >= 14) {
        const int32_t count = in.readInt32();
        if (!in.fits(count, 4))
            return ProjectFile::loadBroken;
        // From version 14 the stored list, order included, replaces the one just worked out from
        // the pairs.
        doc.connectedImages.clear();
        for (int32_t k = 0; k < count; ++k) {
            const int32_t index = in.readInt32();
            // An image named twice would be rendered by two workers at once, one the list
            // cannot name would be left out of the panorama without a word: the file is damaged.
            if (index < 0 || index >= static_cast<int32_t>(doc.images.size()) || !doc.images[size_t(index)])
                return ProjectFile::loadBroken;
            InputImage* image = doc.images[size_t(index)];
            if (std::find(doc.connectedImages.begin(), doc.connectedImages.end(), image) != doc.connectedImages.end())
                return ProjectFile::loadBroken;
            doc.connectedImages.push_back(image);
        }
    }
    ProjectFile::readAlignmentOptions(in, v, project);
    // The first loop has already refused empty slots below n, so each image can be passed on here.
    for (int i = 0; i < n && in.ok(); ++i) {
        if (v <= 41)
            in.skip(kOldExposureRecordBytes);
        ProjectFile::readExposure(in, v, doc.images[i]);
    }
    // Comes after the connected list is final, since that list is what gets compared.
    if (!in.ok() || !focalLengthsAgree(doc))
        return ProjectFile::loadBroken;
    doc.UpdateImgLUTs();
    doc.startStitch();
    project.status.stitchState = 10;
    return ProjectFile::loadOk;
}

namespace {

// A rendered section lies on the sphere: at most one turn of pan, tilt within the poles.
bool sectionOnSphere(const _tFOVSection& s)
{
    constexpr double kSlack = 1e-6;
    for (double v : {s.panMin, s.panMax, s.tiltMin, s.tiltMax})
        if (!std::isfinite(v))
            return false;
    // The slack lets a full turn through despite rounding: -180 to 180 gives 360.
    return std::fabs(s.panMax - s.panMin) <= 360.0 + kSlack && std::fabs(s.panMin) <= 720.0 &&
           std::fabs(s.tiltMin) <= 90.0 + kSlack && std::fabs(s.tiltMax) <= 90.0 + kSlack;
}

} // namespace

int MultiRowLoad::readRendered()
{
    _panoconfig& c = o.panoConfig;
    const bool present = in.readInt32() != 0;
    if (present) {
        _tFOVSection s;
        s.panMin = in.readDouble();
        s.panMax = in.readDouble();
        s.tiltMin = in.readDouble();
        s.tiltMax = in.readDouble();
        // Up to version 45 tilt has the opposite sign, so the limits are negated and exchanged to
        // keep their order: 10 and 50 become -50 and -10.
        if (v <= 45) {
            const double top = s.tiltMin;
            s.tiltMin = -s.tiltMax;
            s.tiltMax = -top;
        }
        // Read even when it is not used, to keep the reader in step.
        const int32_t colour = in.readInt32();
        if (!(settings & ProjectFile::kSettingsHadFillColour)) // the settings block's colour is the options'
            c.backgroundColor = c.fillGaps == 1 ? colour : 0xFFFFFF;
        if (!in.ok() || !sectionOnSphere(s))
            return ProjectFile::loadBroken;
        doc.section = s;
        // A damaged size must not make the render on opening allocate without bound.
        int width = 0, height = 0;
        doc.projectedRenderSize(width, height, nullptr);
        if (width > 0 && height > 0 && !imageSizeProblem(width, height, 8).empty())
            return ProjectFile::loadBroken;
        doc.render();
    }
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (!ProjectFile::readHistory(in, doc.history))
        return ProjectFile::loadBroken;
    // The history is read either way, but applied only when there is a panorama to apply it to.
    if (doc.panoImage)
        doc.history.apply(doc.panoImage, nullptr, 1.0);
    doc.SizeUpdate();
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (!ProjectFile::loadHotspots(in, const_cast<pano_header*>(&h), &doc))
        return ProjectFile::loadBroken;
    return ProjectFile::loadOk;
}

} // namespace

int ProjectFile::loadMultiRow(ProjectReader& in, const std::wstring&, const pano_header& header,
                              PanoramaProject* project, int& level, wchar_t* missing, size_t missingCapacity,
                              const wchar_t* folder)
{
    if (missing && missingCapacity > 0)
        missing[0] = L'\0';
    // A null project or another kind of document is refused before anything is read or changed.
    auto* doc = project ? dynamic_cast<PanoramaMultiRow*>(project->document) : nullptr;
    if (!doc)
        return loadRefused;
    int result = MultiRowLoad(in, header, *project).run(level, missing, missingCapacity, folder);
    // A missing image or a cancel is not in this list: the document object then stays in place.
    if (result == loadImagesFailed || result == loadBroken || result == loadSizeChanged) {
        // Nothing half-read stays in the window.
        replaceDocument(*project, new PanoramaMultiRow(doc->name, project->status.documentNumber, project->status,
                                                       project->options, project->metadata));
    }
    return result;
}

} // namespace cbl
