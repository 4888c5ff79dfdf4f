/*
 * Translates between EXIF directories in TIFF layout and the host's callbacks. For reading, a
 * bounds-aware reader walks the directories and hands each supported tag to the host as text plus
 * up to six raw words, and the raw block can be handed over as well. For writing, the host's raw
 * block is preferred; if it is absent or unsound, the tags are fetched one by one and laid out as
 * a new little-endian structure. Directory pointers are first written as placeholders and patched
 * once the position of their target is known.
 */
#include "platform/formats/exif_io.h"

#include "platform/formats/plugin_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace vxfmt {

namespace {

constexpr int kExifIfdTag = 34665;
constexpr int kGpsIfdTag = 34853;
constexpr int kInteropIfdTag = 40965;
constexpr int kOrientationTag = 274;
// Upper limit of distinct directory offsets followed in one file.
constexpr int kMaxIfds = 8;

// The field type codes of TIFF, as they stand in the file.
enum Type { tByte = 1, tAscii = 2, tShort = 3, tLong = 4, tRational = 5, tSByte = 6, tUndefined = 7,
            tSShort = 8, tSLong = 9, tSRational = 10 };

// Bytes per value; 0 marks a type not handled here, which makes reportEntry skip the entry.
int typeSize(int type)
{
    switch (type) {
    case tByte: case tAscii: case tSByte: case tUndefined: return 1;
    case tShort: case tSShort: return 2;
    case tLong: case tSLong: return 4;
    case tRational: case tSRational: return 8;
    default: return 0;
    }
}

// Reads numbers in the byte order the data declares. It keeps only a pointer, so the buffer must
// outlive it, and the read methods do not check bounds: callers ask has() first.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n)
    {
        if (n >= 8 && p[0] == 'I' && p[1] == 'I')
            little_ = true, valid_ = true;
        else if (n >= 8 && p[0] == 'M' && p[1] == 'M')
            little_ = false, valid_ = true;
        // The short circuit matters: u16(2) runs only once at least 8 bytes are known to exist.
        // The 42 must be right in the declared byte order.
        valid_ = valid_ && u16(2) == 42;
    }
    bool valid() const { return valid_; }
    // Subtracts instead of adding off and len, which could wrap around. With n_ 100, off 96 and
    // len 8 the test is 8 <= 4, so it fails.
    bool has(size_t off, size_t len) const { return off <= n_ && len <= n_ - off; }
    uint32_t u16(size_t o) const
    {
        // The bytes 01 02 give 0x0201 in little-endian data and 0x0102 in big-endian data.
        return little_ ? p_[o] | p_[o + 1] << 8 : p_[o] << 8 | p_[o + 1];
    }
    uint32_t u32(size_t o) const
    {
        return little_ ? uint32_t(p_[o]) | uint32_t(p_[o + 1]) << 8 | uint32_t(p_[o + 2]) << 16 | uint32_t(p_[o + 3]) << 24
                       : uint32_t(p_[o]) << 24 | uint32_t(p_[o + 1]) << 16 | uint32_t(p_[o + 2]) << 8 | uint32_t(p_[o + 3]);
    }
    uint32_t value(size_t o, int type) const
    {
        switch (typeSize(type)) {
        case 1: return p_[o];
        case 2: return u16(o);
        default: return u32(o);
        }
    }
    const uint8_t* at(size_t o) const { return p_ + o; }

private:
    const uint8_t* p_;
    size_t n_;
    bool little_ = true;
    bool valid_ = false;
};

// GPS directories number their tags from 0, so the same number can mean something else there;
// hence the flag. An unlisted tag outside GPS gets an empty name.
const char* tagName(int tag, bool gps)
{
    if (gps) {
        switch (tag) {
        case 0: return "GPS version";
        case 1: return "North or South Latitude";
        case 2: return "Latitude";
        case 3: return "East or West Longitude";
        case 4: return "Longitude";
        case 5: return "Altitude reference";
        case 6: return "Altitude";
        case 16: return "Reference for direction of image";
        case 17: return "Direction of image";
        default: return "GPS tag";
        }
    }
    switch (tag) {
    case 271: return "Make";
    case 272: return "Model";
    case 274: return "Orientation";
    case 282: return "X resolution";
    case 283: return "Y resolution";
    case 305: return "Software";
    case 306: return "Date and time";
    case 33434: return "Exposure time";
    case 33437: return "F-number";
    case 34855: return "ISO speed";
    case 36867: return "Date and time original";
    case 37386: return "Focal length";
    case 41989: return "Focal length in 35 mm film";
    default: return "";
    }
}

std::string trimmed(const char* s, size_t n)
{
    // The text ends at the first zero byte or after n bytes, as a field need not be terminated.
    size_t len = strnlen(s, n);
    size_t b = 0;
    while (b < len && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (len > b && (s[len - 1] == ' ' || s[len - 1] == '\t' || s[len - 1] == '\n' || s[len - 1] == '\r'))
        --len;
    return std::string(s + b, len - b);
}

// Decodes one 12-byte entry: tag at 0, type at 2, count at 4, value or offset at 8. The caller has
// already checked that the entry itself lies inside the data.
void reportEntry(const cbl::_FormatRecord& rec, const Reader& r, size_t entry, bool gps)
{
    const int tag = static_cast<int>(r.u16(entry));
    const int type = static_cast<int>(r.u16(entry + 2));
    const uint32_t count = r.u32(entry + 4);
    const int size = typeSize(type);
    // The limit on count keeps the byte size below at most 8 * 2^24, far from overflowing.
    if (size == 0 || count == 0 || count > (1u << 24))
        return;
    const size_t bytes = size_t(size) * count;
    // Values of up to 4 bytes sit in the entry itself, larger ones at the offset stored there. Two
    // shorts (4 bytes) are read at entry + 8; one rational (8 bytes) is read through the offset.
    const size_t off = bytes <= 4 ? entry + 8 : r.u32(entry + 8);
    if (!r.has(off, bytes))
        return;
    if (!gps && (tag == 37500 || tag == 513 || tag == 514)) // maker note, thumbnail
        return;

    // Six words, 24 bytes, is the size of the raw value passed on; collect uses a buffer of the
    // same size.
    uint32_t raw[6] = {};
    std::string text;
    char num[48];
    switch (type) {
    case tAscii: {
        text = trimmed(reinterpret_cast<const char*>(r.at(off)), bytes);
        // Up to 23 characters and the zero fit into raw. Longer text is passed as text only and
        // raw stays zero.
        if (text.size() + 1 <= sizeof raw)
            std::memcpy(raw, text.c_str(), text.size() + 1);
        break;
    }
    case tShort: case tSShort: case tLong: case tSLong: {
        const uint32_t n = std::min<uint32_t>(count, 6);
        for (uint32_t i = 0; i < n; ++i)
            raw[i] = r.value(off + i * size, type);
        if (type == tSShort)
            raw[0] = uint32_t(int32_t(int16_t(raw[0])));
        // Only the first value becomes text, the others are passed in raw. Orientation gets a
        // leading blank, so 6 is reported as " 6".
        std::snprintf(num, sizeof num, tag == kOrientationTag && !gps ? " %u" : "%u", raw[0]);
        text = num;
        break;
    }
    case tRational: case tSRational: {
        // Three fractions fill the six words, enough for degrees, minutes and seconds: 50/1, 30/1,
        // 0/1 become 50, 1, 30, 1, 0, 1, while the text shows just 50/1.
        const uint32_t n = std::min<uint32_t>(count, 3);
        for (uint32_t i = 0; i < n; ++i) {
            raw[2 * i] = r.u32(off + i * 8);
            raw[2 * i + 1] = r.u32(off + i * 8 + 4);
        }
        if (type == tRational)
            std::snprintf(num, sizeof num, "%u/%u", raw[0], raw[1]);
        else
            std::snprintf(num, sizeof num, "%d/%d", int32_t(raw[0]), int32_t(raw[1]));
        text = num;
        break;
    }
    default: // bytes
        // Byte data gives no text, and at most its first 24 bytes are passed.
        std::memcpy(raw, r.at(off), std::min(bytes, sizeof raw));
        break;
    }
    rec.addExifTagProc(rec.exifInfo, tag, tagName(tag, gps), text.c_str(), raw);
}

} // namespace

void reportExifTags(const cbl::_FormatRecord& rec, const uint8_t* tiff, size_t size)
{
    if (!rec.addExifTagProc || !rec.exifInfo || !tiff)
        return;
    Reader r(tiff, size);
    if (!r.valid())
        return;
    struct Pending { uint32_t offset; bool gps; bool chain; };
    // The header's bytes 4 to 7 hold the offset of the first directory. Pointers found on the way
    // join the end of the queue.
    std::vector<Pending> todo{{r.u32(4), false, true}};
    std::set<uint32_t> seen;
    while (!todo.empty() && seen.size() < kMaxIfds) {
        const Pending ifd = todo.front();
        todo.erase(todo.begin());
        // Remembering each offset ends loops: a directory that points back to itself or to an
        // earlier one is read once. Offset 0 means no directory and does not use up the limit.
        if (ifd.offset == 0 || !seen.insert(ifd.offset).second || !r.has(ifd.offset, 2))
            continue;
        const uint32_t n = r.u16(ifd.offset);
        // One check covers the whole table, so the loop below can read every entry. A directory
        // that does not fit is dropped entirely.
        if (!r.has(ifd.offset + 2, size_t(n) * 12))
            continue;
        for (uint32_t i = 0; i < n; ++i) {
            // Two count bytes precede the entries: in a directory at 8, entry 2 starts at 8 + 2 +
            // 24 = 34.
            const size_t e = ifd.offset + 2 + size_t(i) * 12;
            const int tag = static_cast<int>(r.u16(e));
            // Within a GPS directory these numbers are not treated as pointers.
            if (!ifd.gps && (tag == kExifIfdTag || tag == kGpsIfdTag)) {
                todo.push_back({r.u32(e + 8), tag == kGpsIfdTag, false});
                continue;
            }
            // A pointer to another directory, not a value worth reporting; that directory is not
            // followed.
            if (!ifd.gps && tag == kInteropIfdTag)
                continue;
            reportEntry(rec, r, e, ifd.gps);
        }
        (void)ifd.chain; // IFD1 describes the thumbnail; its tags are not the image's
    }
}

void deliverExifBlock(const cbl::_FormatRecord& rec, const uint8_t* payload, size_t size)
{
    // The length field has 16 bits and counts its own two bytes, so the payload may have at most
    // 65533.
    if (!rec.exifBlockRef || !payload || size + 2 > 65535)
        return;
    std::vector<uint8_t> block(size + 2);
    // High byte first, as in a JPEG segment: a payload of 300 bytes gives 302, written as 01 2E.
    block[0] = uint8_t((size + 2) >> 8);
    block[1] = uint8_t((size + 2) & 0xff);
    std::memcpy(block.data() + 2, payload, size);
    unsigned char* bytes = nullptr;
    if (!giveToHost(rec, block.data(), block.size(), bytes))
        return;
    // The old block is released only after the new one has been obtained, so a failure above
    // leaves the host with its previous block.
    if (*rec.exifBlockRef && rec.freeProc)
        rec.freeProc(*rec.exifBlockRef);
    *rec.exifBlockRef = bytes;
}

namespace {

// A sound raw block gives its TIFF part with orientation forced to 1.
bool tiffFromBlock(const unsigned char* block, std::vector<uint8_t>& out)
{
    // The length includes its own two bytes, and the block must really hold that many since no
    // size comes with it. The minimum of 16 leaves 8 bytes for the TIFF header after the length
    // and the 6-byte Exif mark.
    const size_t len = size_t(block[0]) << 8 | block[1];
    if (len < 16 || std::memcmp(block + 2, "Exif\0\0", 6) != 0)
        return false;
    // Works on a copy, so the host's block keeps its orientation. A length of 302 gives 294 bytes
    // of TIFF data.
    out.assign(block + 8, block + len);
    Reader r(out.data(), out.size());
    if (!r.valid())
        return false;
    const uint32_t ifd0 = r.u32(4);
    if (!r.has(ifd0, 2))
        return false;
    const uint32_t n = r.u16(ifd0);
    // The 4 extra bytes are the link to the next directory that follows the entries.
    if (n == 0 || !r.has(ifd0 + 2, size_t(n) * 12 + 4))
        return false;
    const bool little = out[0] == 'I';
    for (uint32_t i = 0; i < n; ++i) {
        const size_t e = ifd0 + 2 + size_t(i) * 12;
        if (r.u16(e) == kOrientationTag && r.u16(e + 2) == tShort) {
            // A short stands at the front of the 4-byte value field, so 1 is 01 00 in
            // little-endian data and 00 01 in big-endian data. A block without an orientation
            // entry gets none added.
            out[e + 8] = little ? 1 : 0;
            out[e + 9] = little ? 0 : 1;
        }
    }
    return true;
}

struct TagSpec {
    int tag;
    int type;
    int count; // 0: ASCII of any length
};

// What a written file carries from the host's list.
const TagSpec kIfd0Tags[] = {{270, tAscii, 0}, {271, tAscii, 0}, {272, tAscii, 0}, {305, tAscii, 0},
                             {306, tAscii, 0}, {315, tAscii, 0}, {33432, tAscii, 0}};
// Rational counts must stay at 3 or below: collect has six words per tag and each fraction takes
// two.
const TagSpec kExifTags[] = {{33434, tRational, 1}, {33437, tRational, 1}, {34850, tShort, 1},
                             {34855, tShort, 1}, {36867, tAscii, 0}, {36868, tAscii, 0},
                             {37377, tSRational, 1}, {37378, tRational, 1}, {37380, tSRational, 1},
                             {37381, tRational, 1}, {37383, tShort, 1}, {37385, tShort, 1},
                             {37386, tRational, 1}, {41986, tShort, 1}, {41987, tShort, 1},
                             {41988, tRational, 1}, {41989, tShort, 1}, {42033, tAscii, 0},
                             {42035, tAscii, 0}, {42036, tAscii, 0}};
const TagSpec kGpsTags[] = {{0, tByte, 4}, {1, tAscii, 0}, {2, tRational, 3}, {3, tAscii, 0},
                            {4, tRational, 3}, {5, tByte, 1}, {6, tRational, 1}, {7, tRational, 3},
                            {16, tAscii, 0}, {17, tRational, 1}, {18, tAscii, 0}, {29, tAscii, 0}};

// One directory entry before layout. count is in units of type, while data holds the value already
// in little-endian bytes.
struct Entry {
    int tag;
    int type;
    uint32_t count;
    std::vector<uint8_t> data;
};

// Low byte first, to match the II header that buildFromList writes.
void put16(std::vector<uint8_t>& v, uint32_t x) { v.push_back(uint8_t(x)); v.push_back(uint8_t(x >> 8)); }
void put32(std::vector<uint8_t>& v, uint32_t x) { put16(v, x & 0xffff); put16(v, x >> 16); }

// Takes one word per short or long and two per rational. The fraction 30000/100 becomes 30 75 00
// 00 64 00 00 00.
Entry makeEntry(int tag, int type, uint32_t count, const uint32_t* words)
{
    Entry e{tag, type, count, {}};
    for (uint32_t i = 0; i < count; ++i) {
        if (type == tShort)
            put16(e.data, words[i]);
        else if (type == tLong)
            put32(e.data, words[i]);
        else if (type == tRational || type == tSRational) {
            put32(e.data, words[2 * i]);
            put32(e.data, words[2 * i + 1]);
        }
    }
    return e;
}

std::vector<Entry> collect(const cbl::_FormatRecord& rec, const TagSpec* specs, size_t n)
{
    std::vector<Entry> out;
    for (size_t i = 0; i < n; ++i) {
        char text[256] = {};
        uint32_t raw[6] = {};
        // Any result but 1 counts as not present, and the tag is left out of the file.
        if (rec.getExifTagProc(rec.exifInfo, specs[i].tag, text, sizeof text, raw) != 1)
            continue;
        const TagSpec& s = specs[i];
        if (s.type == tAscii) {
            // Without text from the host, the raw words are read as characters, which gives at
            // most 24.
            std::string t = text[0] ? std::string(text) : trimmed(reinterpret_cast<const char*>(raw), sizeof raw);
            if (t.empty())
                continue;
            // The count includes the closing zero: "ABC" has count 4 and so still fits into the
            // entry.
            Entry e{s.tag, tAscii, uint32_t(t.size() + 1), std::vector<uint8_t>(t.begin(), t.end())};
            e.data.push_back(0);
            out.push_back(std::move(e));
        } else if (s.type == tByte) {
            Entry e{s.tag, tByte, uint32_t(s.count), {}};
            const uint8_t* b = reinterpret_cast<const uint8_t*>(raw);
            e.data.assign(b, b + s.count);
            out.push_back(std::move(e));
        } else {
            out.push_back(makeEntry(s.tag, s.type, uint32_t(s.count), raw));
        }
    }
    return out;
}

// Serialises one IFD at `base`; offsets of values count from the TIFF header.
void writeIfd(std::vector<uint8_t>& out, std::vector<Entry>& entries)
{
    // TIFF requires entries in ascending tag order. This also lets callers append entries in any
    // order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    const size_t base = out.size();
    // Values too long for an entry follow the table: 2 bytes of count, 12 per entry and 4 for the
    // next link. Three entries at base 8 put the first value at 8 + 2 + 36 + 4 = 50.
    size_t dataAt = base + 2 + entries.size() * 12 + 4;
    std::vector<uint8_t> data;
    put16(out, uint32_t(entries.size()));
    for (const Entry& e : entries) {
        put16(out, uint32_t(e.tag));
        put16(out, uint32_t(e.type));
        put32(out, e.count);
        if (e.data.size() <= 4) {
            std::vector<uint8_t> inl = e.data;
            // Short values stand at the front of the field and are filled up with zeros.
            inl.resize(4, 0);
            out.insert(out.end(), inl.begin(), inl.end());
        } else {
            put32(out, uint32_t(dataAt + data.size()));
            data.insert(data.end(), e.data.begin(), e.data.end());
            // TIFF wants values at even offsets. As table and header sizes are even too, the next
            // directory also starts on an even one.
            if (data.size() & 1)
                data.push_back(0);
        }
    }
    // No further directory follows in the chain.
    put32(out, 0);
    out.insert(out.end(), data.begin(), data.end());
}

// Entry that points to a directory written later; its value is patched afterwards.
size_t valueOffsetOf(const std::vector<uint8_t>& out, size_t ifdBase, int tag)
{
    const uint32_t n = out[ifdBase] | out[ifdBase + 1] << 8;
    for (uint32_t i = 0; i < n; ++i) {
        const size_t e = ifdBase + 2 + i * 12;
        if (int(out[e] | out[e + 1] << 8) == tag)
            return e + 8;
    }
    // Not found. Callers must have put the tag into the directory, because patching at 0 would
    // overwrite the file header.
    return 0;
}

void patch32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(v >> (8 * i));
}

std::vector<uint8_t> buildFromList(const cbl::_FormatRecord& rec, double dpi)
{
    std::vector<Entry> ifd0 = collect(rec, kIfd0Tags, std::size(kIfd0Tags));
    std::vector<Entry> exif = collect(rec, kExifTags, std::size(kExifTags));
    std::vector<Entry> gps = collect(rec, kGpsTags, std::size(kGpsTags));

    const uint32_t one[1] = {1};
    ifd0.push_back(makeEntry(kOrientationTag, tShort, 1, one)); // the panorama is upright
    if (dpi > 0) {
        // Resolution as hundredths, rounded: 300 dpi gives 30000/100 and 96.52 gives 9652/100. The
        // unit 2 below stands for inches.
        const uint32_t res[2] = {uint32_t(dpi * 100 + 0.5), 100};
        const uint32_t inch[1] = {2};
        ifd0.push_back(makeEntry(282, tRational, 1, res));
        ifd0.push_back(makeEntry(283, tRational, 1, res));
        ifd0.push_back(makeEntry(296, tShort, 1, inch));
    }
    if (!exif.empty()) {
        exif.push_back(Entry{36864, tUndefined, 4, {'0', '2', '3', '0'}});
        // The 1 is only a placeholder. The entry has to be in IFD0 before that is written, since
        // it counts towards the table's size.
        ifd0.push_back(makeEntry(kExifIfdTag, tLong, 1, one));
    }
    if (!gps.empty()) {
        // The version is added only if the host gave none, so the tag cannot appear twice.
        if (std::none_of(gps.begin(), gps.end(), [](const Entry& e) { return e.tag == 0; }))
            gps.push_back(Entry{0, tByte, 4, {2, 3, 0, 0}});
        ifd0.push_back(makeEntry(kGpsIfdTag, tLong, 1, one));
    }

    // Little-endian mark, 42, and IFD0 directly after the header at offset 8; the lookups below
    // rely on that 8.
    std::vector<uint8_t> out{'I', 'I', 42, 0, 8, 0, 0, 0};
    writeIfd(out, ifd0);
    if (!exif.empty()) {
        // The size before writing is the offset at which the EXIF directory will begin, so the
        // patch must come before writeIfd.
        patch32(out, valueOffsetOf(out, 8, kExifIfdTag), uint32_t(out.size()));
        writeIfd(out, exif);
    }
    if (!gps.empty()) {
        patch32(out, valueOffsetOf(out, 8, kGpsIfdTag), uint32_t(out.size()));
        writeIfd(out, gps);
    }
    return out;
}

} // namespace

std::vector<uint8_t> exifForWrite(const cbl::_FormatRecord& rec, double dpi)
{
    if (!rec.exifInfo || !rec.getExifTagProc)
        return {};
    std::vector<uint8_t> out;
    if (rec.exifBlockRef && *rec.exifBlockRef && tiffFromBlock(*rec.exifBlockRef, out))
        return out;
    // A refused block may have left bytes in out; they are discarded here. Only this path uses
    // dpi.
    return buildFromList(rec, dpi);
}

} // namespace vxfmt
