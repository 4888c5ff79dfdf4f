// Reading the single-row body of a project file (single-row panoramas, documents and
// imported panoramas): the stored per-image values and overlap results, then one engine run
// from that state with the stored exposure values kept across it.
#include "engine/document/editing/img_history.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/parameter_block.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/document/projectfile/project_numbers.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/singlerow/match_info.h"
#include "engine/singlerow/old_sr_exposure_correction.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>

namespace cbl {

namespace {

using singlerow::PanoramaSingleRow;
using VXRegistration::ExposureCorrection;

// Rebuilds a single-row document from the body of a project file. SingleRowLoad::run reads the
// sections in stream order, since each read starts where the last one ended; the file's version
// number decides which sections exist, and the header's level how far the stored result goes.
// Alignment, exposures and overlap results are read first and then handed to one Stitch call.
// Stitch resets exposure values, so keepValues and restoreValues go around it. The first result
// other than loadOk ends the run, and loadSingleRow then decides whether the document has to be
// replaced.
constexpr int kSecondGroupOrder[9] = {9, 3, 4, 7, 1, 2, 5, 6, 8};
// Byte range of _panoconfig, 80 up to but not including 120, that restoreValues copies back raw.
// It is tied to the layout of the struct: a field added or resized below byte 120 changes which
// values survive a stitch.
constexpr size_t kKeptParamFrom = 80, kKeptParamTo = 120;
// Degrees per radian; angles in degrees are divided by it, so 180 gives pi.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// The exposure values a stitch run must not change.
struct KeptExposure {
    bool present = false;
    double gain = 1.0, vig[3] = {}, emor[5] = {}, fitWB[3] = {}, panoWB[3] = {}, imageWB[3] = {};
    double imageExposure = 1.0, fitWeight = 1.0, panoExposure = 1.0;
    bool vignettingOn = false;

    // Without an exposure object, the values of a default-constructed one are taken.
    static KeptExposure of(const ExposureCorrection* e)
    {
        KeptExposure k;
        const ExposureCorrection defaults;
        if (!e)
            e = &defaults;
        else
            k.present = true;
        k.gain = e->gain;
        k.vig[0] = e->vig1;
        k.vig[1] = e->vig2;
        k.vig[2] = e->vig3;
        std::memcpy(k.emor, e->emor, sizeof k.emor);
        std::memcpy(k.fitWB, e->fitWB, sizeof k.fitWB);
        std::memcpy(k.panoWB, e->panoWB, sizeof k.panoWB);
        std::memcpy(k.imageWB, e->imageWB, sizeof k.imageWB);
        k.imageExposure = e->imageExposure;
        k.fitWeight = e->fitWeight;
        k.panoExposure = e->panoExposure;
        k.vignettingOn = e->vignettingOn;
        return k;
    }
    void restore(ExposureCorrection& e) const
    {
        e.gain = gain;
        e.vig1 = vig[0];
        e.vig2 = vig[1];
        e.vig3 = vig[2];
        std::memcpy(e.emor, emor, sizeof emor);
        std::memcpy(e.fitWB, fitWB, sizeof fitWB);
        std::memcpy(e.panoWB, panoWB, sizeof panoWB);
        std::memcpy(e.imageWB, imageWB, sizeof imageWB);
        e.imageExposure = imageExposure;
        e.fitWeight = fitWeight;
        e.panoExposure = panoExposure;
        e.vignettingOn = vignettingOn;
        // The tables are rebuilt last, once the values above are all back.
        e.updateLUTs();
    }
};

// Saved per-overlap data, one block per overlap.
using SavedBlocks = std::vector<std::vector<int32_t>>;

// The pointers lead into the blocks, so the blocks must neither change nor go away while the list
// is in use; readPanorama holds them until Stitch has returned.
std::vector<char*> entries(SavedBlocks& blocks)
{
    std::vector<char*> list;
    for (std::vector<int32_t>& block : blocks)
        list.push_back(reinterpret_cast<char*>(block.data()));
    return list;
}

class SingleRowLoad {
public:
    // The document is cast unchecked, because loadSingleRow has tested its type before. c refers
    // to the panoConfig inside o, so a write through either name reaches the same config.
    SingleRowLoad(ProjectReader& in, const pano_header& header, PanoramaProject& project)
        : in(in), h(header), v(header.version), project(project), o(project.options), c(project.options.panoConfig),
          doc(*static_cast<PanoramaSingleRow*>(project.document))
    {
    }

    int run(int& level, wchar_t* missing, size_t missingCapacity, const wchar_t* folder);

private:
    void fixedSettings();
    void readFixedSections();
    // False when a value of the block is damaged.
    bool readParameterBlock();
    int readImported();
    int readPanorama();
    int closeCircle();
    bool readOffsets();
    bool readOverlapResults(SavedBlocks& tiles, SavedBlocks& zones);
    void readOldRecord(InputImage* image);
    _matchinfo readMatchInfo();
    void convertOldRecord(_matchinfo record, InputImage* image);
    void readExposures(bool oldModel);
    void keepValues();
    void restoreValues(bool createMissing);
    int readRendered();
    int images() const { return static_cast<int>(doc.images.size()); }

    ProjectReader& in;
    const pano_header& h;
    const int v;
    PanoramaProject& project;
    PanoramaOptions& o;
    _panoconfig& c;
    PanoramaSingleRow& doc;
    uint32_t settings = 0;
    // The value in force after the settings block; readParameterBlock puts it back over whatever
    // the parameter block brought.
    uint8_t interpolation = 0;
    // Old records of files up to version 41, in image order. An entry is added even for an image
    // without an exposure object, so the places stay in step.
    std::vector<_matchinfo> records;
    unsigned char keptParams[sizeof(_panoconfig)] = {};
    std::vector<KeptExposure> kept;
};

// Applies what the header alone says; nothing is taken from the stream here.
void SingleRowLoad::fixedSettings()
{
    o.sourceVersion = v;
    c.interpolation = (h.flagsA & 0x02) ? 1 : 0;
    project.status.singleRowState = h.notSingleRowState == 0;
    doc.workIn16Bit = (h.flagsA & 0x40) != 0;
    if (h.flagsA & 0x80) {
        if (project.status.stitchState < 3)
            doc.panoramaType = 1;
        o.presetsConfirmed = true;
        o.focalCheckAnswered = true;
    }
    c.adaptive = (h.flagsB & 0x02) != 0;
    c.equalFocalLength = v < 11 || (h.flagsB & 0x04);
    // The 0x10 flag wins if both are set, and with neither the present value stays.
    if (h.flagsA & 0x10)
        c.fillGaps = 2;
    else if (h.flagsA & 0x08)
        c.fillGaps = 1;
    if (v >= 13)
        c.megapixelLimit = h.megapixelLimit;
}

// Each version test decides whether bytes are consumed, so a wrong bound would shift everything
// read after it.
void SingleRowLoad::readFixedSections()
{
    settings = ProjectFile::readSettings(in, h, project);
    interpolation = c.interpolation;
    if (v >= 11) {
        const double scale = in.readDouble();
        c.renderScale = std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
    }
    if (v >= 7) {
        o.optimizeSwitch = in.readInt32();
        o.optimizeValues[0] = in.readDouble();
        o.optimizeValues[1] = in.readDouble();
    } else {
        o.optimizeSwitch = 0;
    }
    if (v >= 11) {
        o.exposureMode = in.readInt32();
        const int32_t code = in.readInt32();
        // Code 2 becomes 128 and the codes above it move down by one: 3 gives 2 and 4 gives 3,
        // while 0 and 1 stay.
        o.panoConfig.lensKind = code == 2 ? 128 : code >= 3 ? code - 1 : code;
        o.panoConfig.distortionValue = in.readInt32();
        o.lensKind = in.readInt32();
    } else {
        o.exposureMode = 1;
        o.lensKind = 1;
    }
    if (v >= 8) {
        in.skip(4);
        o.lensByte = 0;
        for (double& value : o.singleRowAlign1)
            value = in.readDouble();
    }
    if (v >= 9) {
        in.skip(4);
        // The nine doubles are stored in another order than the array's: the first goes to index
        // 8, the second to 2, the third to 3. The list names each place once, so no slot is left
        // out.
        for (int place : kSecondGroupOrder)
            o.singleRowAlign2[place - 1] = in.readDouble();
    }
    if (v >= 17)
        ProjectFile::readOptionPair(in, project);
    if (v >= 3)
        ProjectFile::skipThumbnail(in);
}

// The block is copied out and parsed from a stream of its own, so the main reader moves on by the
// whole block whatever the parsing takes. The raw bytes are also needed below for two fields of
// older files.
bool SingleRowLoad::readParameterBlock()
{
    unsigned char raw[kParamBlockBytes];
    if (!in.readBytes(raw, sizeof raw))
        return true; // the reader's failure ends the load
    std::istringstream block(std::string(reinterpret_cast<const char*>(raw), sizeof raw));
    ProjectReader fields(block, sizeof raw);
    readParamBlock(fields, c);
    if (!ProjectNumbers::parametersSound(c))
        return false;
    // The crop is kept as left, right, top, bottom. run later takes right minus left as the field
    // of view of older imported files.
    doc.cropRect[0] = 0.0;
    doc.cropRect[1] = c.cropWidth;
    doc.cropRect[2] = 0.0;
    // The stored height too: dropping it would make the next save store 0.
    doc.cropRect[3] = c.cropHeight;
    c.parametersValid = true;
    if (v <= 1) {
        c.reserved42 = 0;
        // Keeps the low 16 bits and puts 1000 into the high ones: 5 becomes 65536005.
        c.value60 = static_cast<int32_t>((static_cast<uint32_t>(c.value60) & 0xFFFFu) | (1000u << 16));
    }
    if (v <= 10) {
        o.panoConfig.lensKind = raw[122] ? 1 : 128;
        // A little-endian signed 16-bit value: the bytes FE FF give -2.
        o.panoConfig.distortionValue = static_cast<int16_t>(raw[124] | (raw[125] << 8));
    }
    if (v <= 16) {
        c.manualFocalLength = c.focalLength;
        c.reserved152 = c.focalMode;
    }
    c.interpolation = interpolation;
    if (c.focalMode == 2)
        c.manualFocalLength = c.focalLength;
    return true;
}

// One 288-byte record, little-endian, field by field.
_matchinfo SingleRowLoad::readMatchInfo()
{
    _matchinfo r;
    r.brightness = in.readInt32();
    r.strength = in.readInt32();
    r.inputBlack = in.readInt32();
    r.inputWhite = in.readInt32();
    r.outputBlack = in.readInt32();
    r.outputWhite = in.readInt32();
    r.gamma = in.readDouble();
    // The six int32 and the double take 32 bytes, so rest has to be 256 bytes for the record to
    // come to 288.
    in.readBytes(r.rest, sizeof r.rest);
    return r;
}

void SingleRowLoad::readOldRecord(InputImage* image)
{
    convertOldRecord(readMatchInfo(), image);
}

// The brightness into 1/8000 steps and the share folded in; kept for the engine's conversion.
void SingleRowLoad::convertOldRecord(_matchinfo r, InputImage* image)
{
    // Files up to version 38 store the brightness a hundred times coarser, so 80 there and 8000 in
    // later ones both give g = 0.5. With strength 100 the record comes out as brightness 8000 and
    // the image exposure as 0.5.
    double a = r.brightness;
    if (v <= 38)
        a *= 100.0;
    const double share = r.strength / 100.0;
    const double d = r.gamma;
    double g = 1.0 / std::pow(2.0, (a / 100.0) / 80.0);
    // A strength other than 100 mixes d with 1: at strength 50, d = 2 and g = 0.5 the result is
    // 0.5 * 1.5 / 2 = 0.375, stored as 11320 steps with the strength set to 100. The test on d
    // also prevents a division by zero.
    if (share != 1.0 && d > 0.0)
        g = g * (share * d + (1.0 - share)) / d;
    r.strength = 100;
    const double steps = std::log2(1.0 / g) * 80.0 * 100.0;
    // A result that is not finite or might not fit an int32 becomes 0, which means an image
    // exposure of 1.
    r.brightness = std::isfinite(steps) && std::fabs(steps) < 2e9 ? static_cast<int32_t>(steps) : 0;
    if (image && image->projection.exposure) {
        ExposureCorrection& e = *image->projection.exposure;
        e.gain = d;
        e.imageExposure = 1.0 / std::pow(2.0, (r.brightness / 100.0) / 80.0);
    }
    records.push_back(r);
}

// The file holds the alignments of all images first, then the shared options, then the exposures,
// hence two loops. Up to version 41 an old record stands before each exposure block and has to be
// consumed first.
void SingleRowLoad::readExposures(bool oldModel)
{
    for (int i = 0; i < images() && in.ok(); ++i)
        ProjectFile::readAlignment(in, v, doc.images[i], oldModel, o.lensKind);
    ProjectFile::readAlignmentOptions(in, v, project);
    for (int i = 0; i < images() && in.ok(); ++i) {
        _matchinfo record;
        if (v <= 41)
            record = readMatchInfo();
        ProjectFile::readExposure(in, v, doc.images[i]);
        // The record's values override what the block that follows it gave.
        if (v <= 41)
            convertOldRecord(record, doc.images[i]);
    }
}

// Per image the overlap with its left neighbour as the global alignment found it (before the
// overlap limit cut it) and its row offset; a resumed stitch keeps them. The warp never widens
// an image nor changes its height, so values beyond the image's own size come from a broken
// file and are held to it.
bool SingleRowLoad::readOffsets()
{
    if (!in.fits(images(), 8))
        return false;
    for (InputImage* image : doc.images) {
        if (!image || !image->workImage)
            return false;
        PanoImage& work = *image->workImage;
        const int32_t overlap = in.readInt32();
        const int32_t offset = in.readInt32();
        // For a work image 800 wide and 600 high, a stored overlap of 1000 becomes 800 and an
        // offset of -900 becomes -600. The max with 0 keeps the lower bound of clamp from
        // exceeding the upper one.
        work.overlapWidth = std::clamp(overlap, 0, std::max(work.width, 0));
        work.verticalOffset = std::clamp(offset, -std::max(work.height, 0), std::max(work.height, 0));
    }
    return in.ok();
}

// Per overlap its tiles (count, then six int32 per tile) and, when stored, its blend zone (two
// int32), each as one block in the form the detail alignment reads.
bool SingleRowLoad::readOverlapResults(SavedBlocks& tiles, SavedBlocks& zones)
{
    // The closing copy of a full circle is already in the list and counts: 6 entries mean 5
    // overlaps.
    const int overlaps = images() > 0 ? images() - 1 : 0;
    for (int k = 0; k < overlaps && in.ok(); ++k) {
        const int32_t n = in.readInt32();
        // The count comes from the file, so the bytes it claims are checked against the stream
        // before memory is taken for them. Two tiles then make a block of 13 values, the count
        // included.
        if (!in.fits(n, 24))
            return false;
        std::vector<int32_t> block(1 + 6 * size_t(n));
        block[0] = n;
        for (size_t j = 1; j < block.size(); ++j)
            block[j] = in.readInt32();
        tiles.push_back(std::move(block));
    }
    // Version 0 stores no zones; the list stays empty and readPanorama passes a null pointer to
    // Stitch instead.
    if (v != 0)
        for (int k = 0; k < overlaps && in.ok(); ++k) {
            const int32_t start = in.readInt32();
            zones.push_back({start, in.readInt32()});
        }
    return in.ok();
}

// Has to run after the last exposure read and before Stitch. Null images get an entry too, so the
// places in kept match those in doc.images.
void SingleRowLoad::keepValues()
{
    std::memcpy(keptParams, &c, sizeof c);
    kept.clear();
    for (InputImage* image : doc.images)
        kept.push_back(KeptExposure::of(image ? image->projection.exposure : nullptr));
}

void SingleRowLoad::restoreValues(bool createMissing)
{
    // The snapshot covers the whole config, but just the kept range goes back; the fields outside
    // it keep what the run gave them.
    std::memcpy(reinterpret_cast<unsigned char*>(&c) + kKeptParamFrom, keptParams + kKeptParamFrom,
                kKeptParamTo - kKeptParamFrom);
    for (size_t i = 0; i < kept.size() && i < doc.images.size(); ++i) {
        InputImage* image = doc.images[i];
        if (!image)
            continue;
        // readImported asks for an exposure object to be made where there is none; readPanorama
        // leaves such an image as it is.
        if (!image->projection.exposure) {
            if (!createMissing)
                continue;
            image->projection.exposure = new ExposureCorrection;
        }
        kept[i].restore(*image->projection.exposure);
    }
    // Records exist up to version 41, but only those up to 38 go through this conversion. It comes
    // after the restore, so that it works on the stored exposures and not on those the run
    // matched.
    if (v <= 38 && !records.empty())
        singlerow::OldSRExposureCorrection::convertOldGammaToEmoRExposure(c, doc.images, records.data(),
                                                                          static_cast<int>(records.size()));
    doc.UpdateImgLUTs();
}

int SingleRowLoad::readImported()
{
    // Stitch is called without the full circle and can write that into the config. The stored
    // value is therefore held here, put back before the relevelling and set again after the
    // restore.
    const bool full360 = c.full360;
    c.exposureAutoMatch = false;
    c.exposureAutoCorrect = false;
    if (!readOffsets())
        return ProjectFile::loadBroken;
    if (v >= 22) {
        readExposures(v < 17);
    } else {
        for (InputImage* image : doc.images)
            readOldRecord(image);
    }
    if (!in.ok())
        return ProjectFile::loadBroken;
    keepValues();
    // With fresh set, a run from state 4 or below clears singleRowState, so SingleRowAlign does
    // the alignment.
    const bool done = doc.Stitch(false, false, nullptr, nullptr, true);
    if (doc.importedPano()) {
        c.full360 = full360;
        doc.relevelImported();
    }
    // The values are put back after a canceled run too.
    restoreValues(true);
    c.full360 = full360;
    return done ? ProjectFile::loadOk : ProjectFile::loadCanceled;
}

// Adds the copy of image 0 that closes the circle. This has to happen before the offsets are read,
// because the file has values for the closing image too, and a resumed Stitch adds none itself.
int SingleRowLoad::closeCircle()
{
    InputImage* first = doc.images[0];
    PanoImage* source = first ? first->fullImage : nullptr;
    if (!source)
        return ProjectFile::loadBroken;
    // Image 0's pixels taken over, or read again from its backup: its file is not decoded anew.
    auto copy = std::make_unique<InputImage>();
    bool pixels = false;
    try {
        copy->fullImage = new PanoImage(source);
        copy->fullImage->fileInfo = source->fileInfo;
        // The file info was copied whole, so the copy has to drop image 0's warped backup, or both
        // would refer to the same one.
        copy->fullImage->fileInfo.warpedBackup = BackupFile::empty;
        pixels = source->hasPixels() || copy->fullImage->reload(copy->fullImage->fileInfo.backup, doc.colorManagement);
    } catch (const std::bad_alloc&) {
        pixels = false;
    }
    if (!pixels) {
        if (copy->fullImage)
            copy->fullImage->fileInfo.backup = BackupFile::empty; // the backup file stays image 0's
        return ProjectFile::loadImagesFailed;
    }
    doc.prepareForInsert(copy.get(), false, false); // gives the copy a backup of its own
    if (!copy->workImage)
        return ProjectFile::loadImagesFailed;
    // Up to here the unique_ptr frees the copy on an early return; from now on the document's list
    // holds it.
    InputImage* closing = copy.release();
    doc.images.push_back(closing);
    InputImage::take(closing);
    doc.SizeUpdate();
    // The copy was built from the full image, so image 0's edits are played onto its work image
    // and thumbnail.
    closing->history->copy(*first->history);
    closing->history->apply(closing->workImage, closing->thumbImage, 1.0);
    closing->mask.copy(first->mask);
    return ProjectFile::loadOk;
}

int SingleRowLoad::readPanorama()
{
    // Saves the file's mode before it is overwritten with 2 below; the other order would lose it.
    if (v < 17)
        c.reserved152 = c.focalMode;
    c.focalMode = 2;
    if (c.full360 && images() >= 2) {
        const int closed = closeCircle();
        if (closed != ProjectFile::loadOk)
            return closed;
    }
    if (!readOffsets())
        return ProjectFile::loadBroken;
    // From version 22 on the exposures stand before the overlap results, while up to 21 the old
    // records follow them. Both tests must keep their place in the stream.
    if (v >= 22)
        readExposures(v < 17 || (settings & 0x04));
    SavedBlocks tiles, zones;
    if (!readOverlapResults(tiles, zones))
        return ProjectFile::loadBroken;
    if (v <= 21)
        for (InputImage* image : doc.images)
            readOldRecord(image);
    if (!in.ok())
        return ProjectFile::loadBroken;
    keepValues();
    std::vector<char*> tileData = entries(tiles), zoneData = entries(zones);
    // This run is resumed and not fresh, so the stored singleRowState goes on choosing the
    // aligner.
    const bool done = doc.Stitch(c.full360, true, &tileData, zoneData.empty() ? nullptr : &zoneData, false);
    restoreValues(false);
    return done ? ProjectFile::loadOk : ProjectFile::loadCanceled;
}

namespace {

// A stored crop far outside the stitched row is a damaged field, not a crop: every corner lies
// within the box around the images' corners, widened by that box's size on each side.
bool cropFitsRow(const std::vector<InputImage*>& images, const _tRotatedRect& r)
{
    double left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    for (const InputImage* image : images) {
        const PanoImage* work = image ? image->workImage : nullptr;
        if (!work)
            continue;
        for (const auto& c : work->corners) {
            const double x = c.x + work->positionX, y = c.y + work->positionY;
            left = any ? std::min(left, x) : x;
            right = any ? std::max(right, x) : x;
            top = any ? std::min(top, y) : y;
            bottom = any ? std::max(bottom, y) : y;
            any = true;
        }
    }
    // Without a work image there is nothing to measure against, and the crop is accepted.
    if (!any)
        return true;
    // A row from 0 to 4000 across and 0 to 1000 down accepts x from -4000 to 8000 and y from -1000
    // to 2000. A side counts as at least 1, so a flat box still leaves a margin.
    const double w = std::max(1.0, right - left), h = std::max(1.0, bottom - top);
    for (const auto& [x, y] : {std::pair<double, double>{r.x0, r.y0}, {r.x1, r.y1}, {r.x2, r.y2}, {r.x3, r.y3}})
        if (x < left - w || x > right + w || y < top - h || y > bottom + h)
            return false;
    return true;
}

} // namespace

int SingleRowLoad::readRendered()
{
    // Zero skips the crop and the render; the history and hotspots follow in either case.
    const bool present = in.readInt32() != 0;
    if (present) {
        int32_t corners[8];
        for (int32_t& k : corners)
            k = in.readInt32();
        _tRotatedRect& r = doc.crop;
        double* at[8] = {&r.x0, &r.y0, &r.x1, &r.y1, &r.x2, &r.y2, &r.x3, &r.y3};
        // Corners are stored in units of 1/256: 2560 becomes 10.0 and 384 becomes 1.5.
        for (int k = 0; k < 8; ++k)
            *at[k] = corners[k] / 256.0;
        if (v >= 5)
            doc.panShift = in.readInt32();
        if (v >= 6) {
            // Read even when it is not used, to keep the stream in step. It counts if the settings
            // block had no colour and fillGaps is 1; with another fillGaps the background becomes
            // white.
            const int32_t colour = in.readInt32();
            if (!(settings & ProjectFile::kSettingsHadFillColour)) // the settings block's colour is the options'
                c.backgroundColor = c.fillGaps == 1 ? colour : 0xFFFFFF;
        }
        if (!in.ok() || !ProjectNumbers::cropSound(r))
            return ProjectFile::loadBroken;
        if (doc.importedPano())
            doc.CalcFOV(tPanoEditMode(5));
        // The size comes from stored values: a damaged file must not make the render on
        // opening allocate without bound.
        if (!cropFitsRow(doc.images, r))
            return ProjectFile::loadBroken;
        _tmapping mapping;
        int width = 0, height = 0;
        doc.projectedRenderSize(width, height, &mapping);
        if (width > 0 && height > 0 && !imageSizeProblem(width, height, 8).empty())
            return ProjectFile::loadBroken;
        doc.render();
    }
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (!ProjectFile::readHistory(in, doc.history))
        return ProjectFile::loadBroken;
    // These edits belong to the rendered panorama, so the render above has to come first.
    if (doc.panoImage)
        doc.history.apply(doc.panoImage, nullptr, 1.0);
    doc.SizeUpdate();
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (!ProjectFile::loadHotspots(in, const_cast<pano_header*>(&h), &doc))
        return ProjectFile::loadBroken;
    return ProjectFile::loadOk;
}

int SingleRowLoad::run(int& level, wchar_t* missing, size_t missingCapacity, const wchar_t* folder)
{
    const int n = h.imageCount;
    fixedSettings();
    if (h.flagsB & 0x01)
        return ProjectFile::loadRefused;
    readFixedSections();
    if (n < 0 || !ProjectFile::readImageEntries(in, v, n))
        return ProjectFile::loadBroken;
    if (!ProjectFile::findImages(folder, missing, missingCapacity))
        return ProjectFile::loadMissingImage;
    // Set once the images are found, so earlier failures leave the caller's value alone.
    level = h.level;
    const bool imported = (h.flagsA & 0x04) != 0;
    if (imported) {
        // Starting values; from level 1 on, the field of view and horizon are replaced after the
        // parameter block.
        doc.imported = true;
        doc.importedFov = 180.0;
        doc.importedHorizon = 0.5;
        c.full360 = false;
    }
    if (v >= 31 && !imported && !ProjectFile::storedSizesMatchHeaders())
        return ProjectFile::loadSizeChanged;
    // The byte is taken as signed, so 255 means -1, the value also passed for files before version
    // 13.
    const int limit = v >= 13 ? static_cast<int8_t>(h.megapixelLimit) : -1;
    const bool loaded = doc.loadImages(s_names, false, v >= 10 ? &s_raws : nullptr, limit, false);
    s_names.clear();
    if (!loaded)
        return ProjectFile::loadImagesFailed;
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (!in.ok())
        return ProjectFile::loadBroken;
    // The stored count indexes doc.images below, so the load ends here if fewer images were
    // loaded.
    if (n > images())
        return ProjectFile::loadBroken;
    for (int i = 0; i < n; ++i) {
        InputImage* image = doc.images[i];
        if (!ProjectFile::readHistory(in, *image->history))
            return ProjectFile::loadBroken;
        image->history->apply(image->workImage, image->thumbImage, 1.0);
    }
    doc.SizeUpdate();
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    // Compares the stored sizes with the loaded pixels. Panoramas use the full image and need both
    // lists equally long; imported ones use the work image, as far as the shorter list goes.
    if (v >= 31 && !s_dimensions.empty() && (imported || s_dimensions.size() == doc.images.size())) {
        for (size_t i = 0; i < s_dimensions.size() && i < doc.images.size(); ++i) {
            const InputImage* image = doc.images[i];
            const PanoImage* sized = image ? (imported ? image->workImage : image->fullImage) : nullptr;
            if (!sized || sized->width != s_dimensions[i].first || sized->height != s_dimensions[i].second)
                return ProjectFile::loadSizeChanged;
        }
    }
    if (v >= 18)
        ProjectFile::readMasks(in, &doc, n);
    if (v >= 21)
        ProjectFile::readCircles(in, &doc, n);
    if (v >= 34)
        ProjectFile::readInteractiveData(in, project);
    if (!in.ok())
        return ProjectFile::loadBroken;
    if (h.level >= 1) {
        if (!readParameterBlock())
            return ProjectFile::loadBroken;
        if (doc.importedPano()) {
            double fov = doc.cropRect[1] - doc.cropRect[0], horizon = c.horizonPos;
            if (v >= 25) {
                fov = in.readDouble();
                horizon = in.readDouble();
                if (!ProjectNumbers::importedSectionSound(fov, horizon))
                    return ProjectFile::loadBroken;
            }
            doc.importedFov = fov;
            doc.importedHorizon = horizon;
            // The small margin lets a value just short of 360 count as a full circle.
            c.full360 = fov >= 359.9999;
            if (v >= 41) {
                const double imageFov = in.readDouble();
                double yaw = in.readDouble();
                const double pitch = in.readDouble(), roll = in.readDouble();
                if (!ProjectNumbers::importedOrientationSound(imageFov, yaw, pitch, roll))
                    return ProjectFile::loadBroken;
                // Moves an older yaw to the newer zero point: with a field of view of 180, a
                // stored 0 becomes 90. That equals fov / 2, which together with zero pitch and
                // roll means no rotation below.
                if (v < 43)
                    yaw = yaw + 180.0 - fov / 2.0;
                if (!doc.images.empty() && doc.images[0] && (yaw != fov / 2.0 || pitch != 0.0 || roll != 0.0)) {
                    tImageProjection& p = doc.images[0]->projection;
                    p.hFov = imageFov;
                    p.yaw = yaw;
                    p.pitch = pitch;
                    p.roll = roll;
                    const tmatrix4x4 m =
                        VirtualCamera::getWorldTransform(nullptr, yaw / kDegrees, pitch / kDegrees, roll / kDegrees);
                    std::memcpy(doc.importedRotation, m.m, sizeof doc.importedRotation);
                }
            }
        }
        if (!in.ok())
            return ProjectFile::loadBroken;
    }
    // Levels build on each other: the level 1 parameters have been read by now, level 2 adds the
    // alignment and stitch, level 3 the rendered panorama.
    if (h.level >= 2) {
        const int result = doc.importedPano() ? readImported() : readPanorama();
        if (result != ProjectFile::loadOk)
            return result;
    }
    if (ProjectFile::canceled())
        return ProjectFile::loadCanceled;
    if (h.level >= 2) {
        ProjectFile::readColourFactors(in, v, project);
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

} // namespace

int ProjectFile::loadSingleRow(ProjectReader& in, const pano_header& header, PanoramaProject* project, int& level,
                               wchar_t* missing, size_t missingCapacity, const wchar_t* folder)
{
    if (missing && missingCapacity > 0)
        missing[0] = L'\0';
    // The unchecked cast in SingleRowLoad relies on this test; another kind of document is refused
    // before anything is read.
    auto* doc = project ? dynamic_cast<PanoramaSingleRow*>(project->document) : nullptr;
    if (!doc)
        return loadRefused;
    const int result = SingleRowLoad(in, header, *project).run(level, missing, missingCapacity, folder);
    // These results can leave a half-filled document behind, so a new one with the same name and
    // type takes its place. After a refusal, a missing image or a cancel the present document
    // stays.
    if (result == loadImagesFailed || result == loadBroken || result == loadSizeChanged) {
        replaceDocument(*project, new PanoramaSingleRow(doc->name, project->status.documentNumber, project->status,
                                                        project->options, project->metadata, doc->panoramaType));
    }
    return result;
}

} // namespace cbl
