// The sections both bodies of a project file share, each written field by field.
#include "engine/document/editing/img_history.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/metadata/location_information.h"

#include <algorithm>
#include <cstring>

namespace cbl {

namespace {

// The copy goes through memcpy because the fields of a history record sit at byte offsets that
// need not suit their type. The caller must know that four bytes exist at the offset; nothing here
// checks it.
int32_t recordInt(const unsigned char* record, size_t at)
{
    int32_t v;
    std::memcpy(&v, record + at, sizeof v);
    return v;
}

// Needed for the free rotation, whose double starts at offset 4 and so may not lie on an
// eight-byte boundary.
double recordDouble(const unsigned char* record, size_t at)
{
    double v;
    std::memcpy(&v, record + at, sizeof v);
    return v;
}

// The result goes into the flags word of writeSettings(), which uses 0x02 to 0x40 for its own
// switches, so a pixel type may only take 0x01 and 0x80. Half float sets both.
uint32_t pixelTypeBits(tPixelType type)
{
    switch (type) {
    case tPixelType::pixRGBA16: return 0x01;
    case tPixelType::pixRGBAFloat: return 0x80;
    case tPixelType::pixRGBAHalf: return 0x81;
    default: return 0; // 8-bit and every other type
    }
}

// The stored focal-mode code: 128 is 2, 2 and above move up by one.
int32_t focalModeCode(int32_t mode)
{
    // Moving the higher modes up keeps code 2 free for mode 128: 1 stays 1, 2 becomes 3, 3 becomes
    // 4. A reader has to undo both steps.
    if (mode == 128)
        return 2;
    return mode >= 2 ? mode + 1 : mode;
}

// A blob starts with an int32 size that counts its own four bytes. With a size of 20, the number
// 20 goes out and then the 16 bytes behind it. A missing blob is stored as a lone zero.
void writeBlob(ProjectWriter& out, const uint8_t* blob)
{
    int32_t size = 0;
    if (blob)
        std::memcpy(&size, blob, sizeof size);
    // This also catches negative sizes, which would turn into a huge length once cast to size_t
    // for the subtraction below.
    if (size < 4) {
        out.writeInt32(0);
        return;
    }
    out.writeInt32(size);
    out.writeBytes(blob + 4, static_cast<size_t>(size) - 4);
}

} // namespace

// The order and widths must match read(). Zeros go out where read() fills reserved, so whatever an
// opened file held there is not carried into the saved one.
void pano_header::write(ProjectWriter& out) const
{
    out.writeBytes(magic, sizeof magic);
    out.writeByte(version);
    out.writeByte(level);
    out.writeByte(megapixelLimit);
    out.writeByte(notSingleRowState);
    out.writeByte(flagsA);
    out.writeByte(flagsB);
    out.writeZeros(2);
    out.writeInt32(imageCount);
}

// No field is checked on its own, because a failed reader yields zeros and stays failed; the one
// test at the end covers them all. True means only that the bytes were there: magic, version and
// imageCount are not judged here.
bool pano_header::read(ProjectReader& in)
{
    in.readBytes(magic, sizeof magic);
    version = in.readByte();
    level = in.readByte();
    megapixelLimit = in.readByte();
    notSingleRowState = in.readByte();
    flagsA = in.readByte();
    flagsB = in.readByte();
    in.readBytes(reserved, sizeof reserved);
    imageCount = in.readInt32();
    return in.ok();
}

// Fills a block of exactly kSettingsBytes: known fields at fixed places, zeros between and behind
// them. A new field must take its bytes out of a zero run, or everything after the block shifts.
void ProjectFile::writeSettings(ProjectWriter& out, PanoramaProject& project)
{
    const PanoramaOptions& o = project.options;
    const PanoramaBase* doc = project.document;
    uint32_t flags = pixelTypeBits(o.pixelType);
    if (o.cylindricalOutput == 1)
        flags |= 0x02;
    // Only the first image decides this bit, and each pointer on the way to its distortion may be
    // null, which leaves the bit clear.
    if (doc && !doc->images.empty() && doc->images[0] && doc->images[0]->projection.distortion &&
        doc->images[0]->projection.distortion->oldModel)
        flags |= 0x04;
    if (project.status.rendered)
        flags |= 0x08;
    if (project.status.parametersChanged)
        flags |= 0x10;
    if (o.lensFixed)
        flags |= 0x20;
    if (o.vignettingFixed)
        flags |= 0x40;
    out.writeUInt32(flags);
    out.writeInt32(project.status.categoryFlags);
    out.writeByte(o.panoConfig.interpolation);
    // Nine bytes are out by now: four of flags, four of category flags and one of interpolation.
    // kFillColourAt must not be below 9, since the difference is a byte count.
    out.writeZeros(kFillColourAt - 9);
    // The mask drops the top byte of the colour before the marker is added, so only 24 bits of
    // colour reach the file.
    out.writeUInt32((static_cast<uint32_t>(o.panoConfig.backgroundColor) & 0xFFFFFFu) | kFillColourStored);
    out.writeZeros(kSettingsBytes - kFillColourAt - 4);
}

void ProjectFile::writeGeotag(ProjectWriter& out, PanoramaProject& project)
{
    unsigned char block[LocationInformation::kBlockSize];
    project.metadata.location.getBlockBytes(block);
    out.writeBytes(block, sizeof block);
}

// A fixed 36 bytes. Two different members are called lensKind: the one in panoConfig is recoded by
// focalModeCode(), the one in the options goes out unchanged.
void ProjectFile::writeLensSettings(ProjectWriter& out, PanoramaProject& project)
{
    const PanoramaOptions& o = project.options;
    out.writeInt32(o.optimizeSwitch);
    out.writeDouble(o.optimizeValues[0]);
    out.writeDouble(o.optimizeValues[1]);
    out.writeInt32(o.exposureMode);
    out.writeInt32(focalModeCode(o.panoConfig.lensKind));
    out.writeInt32(o.panoConfig.distortionValue);
    out.writeInt32(o.lensKind);
}

void ProjectFile::writeOptionPair(ProjectWriter& out, PanoramaProject& project)
{
    out.writeDouble(project.options.panoConfig.manualFocalLength);
    out.writeInt32(project.options.panoConfig.reserved152);
}

// Writes names and sizes for all images first, then the load options for all. On false, the
// entries before the failing image are already in the stream, so the caller cannot keep that
// output. count must not exceed the number of images.
bool ProjectFile::writeImageEntries(ProjectWriter& out, PanoramaBase* document, int count,
                                    const std::wstring& projectPath, bool sizeFromWorking)
{
    for (int i = 0; i < count; ++i) {
        const InputImage* image = document->images[i];
        const PanoImage* work = image ? image->workImage : nullptr;
        // The flag picks only whose width and height are stored; the name and the load options
        // come from the working image either way.
        const PanoImage* sized = image ? (sizeFromWorking ? image->workImage : image->fullImage) : nullptr;
        if (!work || !sized)
            return false;
        const std::string name = getImgFileName(projectPath, work->fileInfo.fileName);
        out.writeBytes(name.data(), name.size());
        out.writeByte(0);
        out.writeInt32(sized->width);
        out.writeInt32(sized->height);
        out.writeByte(0);
    }
    // Needs no null checks, because the first loop returned unless every image had a working
    // image. Each record is eight four-byte fields, 32 bytes.
    for (int i = 0; i < count; ++i) {
        const ImageLoadOptions& l = document->images[i]->workImage->fileInfo.options;
        const _RawLoadOptions& r = l.rawOptions;
        out.writeInt32(r.sixteenBit);
        out.writeInt32(r.cameraWB);
        out.writeInt32(r.autoWB);
        out.writeFloat(r.brightness);
        out.writeInt32(r.colorProfile);
        out.writeInt32(r.rawOption);
        out.writeInt32(l.reserved1);
        out.writeInt32(l.reserved2);
    }
    return true;
}

// Stores 24 bytes per image and dereferences each one unchecked, so it relies on count non-null
// images, as a successful writeImageEntries() with the same count has established.
void ProjectFile::writeCircles(ProjectWriter& out, PanoramaBase* document, int count)
{
    for (int i = 0; i < count; ++i) {
        const tImageProjection& p = document->images[i]->projection;
        out.writeDouble(p.centreX);
        out.writeDouble(p.centreY);
        out.writeDouble(p.radius);
    }
}

void ProjectFile::writeViewerData(ProjectWriter& out, PanoramaProject& project)
{
    writeBlob(out, project.options.viewerConfig);
    writeBlob(out, project.options.viewerView);
}

// Eight doubles and an int32, 68 bytes, with the portrait shift ahead of the landscape shift.
void ProjectFile::writeLens(ProjectWriter& out, const VXRegistration::ImageDistortion& lens)
{
    for (double v : {lens.a, lens.b, lens.c, lens.d, lens.shiftPortrait.x, lens.shiftPortrait.y,
                     lens.shiftLandscape.x, lens.shiftLandscape.y})
        out.writeDouble(v);
    out.writeInt32(lens.lensType);
}

// The leading 1 or 0 tells a reader whether the 68 bytes of writeLens() follow, so a record takes
// 152 bytes with a distortion and 84 without.
void ProjectFile::writeAlignment(ProjectWriter& out, const InputImage* image)
{
    const tImageProjection& p = image->projection;
    out.writeInt32(p.distortion ? 1 : 0);
    if (p.distortion)
        writeLens(out, *p.distortion);
    for (double v : {p.viewpointYaw, p.viewpointPitch, p.viewpoint2, p.viewpointX, p.viewpointY, p.viewpointZ,
                     p.viewpoint6, p.viewpoint7})
        out.writeDouble(v);
    out.writeInt32(image->optimizeFlags);
    out.writeInt32(image->exposureFlags);
    out.writeInt32(image->lensGroup);
    out.writeInt32(image->reservedValue);
}

// The parameters go straight to the stream, past the writer's own failure check, hence the test
// first. A failure inside still shows, as ok() looks at the stream state too.
void ProjectFile::writeExposure(ProjectWriter& out, const InputImage* image)
{
    if (out.ok())
        image->projection.writeExposureParams(&out.stream());
}

// The count stands ahead of the records, so the list is walked twice, and both passes must agree
// on which records are stored.
void ProjectFile::writeHistory(ProjectWriter& out, const ImgHistory& history)
{
    int32_t count = 0;
    // Tests a range, while the loop below needs a case for each kind. A kind added between the two
    // ends without its own case would be counted but not written, and a reader would lose its
    // place.
    for (const unsigned char* r : history.records)
        if (r && ImgHistory::kindOf(r) >= histQuarterRotation && ImgHistory::kindOf(r) <= histFlip)
            ++count;
    out.writeInt32(count);
    for (const unsigned char* r : history.records) {
        if (!r)
            continue;
        const int32_t kind = ImgHistory::kindOf(r);
        switch (kind) {
        case histQuarterRotation:
            out.writeInt32(kind);
            out.writeInt32(recordInt(r, 4));
            break;
        case histFreeRotation:
            out.writeInt32(kind);
            // The two zero runs pad the stored record to 24 bytes and put the double at offset 8,
            // although it sits at offset 4 in memory.
            out.writeZeros(4);
            out.writeDouble(recordDouble(r, 4));
            out.writeInt32(recordInt(r, 12));
            out.writeZeros(4);
            break;
        case histCrop:
            out.writeInt32(kind);
            for (int k = 0; k < 8; ++k)
                out.writeInt32(recordInt(r, 4 + 4 * k));
            break;
        case histResize:
            out.writeInt32(kind);
            out.writeInt32(recordInt(r, 4));
            out.writeInt32(recordInt(r, 8));
            break;
        case histEffect: {
            // Clamped so that the stored length and the bytes written agree when the record holds
            // a negative one. The data starts at offset 12 and must really be n bytes long.
            const int32_t n = std::max(0, recordInt(r, 4));
            out.writeInt32(kind);
            out.writeInt32(n);
            out.writeInt32(recordInt(r, 8));
            out.writeBytes(r + 12, static_cast<size_t>(n));
            break;
        }
        case histFlip: out.writeInt32(kind); break;
        default: break; // not counted either
        }
    }
}

void ProjectFile::writeAlignmentOptions(ProjectWriter& out, PanoramaProject& project)
{
    out.writeDouble(project.options.exposureMatchAmount);
    out.writeByte(project.options.horizonSwitch ? 1 : 0);
    out.writeByte(project.options.maskControlPoints ? 1 : 0);
}

// The values go out with no count in front, so a reader must know how many exposureValues holds;
// resizing it changes the file layout.
void ProjectFile::writeColourFactors(ProjectWriter& out, PanoramaProject& project)
{
    const PanoramaOptions& o = project.options;
    out.writeByte(o.whiteBalanceAutoCorrect ? 1 : 0);
    out.writeByte(o.whiteBalanceMatched ? 1 : 0);
    for (double v : o.exposureValues)
        out.writeDouble(v);
}

} // namespace cbl
