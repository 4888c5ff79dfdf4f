// The hotspot block of the project file: written in the current form, read in the three forms
// the format has had. Every count and length is checked against the bytes left.
#include "common/string_utils.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/layers/picture_load.h"
#include "engine/document/projectfile/project_file.h"

#include <algorithm>
#include <cstring>

namespace cbl {

namespace {

// Longest side bitmapOf accepts: 1024 passes, 1025 is refused.
constexpr int kMaxBitmapSide = 1024;
constexpr size_t kMaxFileChars = 1023;
constexpr int kOldFieldBytes = 1024;      // texts of versions 13 to 35
constexpr int kOlderFieldBytes = 256;     // texts up to version 12
constexpr int kOlderRecordBytes = 1136;   // up to version 4; 1144 from version 5
// Four length bytes, no text and the closing zero: 4 + 0 + 1 = 5.
constexpr int kStringMinimumBytes = 5;    // an empty string: its length and the zero byte

// An old 8-bit text field ends at its first NUL within the field.
std::string fieldText(const unsigned char* field, size_t width)
{
    const auto* end = static_cast<const unsigned char*>(std::memchr(field, 0, width));
    return std::string(reinterpret_cast<const char*>(field), end ? static_cast<size_t>(end - field) : width);
}

// Latin-1 codes equal the first 256 Unicode code points, so a byte from 0x80 up becomes two UTF-8
// bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string latin1ToUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Collects a little-endian field byte by byte, so the record needs no alignment: 01 02 00 00 gives
// 0x0201 = 513. The copy then takes the bits over unchanged, which also serves float and double.
// The caller must keep at + sizeof(T) inside the record.
template <typename T>
T fieldAt(const unsigned char* record, size_t at)
{
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<uint64_t>(record[at + i]) << (8 * i);
    T v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool knownType(int32_t type) { return type >= hsArrowUp && type <= hsAnimation; }

// The smallest entry of a version: what a count is checked against.
uint64_t minimumEntryBytes(int version)
{
    // 112 + 6 * 5 = 142 bytes. Polygon points come on top, but this must stay a lower bound, or
    // blocks of short entries would be refused.
    if (version >= 36)
        return ProjectFile::kHotspotRecordBytes + 6 * kStringMinimumBytes;
    if (version >= 13)
        return ProjectFile::kHotspotOldRecordBytes;
    return version <= 4 ? kOlderRecordBytes : kOlderRecordBytes + 8;
}

// Takes the 112 fixed bytes, then six strings, in exactly the order saveHotspots writes them. It
// reports no result itself: a cut entry shows only in in.ok(), which loadHotspots tests before it
// keeps the hotspot.
void readCurrentEntry(ProjectReader& in, int version, hotSpotv3* hs, int32_t& type)
{
    type = in.readInt32();
    in.skip(4);
    hs->x = in.readDouble();
    hs->y = in.readDouble();
    hs->w = in.readDouble();
    hs->h = in.readDouble();
    hs->bitmapMode = in.readInt32();
    hs->embeddedWidth = in.readFloat();
    hs->rotation = in.readFloat();
    hs->action = in.readInt32();
    hs->blendFx = in.readInt32();
    const int32_t origType = in.readInt32();
    // An unknown original type falls back to the entry's own type. That one may be unknown too,
    // but then loadHotspots drops the entry.
    hs->origType = static_cast<tHotspotType>(knownType(origType) ? origType : type);
    if (version >= 37) {
        hs->transparency = in.readInt32();
        hs->hoverTransparency = in.readInt32();
        hs->frameWidth = in.readInt32();
        hs->frameHeight = in.readInt32();
        hs->frameCount = in.readInt32();
        hs->iterations = in.readInt32();
        hs->duration = in.readDouble();
        hs->delay = in.readDouble();
        hs->mouseOverOnly = in.readInt32() != 0;
        hs->startFrame = in.readInt32();
    } else {
        // The fields up to origType take 64 bytes, so 112 - 64 = 48 remain. They must be passed
        // over here, or the first string length would be read from the middle of the record.
        in.skip(ProjectFile::kHotspotRecordBytes - 64);
    }
    hs->file = Utf8ToWString(ProjectFile::readString(in));
    hs->tooltip = ProjectFile::readString(in);
    hs->url = ProjectFile::readString(in);
    hs->target = ProjectFile::readString(in);
    hs->infoText = ProjectFile::readString(in);
    hs->spareText = ProjectFile::readString(in);
}

// Reads the whole record before picking fields at fixed offsets, so bytes no field uses need no
// skipping. The last field ends the record: 3460 + 1028 = 4488.
bool readOldEntry(ProjectReader& in, int version, hotSpotv3* hs, int32_t& type)
{
    unsigned char r[ProjectFile::kHotspotOldRecordBytes];
    if (!in.readBytes(r, sizeof r))
        return false;
    hs->tooltip = fieldText(r, kOldFieldBytes);
    hs->url = fieldText(r + 1024, kOldFieldBytes);
    hs->legacyText = fieldText(r + 2048, kOldFieldBytes);
    type = fieldAt<int32_t>(r, 3072);
    hs->x = fieldAt<double>(r, 3080);
    hs->y = fieldAt<double>(r, 3088);
    hs->w = fieldAt<double>(r, 3096);
    hs->h = fieldAt<double>(r, 3104);
    hs->color = fieldAt<int32_t>(r, 3116);
    // Before version 24 these three places are not read, and fixed values stand in for them.
    hs->bitmapMode = version >= 24 ? fieldAt<int32_t>(r, 3120) : 0;
    hs->embeddedWidth = version >= 24 ? fieldAt<float>(r, 3124) : 0.1f;
    hs->rotation = version >= 24 ? fieldAt<float>(r, 3128) : 0.0f;
    hs->target = fieldText(r + 3184, 256);
    hs->borderColor = fieldAt<int32_t>(r, 3448);
    hs->blendFx = fieldAt<int32_t>(r, 3452);
    const int32_t origType = fieldAt<int32_t>(r, 3456);
    hs->origType = static_cast<tHotspotType>(knownType(origType) ? origType : type);
    hs->file = Utf8ToWString(fieldText(r + 3460, 1028));
    return true;
}

bool readOlderEntry(ProjectReader& in, int version, hotSpotv3* hs, int32_t& type)
{
    // Sized for the longer of the two records. The 8 extra bytes lie behind the last field used,
    // as target ends at 880 + 256 = 1136, so the offsets hold for both sizes.
    unsigned char r[kOlderRecordBytes + 8];
    const size_t size = version <= 4 ? kOlderRecordBytes : kOlderRecordBytes + 8;
    if (!in.readBytes(r, size))
        return false;
    // Each text field's last byte ends it.
    hs->tooltip = fieldText(r, kOlderFieldBytes - 1);
    hs->url = fieldText(r + 256, kOlderFieldBytes - 1);
    hs->legacyText = fieldText(r + 512, kOlderFieldBytes - 1);
    type = fieldAt<int32_t>(r, 768);
    hs->x = fieldAt<double>(r, 776);
    hs->y = fieldAt<double>(r, 784);
    hs->w = fieldAt<double>(r, 792);
    hs->h = fieldAt<double>(r, 800);
    hs->color = fieldAt<int32_t>(r, 812);
    // One colour is read from this form, so the border takes the same one.
    hs->borderColor = hs->color;
    hs->target = fieldText(r + 880, kOlderFieldBytes - 1);
    hs->origType = static_cast<tHotspotType>(knownType(type) ? type : 0);
    return true;
}

// The pixels of a bitmap or animation entry: a built-in resource, or the file where it is now
// (which may ask the user for a folder); null, without a message, when it is not usable.
PanoImage* bitmapOf(hotSpotv3* hs)
{
    // Cuts the name at its first NUL or at 1023 characters, whichever comes first. Without a NUL,
    // find returns npos and the minimum picks 1023.
    std::wstring name = hs->file.substr(0, std::min(hs->file.find(L'\0'), kMaxFileChars));
    if (name.empty())
        return nullptr;
    if (name[0] == L':')
        return Hotspots::loadPanoImageFromResource(name.c_str());
    std::replace(name.begin(), name.end(), L'\\', L'/');
    const std::wstring found = ProjectFile::checkExistence(name, ProjectFile::altImagePath);
    if (found.empty())
        return nullptr;
    // Keeps the place where the picture was found, so the next save stores that path instead of
    // the outdated one.
    hs->file = found;
    ImageReader reader;
    if (!probePicture(found, reader, true))
        return nullptr;
    // The size comes from the probe and is tested before the pixels are read, so an oversized
    // picture is never decoded here.
    if (reader.options.width < 1 || reader.options.height < 1 || reader.options.width > kMaxBitmapSide ||
        reader.options.height > kMaxBitmapSide)
        return nullptr;
    return readPicturePixels(reader);
}

} // namespace

// Writes the layout readCurrentEntry expects from version 37 on, followed by the points of a
// polygon. A field added or moved here must change there too, together with kHotspotRecordBytes.
// File names are stored just as the hotspot holds them, without being shortened against the
// project's folder.
void ProjectFile::saveHotspots(ProjectWriter& out, PanoramaBase* document, const std::wstring&)
{
    // Null entries are sorted out first, so that the count written ahead matches the entries that
    // follow.
    std::vector<const hotSpotv3*> list;
    if (document && document->hotspots)
        for (const hotSpotv3* hs : document->hotspots->list)
            if (hs)
                list.push_back(hs);
    out.writeInt32(static_cast<int32_t>(list.size()));
    for (const hotSpotv3* hs : list) {
        out.writeInt32(hs->type);
        out.writeZeros(4);
        for (double v : {hs->x, hs->y, hs->w, hs->h})
            out.writeDouble(v);
        out.writeInt32(hs->bitmapMode);
        out.writeFloat(hs->embeddedWidth);
        out.writeFloat(hs->rotation);
        out.writeInt32(hs->action);
        out.writeInt32(hs->blendFx);
        out.writeInt32(hs->origType);
        for (int32_t v : {hs->transparency, hs->hoverTransparency, hs->frameWidth, hs->frameHeight, hs->frameCount,
                          hs->iterations})
            out.writeInt32(v);
        out.writeDouble(hs->duration);
        out.writeDouble(hs->delay);
        out.writeInt32(hs->mouseOverOnly ? 1 : 0);
        out.writeInt32(hs->startFrame);
        writeString(out, WStringToUtf8(hs->file));
        for (const std::string* text : {&hs->tooltip, &hs->url, &hs->target, &hs->infoText, &hs->spareText})
            writeString(out, *text);
        if (hs->type == hsPolygon) {
            // A polygon without points still writes a count of 0, because the loader reads a count
            // after every polygon entry. length() has to agree with the vertices linked from
            // first.
            out.writeInt32(hs->points ? hs->points->length() : 0);
            for (const tVertex* v = hs->points ? hs->points->first : nullptr; v; v = v->next) {
                out.writeDouble(v->x);
                out.writeDouble(v->y);
            }
        }
    }
}

// Reads each entry by version, completes it with outline, points or picture, and hands it to the
// document or deletes it. A dropped entry is no failure: the result turns false only for a bad
// count or a failed stream, and entries added before a cut stay in the document.
bool ProjectFile::loadHotspots(ProjectReader& in, pano_header* header, PanoramaBase* document)
{
    const int version = header ? header->version : kVersion;
    const int32_t count = in.readInt32();
    if (!in.ok())
        return false;
    if (count < 0) {
        in.fail(); // no count of entries is negative
        return false;
    }
    if (count == 0)
        return true;
    // Any count whose entries can be there; a larger one reads nothing.
    if (!in.fits(count, minimumEntryBytes(version)))
        return false;
    Hotspots scratch; // destroys the entries that are dropped
    for (int32_t i = 0; i < count && in.ok(); ++i) {
        auto* hs = new hotSpotv3();
        // Defaults for what a form leaves out: the current form reads neither colour, and the one
        // up to version 12 has no embeddedWidth or blendFx.
        hs->embeddedWidth = 0.0f;
        hs->color = 0xFFA040;
        hs->borderColor = 0xFFFF00;
        hs->blendFx = 3;
        int32_t type = 0;
        bool read = true;
        if (version >= 36)
            readCurrentEntry(in, version, hs, type);
        else if (version >= 13)
            read = readOldEntry(in, version, hs, type);
        else
            read = readOlderEntry(in, version, hs, type);
        if (version <= 14) {
            // The file name is left out: the version 13 to 35 form has already decoded it from
            // UTF-8, and converting it again would garble it.
            for (std::string* text : {&hs->tooltip, &hs->url, &hs->target, &hs->legacyText})
                *text = latin1ToUtf8(*text);
        }
        hs->drawing = false;
        hs->type = static_cast<tHotspotType>(knownType(type) ? type : 0);
        // Decided on the type as read, since hs->type already holds 0 in place of an unknown one.
        bool keep = read && in.ok() && knownType(type);
        if (type == hsPolygon) {
            // The points are read whether or not the entry is kept, as the next entry starts only
            // behind them.
            const int32_t n = in.readInt32();
            // A point is two doubles, 16 bytes, so a count of 10 needs 160 bytes left. Testing
            // this first keeps a wild count from building vertices.
            if (!in.fits(n, 16))
                keep = false;
            else {
                hs->points = new tPolygon();
                for (int32_t k = 0; k < n && in.ok(); ++k) {
                    const double x = in.readDouble();
                    const double y = in.readDouble();
                    // Tested again after both reads, so a point cut off by the end of the data is
                    // not appended.
                    if (in.ok())
                        hs->points->append(new tVertex(x, y));
                }
            }
        } else if (keep && isOutlineHotspot(type)) {
            Hotspots::setOutlinePoints(hs);
        } else if (keep && type >= hsLensFlare0 && type <= hsLensFlare6) {
            // The file stores no picture for a flare. A temporary hotspot is created from the same
            // values just to obtain its image.
            hotSpotv3* star = Hotspots::createHotspot(hs->x, hs->y, hs->w, hs->h, hs->type, hs->color,
                                                      hs->borderColor, hs->blendFx, L"");
            if (star) {
                hs->image = star->image;
                // The image now belongs to hs. Without this, deleting the temporary hotspot could
                // take the image with it.
                star->image = nullptr;
                scratch.deleteHS(star);
            }
        } else if (keep && isBitmapHotspot(type)) {
            if (PanoImage* pixels = bitmapOf(hs)) {
                hs->image = new InputImage();
                hs->image->fullImage = pixels;
                if (type == hsAnimation)
                    Hotspots::initSpriteSheet(hs);
            }
            // A bitmap or animation without a usable picture is dropped, and loading goes on with
            // the next entry.
            if (!hs->image)
                keep = false;
        }
        // Ownership is settled here: the document takes the hotspot, or scratch deletes it.
        // Without a document the entries are still read, which leaves the stream behind the block.
        if (keep && document && document->hotspots)
            document->hotspots->addHotspot(hs);
        else
            scratch.deleteHS(hs);
    }
    return in.ok();
}

} // namespace cbl
