/*
 * Lets the commands reach the document's engine through one table of functions instead of calling
 * the document directly. The wrappers fix the flags the commands do not vary, and many of them
 * turn a missing image match into a harmless result such as 0, null or no action. They hold no
 * state of their own, so the order of steps is up to the caller: the sets, for example, must be
 * built before the largest one is asked for. The global table starts as a copy of the real one and
 * can be replaced and reset.
 */
#include "app/shell/commands/stitch_engine.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/render_info.h"
#include "engine/features/bad_cp_cleaner.h"
#include "engine/features/feature_match.h"
#include "engine/features/image_match.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/panorama_single_row.h"

#include <cstddef>

namespace cbl::engineSteps {
namespace {

void stitchMultirow(PanoramaMultiRow& doc, bool a, bool b, bool c, bool d) { doc.StitchMultirow(a, b, c, d); }

bool stitchSingleRow(singlerow::PanoramaSingleRow& doc, bool full360)
{
    return doc.Stitch(full360, false, nullptr, nullptr, true);
}

int addMissingLinks(PanoramaMultiRow& doc)
{
    // Without an image match the result is 0, which realignSteps reads as no new links.
    return doc.imageMatch ? doc.AddMissingLinks(doc.imageMatch->pairs, addmissinglink_procfunc, true) : 0;
}

void createSets(PanoramaMultiRow& doc)
{
    if (doc.imageMatch)
        doc.imageMatch->createSets();
}

void updateConnectedImages(PanoramaMultiRow& doc, bool reset) { doc.updateConnectedImages(reset); }

void optimizeBundleAdjust(PanoramaMultiRow& doc, bool clean) { doc.optimizeBundleAdjust(clean); }

void geometricRearrange(PanoramaMultiRow& doc, bool* done)
{
    if (doc.imageMatch)
        doc.GeometricRearrangeControlPoints(true, doc.imageMatch->pairs, done);
}

void rearrangeControlPoints(PanoramaMultiRow& doc, int pair)
{
    // The index is checked before the conversion to size_t, where a negative number would become a
    // huge one.
    if (doc.imageMatch && pair >= 0 && pair < int(doc.imageMatch->pairs.size()))
        doc.RearrangeControlPoints(doc.imageMatch->pairs[size_t(pair)], nullptr);
}

// Centres on the first image, then straightens the horizon, and finally marks everything that
// depends on the old orientation as out of date.
void levelPanorama(PanoramaMultiRow& doc)
{
    doc.orientation.centerFirstImg3D();
    int exifOrientation = 0;
    const InputImage* first = doc.connectedImages.empty() ? nullptr : doc.connectedImages.front();
    // Only whether the first connected image has an EXIF orientation matters here; the value read
    // is not passed on.
    const bool hasExif = doc.useExifOrientation && first && first->metadata.exif &&
                         first->metadata.exif->getOrientation(&exifOrientation);
    doc.orientation.horizonHeuristic3D(hasExif, doc.grid, doc.options->cylindricalOutput, doc.options->horizonSwitch);
    doc.status->alignmentChanged = true;
    doc.status->parametersChanged = false;
    // The render info is reached as raw storage through the field's offset. Clearing the field
    // withdraws the info that belonged to the previous alignment.
    doc.status->renderInfo[offsetof(RenderInfoLayout, valid)] = 0;
}

void exposureCorrection(PanoramaMultiRow& doc, bool exposure, bool whiteBalance)
{
    doc.ExposureCorrection(exposure, whiteBalance);
}

void sizeUpdate(PanoramaBase& doc) { doc.SizeUpdate(); }

bool setRegistrationQuality(PanoramaOptions& options, int quality)
{
    return SetRegistrationQuality(&options.registration, quality);
}

bool metaDataAvailable(PanoramaMultiRow& doc) { return doc.grid.metaDataAvailable(doc.images); }

void placeFromMetadata(PanoramaMultiRow& doc)
{
    // Metadata placement is enabled first, because the insertion that follows is the step that
    // makes use of it.
    doc.grid.setMetaDataEnabled(true, &doc);
    doc.insertMetaDataOrGridImages();
}

void featureExtraction(PanoramaMultiRow& doc) { doc.featureExtractionAndDescription(false); }

SetInfo largestSet(PanoramaMultiRow& doc)
{
    const VXMatching::PairSet* set = doc.imageMatch ? doc.imageMatch->getLargestImgSet() : nullptr;
    // Count and rms are copied out, so the caller does not depend on a set that a later createSets
    // may replace. No set gives a default SetInfo.
    return set ? SetInfo{set->count, set->rms} : SetInfo{};
}

void cleanLargestSet(PanoramaMultiRow& doc, bool circularFisheye)
{
    if (doc.imageMatch)
        BadCPCleaner::cleanCPs(doc.imageMatch->getLargestImgSet(), doc.imageMatch, circularFisheye);
}

// Works on the caller's list, whereas geometricRearrange always takes the document's own pairs.
void renewPairs(PanoramaMultiRow& doc, Pairs& pairs, bool* done) { doc.GeometricRearrangeControlPoints(true, pairs, done); }

void renewPair(PanoramaMultiRow& doc, VXMatching::MatchingImgPair* pair, ProgressFunc progress)
{
    if (pair)
        doc.RearrangeControlPoints(pair, progress);
}

int findMissingLinks(PanoramaMultiRow& doc, Pairs& into, ProgressFunc progress)
{
    // The same search as addMissingLinks, but with the caller's list, the caller's progress
    // function and the last flag off.
    return doc.AddMissingLinks(into, progress, false);
}

bool rematchInAreas(PanoramaMultiRow& doc, VXMatching::MatchingImgPair* pair, _trect* first, _trect* second,
                    double tolerance)
{
    // A null pair gives false without the engine being called.
    return pair && doc.GeometricRearrangeControlPoints(pair, first, second, false, false, nullptr, tolerance);
}

// Builds a new pair from two images whose features are matched within the given areas. The pair is
// not added to the document's list here; the caller receives the pointer, or null if an index, an
// image or its pixels are missing.
VXMatching::MatchingImgPair* matchInAreas(PanoramaMultiRow& doc, int first, int second, _trect* firstArea,
                                          _trect* secondArea)
{
    const int n = int(doc.images.size());
    if (first < 0 || second < 0 || first >= n || second >= n || !doc.imageMatch || !doc.options)
        return nullptr;
    InputImage* a = doc.images[size_t(first)];
    InputImage* b = doc.images[size_t(second)];
    if (!a || !b || !a->fullImage || !b->fullImage)
        return nullptr;
    // The matcher gets a list of just these two images. From here on they are number 0 and 1,
    // whatever their numbers in the document.
    InputImages two;
    two.push_back(a);
    two.push_back(b);
    // Each take has its release after the filtering. All early returns lie before this point, so
    // none of them leaves a reference behind.
    InputImage::take(a);
    InputImage::take(b);
    // The areas must stand in the same order as the images in the list.
    std::vector<_trect*> regions{firstArea, secondArea};
    _REGISTRATION_CONFIG& config = doc.options->registration;
    VXDetection::FeatureMatch(&config).matchImageListFeatures(two, &regions, nullptr, nullptr);
    const int common = doc.imageMatch->countCommonFeatures(two, 0, 1);
    auto* pair = new VXMatching::MatchingImgPair(
        two, 0, 1, {a->fullImage->width, a->fullImage->height}, {b->fullImage->width, b->fullImage->height},
        PanoramaMultiRow::focalPixels(a), PanoramaMultiRow::focalPixels(b), common, a->projection.distortion,
        b->projection.distortion, false);
    pair->ransacFiltration(true, doc.options->lensKind == 4, config);
    // The limit on points comes last, so it is spent on points that survived the RANSAC filter and
    // not on outliers.
    pair->areaFiltration(config.maxPointsPerPair);
    InputImage::release(a);
    InputImage::release(b);
    return pair;
}

// The entries are assigned by position and must follow the field order of Table. Several share one
// signature, such as createSets and levelPanorama, so the compiler would not notice if they were
// swapped.
const Table kReal{stitchMultirow,  stitchSingleRow,        addMissingLinks,    createSets,
                  updateConnectedImages, optimizeBundleAdjust, geometricRearrange, rearrangeControlPoints,
                  levelPanorama,   exposureCorrection,     sizeUpdate,         setRegistrationQuality,
                  metaDataAvailable, placeFromMetadata, featureExtraction, largestSet, cleanLargestSet,
                  renewPairs, renewPair, findMissingLinks, rematchInAreas, matchInAreas};

} // namespace

// A changeable copy that the commands call through, so replacing an entry affects every later
// call.
Table steps = kReal;

// Puts all entries back at once, whichever of them were replaced.
void useRealEngine() { steps = kReal; }

} // namespace cbl::engineSteps
