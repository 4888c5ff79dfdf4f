/*
 * Answers questions about an image's EXIF tags from a list filled through addExifTag, and patches
 * the program name into the raw EXIF block. Lookups scan the list in order and take the first
 * usable entry. The list and the raw block are independent: a tag change does not reach the block,
 * so insertGPSData drops the block before it edits tags.
 */
#include "engine/imaging/metadata/exif_info.h"
#include "common/palloc.h"
#include "common/c_number.h"
#include "common/version.h"
#include "engine/imaging/metadata/exif_block.h"
#include <cstring>

namespace cbl {

namespace {
constexpr int32_t kTagMake = 271;
constexpr int32_t kTagModel = 272;
constexpr int32_t kTagOrientation = 274;
constexpr int32_t kTagXResolution = 282;
constexpr uint16_t kTagSoftware = 305;
constexpr int32_t kTagDateTimeOriginal = 36867;
constexpr int32_t kTagFocalLength = 37386;
constexpr int32_t kTagFocalLength35 = 41989;
constexpr uint16_t kTypeAscii = 2;

// Tried in order: the first name that fits the existing value area wins.
const char* const kSoftwareNames[] = {version::software, "Vexo 3 Zel"};

} // namespace

ExifInfo::~ExifInfo()
{
    dropBlock();
}

// Nulling the pointer keeps the destructor from releasing the same memory again and leaves
// adjustSoftwareName nothing to patch.
void ExifInfo::dropBlock()
{
    pfree(block);
    block = nullptr;
}

// The result points into the tags vector, so it holds only until a tag is added or removed.
const _exif_tag_info* ExifInfo::find(int32_t tag) const
{
    for (const _exif_tag_info& t : tags) {
        if (t.tag == tag)
            return &t;
    }
    return nullptr;
}

void ExifInfo::getExifMakeModel(std::string* make, std::string* model)
{
    if (!make || !model)
        return;
    if (makeModelLooked) {
        if (makeModelFound) {
            *make = cachedMake;
            *model = cachedModel;
        }
        return;
    }
    bool haveMake = false;
    bool haveModel = false;
    for (const _exif_tag_info& t : tags) {
        if (t.tag == kTagModel && !haveModel) {
            *model = cachedModel = t.value;
            haveModel = true;
        } else if (t.tag == kTagMake && !haveMake) {
            *make = cachedMake = t.value;
            haveMake = true;
        }
        if (haveMake && haveModel) {
            makeModelLooked = makeModelFound = true;
            return;
        }
    }
    makeModelLooked = true;
    makeModelFound = false;
    cachedMake.clear();
    cachedModel.clear();
}

// Numerator over denominator: raw words 500 and 10 give 50.0. Entries with a zero in either word
// are passed over, which also rules out a division by zero. On a miss out keeps its value.
bool ExifInfo::getFocalLength(double* out)
{
    if (!out)
        return false;
    if (!focalLooked) {
        focalLooked = true;
        for (const _exif_tag_info& t : tags) {
            if (t.tag == kTagFocalLength && t.raw[0] != 0 && t.raw[1] != 0) {
                cachedFocal = double(t.raw[0]) / double(t.raw[1]);
                focalFound = true;
                break;
            }
        }
    }
    if (focalFound)
        *out = cachedFocal;
    return focalFound;
}

bool ExifInfo::get35mmFilmFocalLength(double* out)
{
    if (!out)
        return false;
    if (!focal35Looked) {
        focal35Looked = true;
        for (const _exif_tag_info& t : tags) {
            // Read as a plain number, not a rational, so the second word is not looked at.
            if (t.tag == kTagFocalLength35 && t.raw[0] != 0) {
                cachedFocal35 = double(t.raw[0]);
                focal35Found = true;
                break;
            }
        }
    }
    if (focal35Found)
        *out = cachedFocal35;
    return focal35Found;
}

bool ExifInfo::getXResolution(double& out) const
{
    for (const _exif_tag_info& t : tags) {
        if (t.tag == kTagXResolution && t.raw[0] != 0 && t.raw[1] != 0) {
            out = double(t.raw[0]) / double(t.raw[1]);
            return true;
        }
    }
    return false;
}

bool ExifInfo::getCreationDate(std::string& text) const
{
    const _exif_tag_info* t = find(kTagDateTimeOriginal);
    if (!t)
        return false;
    text = t->value;
    return true;
}

bool ExifInfo::getOrientation(int* out) const
{
    if (!out)
        return false;
    const _exif_tag_info* t = find(kTagOrientation);
    if (!t)
        return false;
    // The plug-ins put one character before the number.
    if (t->value.size() >= 2)
        *out = parseLeadingInt(t->value.data() + 1, t->value.data() + t->value.size());
    return true;
}

// Keeps one entry per tag number: a known tag gets a new value and raw words but keeps its name
// and its place in the list. A non-null raw must point at six readable words, even when the tag
// uses only one.
void ExifInfo::addExifTag(int32_t tag, const char* name, const char* value, const uint32_t* raw)
{
    _exif_tag_info* target = nullptr;
    for (_exif_tag_info& t : tags) {
        if (t.tag == tag) {
            target = &t;
            break;
        }
    }
    if (!target) {
        tags.emplace_back();
        target = &tags.back();
        target->tag = tag;
        target->name = name ? name : "";
    }
    target->value = value ? value : "";
    for (int i = 0; i < 6; ++i)
        target->raw[i] = raw ? raw[i] : 0;
}

void ExifInfo::removeExifTag(int32_t tag)
{
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it->tag == tag) {
            tags.erase(it);
            return;
        }
    }
}

void ExifInfo::adjustSoftwareName()
{
    const ExifBlockView view(block);
    if (!view.valid())
        return;
    ExifIfdEntry software;
    const auto end = view.walkIfdChain([&](const ExifIfdEntry& e) {
        if (e.tag != kTagSoftware)
            return true;
        software = e;
        return false;
    });
    // Any other end means that no Software entry was met.
    if (end != ExifBlockView::WalkEnd::Stopped || software.type != kTypeAscii)
        return;
    const char* chosen = nullptr;
    for (const char* name : kSoftwareNames) {
        // The value needs two bytes beyond the name's characters: "Vexo 3 Zel" has 10, so it needs
        // a count of at least 12.
        if (std::strlen(name) + 2 <= software.count) {
            chosen = name;
            break;
        }
    }
    if (!chosen)
        return;
    unsigned char* valueArea = view.area(software.value, software.count);
    if (!valueArea)
        return;
    // Clearing the whole area removes the tail of a longer old name and leaves zeros behind the
    // new one. The entry's count is not touched, so no offset in the block moves.
    std::memset(valueArea, 0, software.count);
    std::memcpy(valueArea, chosen, std::strlen(chosen));
}

} // namespace cbl
