// Reading the sections both bodies of a project file share. Every count and length is
// checked against the bytes the file still holds before anything is allocated for it.
#include "common/file_utils.h"
#include "common/string_utils.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/document/projectfile/project_numbers.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/metadata/location_information.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace cbl {

namespace {

// Bytes of the geotag record in files of versions 30 to 36.
constexpr size_t kOldGeotagBytes = 107;
// Six four-byte values (24 bytes) and eight bytes that are skipped; readImageEntries must consume
// exactly this much per record.
constexpr size_t kRawRecordBytes = 32;
constexpr int kMaxInterpolation = 12;
// A mask side beyond this is no mask of a photograph.
constexpr int32_t kMaxMaskSide = 300000;
// A packet of two bytes fills at most 128 mask bytes.
constexpr uint64_t kMaskBytesPerPacketByte = 64;

// Bits 0 and 7 together choose among four formats, so neither can be tested alone: flags 0x83
// masks to 0x81 and gives half floats, while 0x03 masks to 0x01 and gives 16-bit integers.
tPixelType pixelTypeOf(uint32_t flags)
{
    switch (flags & 0x81) {
    case 0x01: return tPixelType::pixRGBA16;
    case 0x80: return tPixelType::pixRGBAFloat;
    case 0x81: return tPixelType::pixRGBAHalf;
    default: return tPixelType::pixRGBA8;
    }
}

// The stored codes run on without a gap, while the program keeps one mode at 128: 0 and 1 stay, 2
// becomes 128, 3 becomes 2 and 4 becomes 3.
int32_t focalModeFromCode(int32_t code)
{
    if (code == 2)
        return 128;
    return code >= 3 ? code - 1 : code;
}

// The block and its size in bytes (0 without one).
uint8_t* readBlob(ProjectReader& in, size_t& bytes)
{
    bytes = 0;
    const int32_t size = in.readInt32();
    if (!in.ok())
        return nullptr;
    // The stored size includes its own four bytes. A negative one marks the reader as failed,
    // while 0 to 3 just means no block, with nothing further consumed.
    if (size < 0) {
        in.fail();
        return nullptr;
    }
    if (size < 4 || !in.fits(static_cast<int64_t>(size) - 4, 1))
        return nullptr;
    auto* blob = new uint8_t[static_cast<size_t>(size)];
    // The size goes back in front of the data, so the block in memory has the same layout as in
    // the file. A size of 20 gives a 20-byte array, 16 bytes of it read here. The array comes from
    // new[] and passes to the caller.
    std::memcpy(blob, &size, sizeof size);
    in.readBytes(blob + 4, static_cast<size_t>(size) - 4);
    bytes = static_cast<size_t>(size);
    return blob;
}

// Cuts a name to fit and terminates it in any case: "abcdef" with a capacity of 4 becomes "abc". A
// null buffer or zero capacity is left alone.
void copyCut(const std::wstring& name, wchar_t* out, size_t capacity)
{
    if (!out || capacity == 0)
        return;
    const size_t n = std::min(name.size(), capacity - 1);
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(n), out);
    out[n] = L'\0';
}

} // namespace

bool ProjectFile::readWholeFile(const std::wstring& path, std::string& bytes)
{
    // A FIFO or a device is never opened: reading it could block or never end.
    if (!FileExists(path))
        return false;
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = file.readAll();
    // readAll returns whatever it got before an error, so a short result looks like a complete one
    // until the error state is checked. The caller's bytes are assigned only after this check.
    if (file.error() != QFileDevice::NoError)
        return false;
    bytes.assign(all.constData(), static_cast<size_t>(all.size()));
    return true;
}

bool ProjectFile::isProject(const std::wstring& path)
{
    if (!FileExists(path))
        return false;
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the header is read, so a true answer says nothing about the body. The size is compared
    // first because memcmp and head[4] need those bytes, and the cast keeps a version byte above
    // 127 from turning negative and passing as a low one.
    const QByteArray head = file.read(pano_header::kBytes);
    return head.size() == pano_header::kBytes && std::memcmp(head.constData(), "VXPF", 4) == 0 &&
           static_cast<uint8_t>(head[4]) < kReadableVersions;
}

// Returns -1 for a file that is no project or cannot be opened. Otherwise the bit in byte 9 wins
// over the one in byte 8, so a header with both set gives 2.
int ProjectFile::projectKind(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!isProject(path) || !file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(pano_header::kBytes);
    if (static_cast<uint8_t>(head[9]) & 0x08)
        return 2;
    return (static_cast<uint8_t>(head[8]) & 0x80) ? 1 : 0;
}

// The host's callback is optional; without one a load is never reported as canceled.
bool ProjectFile::canceled() { return panoInterface.canceled && panoInterface.canceled(); }

// Takes over fresh and deletes the old document first, so fresh must not be the current document,
// and pointers into the old one are dead afterwards. The editor is rebound once the new pointer is
// in place. Status, metadata and options start anew, and only the document number survives.
void ProjectFile::replaceDocument(PanoramaProject& project, PanoramaBase* fresh)
{
    delete project.document;
    project.document = fresh;
    project.rebindEditor();
    const int32_t number = project.status.documentNumber;
    project.status = PanoramaStatus();
    project.status.documentNumber = number;
    project.keepStoredOutput = false;
    project.metadata = PanoramaMetadata();
    PanoramaProject::initOptions(project.options);
}

uint32_t ProjectFile::readSettings(ProjectReader& in, const pano_header& header, PanoramaProject& project)
{
    const int v = header.version;
    PanoramaOptions& o = project.options;
    const bool multiRow = (header.flagsB & 0x08) != 0;
    // Files below these versions hold no settings block, so nothing is read from the stream and
    // the pixel type comes from a header bit. The result 0 then means that no flags were stored.
    if (v < (multiRow ? 24 : 27)) {
        o.pixelType = (header.flagsA & 0x40) ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
        return 0;
    }
    uint32_t flags = in.readUInt32();
    const int32_t category = in.readInt32();
    const uint8_t interpolation = in.readByte();
    // Nine bytes are consumed so far (4 + 4 + 1), hence the 9 in the skip to the fill colour. The
    // second skip takes off the colour's own four bytes, which leaves the stream exactly at the
    // end of the block.
    in.skip(kFillColourAt - 9);
    const uint32_t fill = in.readUInt32();
    in.skip(kSettingsBytes - kFillColourAt - 4);
    // The top byte is a marker that a colour was stored, and the low 24 bits are the colour.
    // Without the marker the background keeps its earlier value. The flag added here lets the
    // caller tell the two cases apart.
    if (in.ok() && (fill & 0xFF000000u) == kFillColourStored) {
        o.panoConfig.backgroundColor = static_cast<int32_t>(fill & 0xFFFFFFu);
        flags |= kSettingsHadFillColour;
    }
    o.pixelType = pixelTypeOf(flags);
    // From here a set bit switches an option on, but a clear bit does not switch it off. The
    // result is right only if options and status were reset beforehand, as replaceDocument does.
    if (flags & 0x02)
        o.cylindricalOutput = 1;
    if (flags & 0x08) {
        project.status.rendered = true;
        project.keepStoredOutput = true;
    }
    if (flags & 0x10)
        project.status.parametersChanged = true;
    if (flags & 0x20)
        o.lensFixed = true;
    if (flags & 0x40)
        o.vignettingFixed = true;
    // The category and interpolation bytes are in every settings block but count only from these
    // versions on. An interpolation above 12 falls back to 1 and does not fail the load.
    if (v >= 32)
        project.status.categoryFlags = category;
    if (v >= 40)
        o.panoConfig.interpolation = interpolation <= kMaxInterpolation ? interpolation : 1;
    if (v >= 30) {
        // The block starts zeroed because versions 30 to 36 fill only its first 107 bytes. The
        // length goes along to setBlockBytes, and a failed read leaves the location untouched.
        unsigned char block[LocationInformation::kBlockSize] = {};
        const size_t n = v <= 36 ? kOldGeotagBytes : sizeof block;
        if (in.readBytes(block, n))
            project.metadata.location.setBlockBytes(block, n);
    }
    return flags;
}

// Consumes 36 bytes in every version. Only the first of the two lens codes passes through
// focalModeFromCode; the second is kept as stored.
void ProjectFile::readLensSettings(ProjectReader& in, PanoramaProject& project)
{
    PanoramaOptions& o = project.options;
    o.optimizeSwitch = in.readInt32();
    o.optimizeValues[0] = in.readDouble();
    o.optimizeValues[1] = in.readDouble();
    o.exposureMode = in.readInt32();
    o.panoConfig.lensKind = focalModeFromCode(in.readInt32());
    o.panoConfig.distortionValue = in.readInt32();
    o.lensKind = in.readInt32();
}

void ProjectFile::readOptionPair(ProjectReader& in, PanoramaProject& project)
{
    project.options.panoConfig.manualFocalLength = in.readDouble();
    project.options.panoConfig.reserved152 = in.readInt32();
}

void ProjectFile::skipThumbnail(ProjectReader& in)
{
    const int32_t length = in.readInt32();
    // The length is still signed when fits judges it, and the cast to unsigned comes after that.
    // Casting first would turn -1 into an enormous skip.
    if (length != 0 && in.fits(length, 1))
        in.skip(static_cast<uint64_t>(length));
}

// Fills the shared lists that findImages and later steps work on, index for index. The sizes exist
// only from version 28 and the raw options only from version 10; for older files those lists stay
// empty, so check their length before indexing.
bool ProjectFile::readImageEntries(ProjectReader& in, int version, int count)
{
    s_names.clear();
    s_dimensions.clear();
    s_raws.clear();
    // Each entry is at least its NUL (and its size and byte from version 28 on).
    if (!in.fits(count, version >= 28 ? 10 : 1))
        return false;
    for (int i = 0; i < count && in.ok(); ++i) {
        // Names of any length end at their NUL, which must be in the file.
        std::string name;
        if (!in.readCString(name))
            return false;
        // The path code splits at forward slashes only, so backslashes are turned first. Doing
        // this on the UTF-8 bytes cannot damage a character, as no multi-byte sequence contains
        // the backslash byte.
        std::replace(name.begin(), name.end(), '\\', '/');
        s_names.push_back(Utf8ToWString(name));
        if (version >= 28) {
            const int32_t w = in.readInt32();
            const int32_t h = in.readInt32();
            in.readByte();
            s_dimensions.emplace_back(w, h);
        }
    }
    if (version >= 10) {
        if (!in.fits(count, kRawRecordBytes))
            return false;
        for (int i = 0; i < count; ++i) {
            _RawLoadOptions r;
            r.sixteenBit = in.readInt32();
            r.cameraWB = in.readInt32();
            r.autoWB = in.readInt32();
            r.brightness = in.readFloat();
            r.colorProfile = in.readInt32();
            r.rawOption = in.readInt32();
            in.skip(8);
            // In files before version 26 the stored profile is read to keep the position, then
            // replaced by 1.
            if (version < 26)
                r.colorProfile = 1;
            s_raws.push_back(r);
        }
    }
    return in.ok();
}

// Turns the names into full paths and checks that each file exists. With a folder given, each name
// keeps just its last part: "/a/b.jpg" and folder "/c" give "/c/b.jpg". One missing file fails the
// whole search and empties s_names, so the entries must be read again before another try.
bool ProjectFile::findImages(const wchar_t* folder, wchar_t* missing, size_t missingCapacity)
{
    expandPath(s_names);
    if (folder && *folder) {
        std::wstring f = folder;
        if (f.back() != L'/')
            f += L'/';
        for (std::wstring& name : s_names) {
            const size_t slash = name.rfind(L'/');
            name = f + (slash == std::wstring::npos ? name : name.substr(slash + 1));
        }
    }
    for (const std::wstring& name : s_names) {
        if (!FileExists(name)) {
            // The name is copied out before the list is cleared, because it refers to an element
            // of that list.
            copyCut(name, missing, missingCapacity);
            s_names.clear();
            return false;
        }
    }
    return true;
}

// Each record is a packed size, then width, height and data if the size is not 0. The data is
// consumed even when the mask is refused or no image matches the index, since the next record
// starts right behind it.
void ProjectFile::readMasks(ProjectReader& in, PanoramaBase* document, int count)
{
    const int images = document ? static_cast<int>(document->images.size()) : 0;
    std::vector<unsigned char> packed;
    for (int i = 0; i < count && in.ok(); ++i) {
        InputImage* image = i < images ? document->images[i] : nullptr;
        const int32_t s = in.readInt32();
        if (!in.ok() || s < 0) {
            in.fail();
            break;
        }
        // A size of 0 means no mask: no width or height follows, and a mask the image already had
        // is removed.
        if (s == 0) {
            if (image) {
                delete image->mask.bitmap;
                image->mask.bitmap = nullptr;
            }
            continue;
        }
        const int32_t w = in.readInt32();
        const int32_t h = in.readInt32();
        if (!in.fits(s, 1))
            break;
        packed.resize(static_cast<size_t>(s));
        in.readBytes(packed.data(), packed.size());
        // Rows are whole bytes, so a width of 10 takes (10 + 7) / 8 = 2. The 64-bit product cannot
        // overflow within the side limit. For 10 packed bytes the bound is 64 * 10 + 128 = 768,
        // which admits a 64 by 96 mask (8 * 96) but not one of 97 rows.
        const uint64_t rowBytes = (static_cast<uint64_t>(w > 0 ? w : 0) + 7) / 8;
        // A mask the data cannot fill is refused before its rows are made.
        if (!image || w < 1 || h < 1 || w > kMaxMaskSide || h > kMaxMaskSide ||
            rowBytes * static_cast<uint64_t>(h) > kMaskBytesPerPacketByte * static_cast<uint64_t>(s) + 128)
            continue;
        auto* bitmap = new BinaryImage(w, h);
        const size_t size = static_cast<size_t>(rowBytes) * static_cast<size_t>(h);
        // The packed data decodes to rows without padding. If the bitmap's stride is the same it
        // can be decoded in place; otherwise it goes through a plain buffer and is copied row by
        // row, or each row would start at the wrong offset.
        if (static_cast<size_t>(bitmap->stride) == rowBytes) {
            decodeMask(packed.data(), packed.size(), bitmap->data, size); // a broken packet ends this mask only
        } else {
            std::vector<unsigned char> plain(size, 0);
            decodeMask(packed.data(), packed.size(), plain.data(), size);
            for (int32_t y = 0; y < h; ++y)
                std::memcpy(bitmap->line(y), plain.data() + rowBytes * static_cast<size_t>(y), rowBytes);
        }
        // The image owns its mask bitmap, so the old one is freed before the pointer is replaced.
        delete image->mask.bitmap;
        image->mask.bitmap = bitmap;
    }
    // Masks are applied in a second pass, and only to work images that already hold pixels; the
    // others just keep the bitmap.
    for (int i = 0; i < images; ++i) {
        InputImage* image = document->images[i];
        if (image && image->mask.bitmap && image->workImage && image->workImage->hasPixels())
            image->mask.apply(image->workImage);
    }
}

void ProjectFile::readCircles(ProjectReader& in, PanoramaBase* document, int count)
{
    if (!in.fits(count, 24))
        return;
    const int images = document ? static_cast<int>(document->images.size()) : 0;
    for (int i = 0; i < count; ++i) {
        const double x = in.readDouble(), y = in.readDouble(), r = in.readDouble();
        // Circles beyond the image list are read and dropped. Values are stored before they are
        // checked, so after a failure the document holds them and the caller must go by the
        // reader's state.
        if (i < images && document->images[i]) {
            tImageProjection& p = document->images[i]->projection;
            p.centreX = x;
            p.centreY = y;
            p.radius = r;
            if (!ProjectNumbers::circleSound(p))
                in.fail();
        }
    }
}

// Both viewer blocks are cleared first. readBlob sets the size anew on each call, so a missing
// block arrives as null with size 0. The arrays are not freed here; they pass to the options.
void ProjectFile::readInteractiveData(ProjectReader& in, PanoramaProject& project)
{
    PanoramaOptions& o = project.options;
    o.setViewerConfig(nullptr, 0);
    o.setViewerView(nullptr, 0);
    size_t bytes = 0;
    uint8_t* config = readBlob(in, bytes);
    o.setViewerConfig(config, bytes);
    uint8_t* view = readBlob(in, bytes);
    o.setViewerView(view, bytes);
}

// The record grows with the version: 32 bytes at first, 64 with the shifts and 68 with the lens
// type. Older files get zero shifts, but lensType is left untouched, so the caller must set a
// default before the call.
void ProjectFile::readLens(ProjectReader& in, int version, double coeffs[4], _tpointd& tall, _tpointd& wide,
                           int32_t& lensType)
{
    for (int k = 0; k < 4; ++k)
        coeffs[k] = in.readDouble();
    tall = _tpointd{};
    wide = _tpointd{};
    if (version >= 17) {
        tall.x = in.readDouble();
        tall.y = in.readDouble();
        wide.x = in.readDouble();
        wide.y = in.readDouble();
    }
    if (version >= 19)
        lensType = in.readInt32();
}

void ProjectFile::readAlignment(ProjectReader& in, int version, InputImage* image, bool oldModel,
                                int32_t defaultLens)
{
    tImageProjection& p = image->projection;
    // Before version 12 there is no lens flag, and the short circuit keeps four bytes of the next
    // field from being read as one.
    const bool lens = version >= 12 && in.readInt32() != 0;
    if (lens) {
        double c[4];
        _tpointd tall, wide;
        int32_t type = defaultLens;
        readLens(in, version, c, tall, wide, type);
        // An unknown type becomes rectilinear instead of failing the load, and the range test
        // keeps the later cast within the enum's named range. Unsound coefficients, by contrast,
        // do fail it.
        if (type < VXRegistration::lensRectilinear || type > VXRegistration::lensCircularFisheye)
            type = VXRegistration::lensRectilinear;
        VXRegistration::ImageDistortion read;
        read.a = c[0], read.b = c[1], read.c = c[2], read.d = c[3];
        read.shiftPortrait = tall;
        read.shiftLandscape = wide;
        if (!ProjectNumbers::lensSound(read))
            in.fail();
        // The lens reaches the image only after the reads and the number check have succeeded, so
        // a damaged record leaves the earlier lens in place.
        if (in.ok())
            image->setLens(c[0], c[1], c[2], c[3], tall, wide, static_cast<VXRegistration::tLens>(type), oldModel);
    }
    if (version >= 29)
        for (double* v : {&p.viewpointYaw, &p.viewpointPitch, &p.viewpoint2, &p.viewpointX, &p.viewpointY,
                          &p.viewpointZ, &p.viewpoint6, &p.viewpoint7})
            *v = in.readDouble();
    if (version >= 32) {
        image->optimizeFlags = in.readInt32();
        image->exposureFlags = in.readInt32();
        image->lensGroup = in.readInt32();
        image->reservedValue = in.readInt32();
    }
    // This runs for every version, so for files before 29 it checks the values the image already
    // had.
    if (!ProjectNumbers::viewpointSound(p))
        in.fail();
}

bool ProjectFile::readExposure(ProjectReader& in, int version, InputImage* image)
{
    if (!in.ok())
        return false;
    std::istream& s = in.stream();
    // The projection reads straight from the stream, past the reader's own checks, so a stream
    // error has to be turned into a reader failure here. The exposure pointer must be set once
    // this returns, because the check below dereferences it.
    image->projection.readExposureParams(&s, version);
    if (!s.good()) {
        s.clear();
        in.fail();
    }
    if (!ProjectNumbers::exposureSound(*image->projection.exposure))
        in.fail();
    return in.ok();
}

bool ProjectFile::readHistory(ProjectReader& in, ImgHistory& history)
{
    if (!in.fits(1, 4))
        return false;
    // The count's records take four bytes at least: peek it before the history reads it.
    std::istream& s = in.stream();
    // The history reads the count itself, so the position is saved, the count is checked against
    // the remaining bytes, and the stream is set back. Without the seek the history would take its
    // first record for the count.
    const std::streampos at = s.tellg();
    const int32_t count = in.readInt32();
    if (!in.fits(count, 4))
        return false;
    s.seekg(at);
    if (!history.read(&s)) {
        s.clear();
        in.fail();
        return false;
    }
    return in.ok();
}

// The two switches treat old files differently: horizonSwitch keeps its value before version 44,
// while maskControlPoints is forced to false before version 45, without reading a byte.
void ProjectFile::readAlignmentOptions(ProjectReader& in, int version, PanoramaProject& project)
{
    PanoramaOptions& o = project.options;
    if (version >= 42) {
        o.exposureMatchAmount = in.readDouble();
        if (!ProjectNumbers::matchAmountSound(o.exposureMatchAmount))
            in.fail();
    }
    if (version >= 44)
        o.horizonSwitch = in.readByte() != 0;
    o.maskControlPoints = version >= 45 && in.readByte() != 0;
}

// Ends a load. A cancel is reported ahead of a broken file, and in both cases the status and sizes
// stay as they were. Only a complete read updates the sizes and marks the project as unmodified
// and backed by a file.
int ProjectFile::finishLoad(ProjectReader& in, PanoramaProject& project, PanoramaBase& document)
{
    if (canceled())
        return loadCanceled;
    if (!in.ok())
        return loadBroken;
    document.SizeUpdate();
    project.status.hasProjectFile = true;
    project.status.modified = false;
    return loadOk;
}

// The result tells whether the file holds colour factors, not whether they are sound: out-of-range
// factors still return true and show up only in the reader's state. The two white-balance bytes of
// version 46 come before the factors and must be consumed first.
bool ProjectFile::readColourFactors(ProjectReader& in, int version, PanoramaProject& project)
{
    PanoramaOptions& o = project.options;
    if (version >= 46) {
        o.whiteBalanceAutoCorrect = in.readByte() != 0;
        o.whiteBalanceMatched = in.readByte() != 0;
    }
    if (version < 40)
        return false;
    for (double& v : o.exposureValues)
        v = in.readDouble();
    if (!ProjectNumbers::colourFactorsSound(o.exposureValues))
        in.fail();
    return true;
}

} // namespace cbl
