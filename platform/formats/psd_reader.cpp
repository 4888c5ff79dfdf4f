// Reads the merged image of a Photoshop document (RGB or grey, 8 or 16 bits, raw or
// RLE) with its resolution, ICC profile and XMP packet. Layers are skipped.
#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"
#include "platform/formats/psd_document.h"
#include "platform/formats/psd_format.h"
#include "platform/formats/psd_io.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace vxfmt {

namespace fmt = cbl::format;
using namespace psd;

namespace {

// Filled by readDocument and only read afterwards. The offsets are absolute file positions, so the
// profile, the packet and the pixels can be fetched later without parsing again.
struct Document {
    Flavour flavour{false};
    uint32_t channels = 0, height = 0, width = 0, depth = 0, mode = 0;
    int32_t xResolution = 0, yResolution = 0;
    // -1 means that the resource was not found; a found one may still have size 0, so readers test
    // both.
    int64_t iccAt = -1, xmpAt = -1;
    uint32_t iccSize = 0, xmpSize = 0;
    uint32_t compression = 0;
    int64_t imageAt = 0; // first byte after the compression field
};

// Values that would turn negative as int32_t count as unset: 0x80000000 gives 0, just as 0 does.
int32_t fixedResolution(uint32_t v)
{
    return v > 0 && v <= uint32_t(INT32_MAX) ? int32_t(v) : 0;
}

// Walks the resource blocks between start and end. Only the position and size of the profile and
// the XMP packet are kept, and when an id occurs twice the later block wins.
bool readResources(const InFile& f, int64_t start, int64_t end, Document& d)
{
    Cursor c(f, start, end);
    // The smallest block takes 12 bytes: signature 4, id 2, empty padded name 2, size 4. A shorter
    // tail is ignored.
    while (c.left() >= 12) {
        uint8_t sig[4];
        uint32_t id = 0, nameLen = 0, size = 0;
        if (!c.get(sig, 4))
            return false;
        if (std::memcmp(sig, "8BIM", 4) != 0)
            return true; // foreign blocks end what we look at
        // The length byte and the name together fill an even number of bytes. With nameLen 3 the
        // skip is 3 + 0, four bytes in all; with nameLen 4 it is 4 + 1, six in all.
        if (!c.u16(id) || !c.u8(nameLen) || !c.skip(int64_t(nameLen) + ((nameLen + 1) & 1)) || !c.u32(size))
            return false;
        // Keeps each stored position and size inside the resource section, which also bounds what
        // load allocates for the profile.
        if (int64_t(size) > c.left())
            return false;
        const int64_t at = c.pos();
        if (id == kResolutionResource && size >= 16) {
            uint32_t h = 0, hUnit = 0, wUnit = 0, v = 0;
            if (!c.u32(h) || !c.u16(hUnit) || !c.u16(wUnit) || !c.u32(v))
                return false;
            d.xResolution = fixedResolution(h);
            d.yResolution = fixedResolution(v);
        } else if (id == kIccResource) {
            d.iccAt = at;
            d.iccSize = size;
        } else if (id == kXmpResource) {
            d.xmpAt = at;
            d.xmpSize = size;
        }
        // The resolution branch has already consumed 12 bytes and the others none, so the skip is
        // measured from at and lands on the end of the data either way.
        if (!c.skip(at + int64_t(size) - c.pos()))
            return false;
        // The last block may end the section without its padding byte, which is no error.
        if ((size & 1) && c.left() > 0)
            c.skip(1); // blocks are padded to even lengths
    }
    return true;
}

// kLoaded when the header, resources and section lengths hold together.
int readDocument(const InFile& f, bool big, Document& d)
{
    uint8_t h[kHeaderBytes];
    if (!f.read(0, h, sizeof h) || std::memcmp(h, "8BPS", 4) != 0)
        return fmt::kNotThisFormat;
    const uint32_t version = getBE16(h + 4);
    // The test for the other flavour comes first, so a sound file of that flavour is passed on
    // rather than reported as bad. Any third version is kBadFile, since the signature has already
    // matched.
    if (version == uint32_t(Flavour{!big}.version()))
        return fmt::kNotThisFormat; // the other flavour's entry reads it
    d.flavour = Flavour{big};
    if (version != uint32_t(d.flavour.version()))
        return fmt::kBadFile;
    d.channels = getBE16(h + 12);
    d.height = getBE32(h + 14);
    d.width = getBE32(h + 18);
    d.depth = getBE16(h + 22);
    d.mode = getBE16(h + 24);
    const uint32_t side = uint32_t(d.flavour.maxSide());
    if (d.channels < 1 || d.channels > uint32_t(kMaxChannels) || d.width < 1 || d.height < 1 || d.width > side ||
        d.height > side)
        return fmt::kBadFile;

    // From here the sections follow one another, each behind its own length, so each skip has to
    // land exactly for the next length to be read correctly.
    Cursor c(f, kHeaderBytes, f.size());
    uint32_t colourBytes = 0, resourceBytes = 0;
    if (!c.u32(colourBytes) || !c.skip(colourBytes) || !c.u32(resourceBytes) || int64_t(resourceBytes) > c.left())
        return fmt::kBadFile;
    const int64_t resources = c.pos();
    // readResources walks with a cursor of its own, so c still stands at the start of the section
    // and has to skip it separately.
    if (!readResources(f, resources, resources + resourceBytes, d) || !c.skip(resourceBytes))
        return fmt::kBadFile;
    uint64_t layerBytes = 0;
    uint32_t small = 0;
    // The big flavour stores this length in 8 bytes, the other in 4. Reading the wrong width would
    // shift the compression field and the image after it.
    if (big ? !c.u64(layerBytes) : !c.u32(small))
        return fmt::kBadFile;
    if (!big)
        layerBytes = small;
    // The length is compared as unsigned before the cast; a 64-bit value above INT64_MAX would
    // otherwise become negative and pass.
    if (layerBytes > uint64_t(c.left()) || !c.skip(int64_t(layerBytes)) || !c.u16(d.compression))
        return fmt::kBadFile;
    d.imageAt = c.pos();
    return fmt::kLoaded;
}

// Where each channel's rows are, for the channels the host gets.
struct Plan {
    // For raw data maxPacked and tableAt stay 0, because only RLE has row counts and packed rows.
    FileSamples out;
    int used = 0;
    size_t rowBytes = 0;
    size_t maxPacked = 0;
    int64_t dataAt[4] = {};
    int64_t tableAt[4] = {};
};

// Settles the layout and checks it against the file size before any pixel is read. A false answer
// covers both unsupported variants and truncated data.
bool makePlan(const InFile& f, const Document& d, Plan& p)
{
    const bool rgb = d.mode == kModeRgb && d.channels >= 3;
    const bool grey = d.mode == kModeGrayscale;
    if (!(rgb || grey) || (d.depth != 8 && d.depth != 16) || (d.compression != kRaw && d.compression != kRle))
        return false;
    // A fourth RGB channel or a second grey one is passed on with the colours, and further
    // channels are ignored: an RGB file with 6 channels uses 4.
    p.used = rgb ? (d.channels >= 4 ? 4 : 3) : (d.channels >= 2 ? 2 : 1);
    p.out = FileSamples{d.depth == 16 ? SampleKind::u16 : SampleKind::u8, p.used};
    p.rowBytes = size_t(d.width) * (d.depth / 8);
    const int64_t plane = int64_t(p.rowBytes) * d.height;
    if (d.compression == kRaw) {
        if (plane * p.used > f.size() - d.imageAt)
            return false;
        for (int ch = 0; ch < p.used; ++ch)
            p.dataAt[ch] = d.imageAt + plane * ch;
        return true;
    }
    const int cb = d.flavour.countBytes();
    // The table holds counts for every channel in the file, also the unused ones. With 5 channels,
    // 10 rows and 2-byte counts it takes 100 bytes, and the data starts after all of them even if
    // only 4 channels are read.
    const int64_t table = int64_t(d.channels) * d.height * cb;
    if (table > f.size() - d.imageAt)
        return false;
    // A sound row never packs larger than this; the slack allows odd but valid writers.
    p.maxPacked = packBitsBound(p.rowBytes) * 2 + 16;
    int64_t at = d.imageAt + table;
    for (int ch = 0; ch < p.used; ++ch) {
        p.tableAt[ch] = d.imageAt + int64_t(ch) * d.height * cb;
        p.dataAt[ch] = at;
        // RLE channels have no stored offsets. Adding up the row counts of one channel gives the
        // place where the next one starts.
        Cursor counts(f, p.tableAt[ch], p.tableAt[ch] + int64_t(d.height) * cb);
        int64_t total = 0;
        for (uint32_t y = 0; y < d.height; ++y) {
            uint32_t n = 0;
            if (!(cb == 2 ? counts.u16(n) : counts.u32(n)) || n > p.maxPacked)
                return false;
            total += n;
        }
        if (total > f.size() - at)
            return false;
        at += total;
    }
    return true;
}

// The merged image row by row, channels interleaved in file order, native byte order.
class RowReader {
public:
    // Each channel gets its own cursor, so planes stored one after another can be read in step
    // without holding the image. The document and the plan are kept by reference and must outlive
    // the reader.
    RowReader(const InFile& f, const Document& d, const Plan& p) : d_(d), p_(p)
    {
        for (int ch = 0; ch < p.used; ++ch) {
            data_.emplace_back(f, p.dataAt[ch], f.size());
            if (d.compression == kRle)
                counts_.emplace_back(f, p.tableAt[ch], p.dataAt[0]);
        }
        plane_.resize(p.rowBytes);
        packed_.resize(p.maxPacked);
        row_.resize(p.rowBytes * size_t(p.used));
    }

    // Gives the rows from top to bottom, one for each call, and nullptr when a channel cannot be
    // read or unpacked. The returned buffer is overwritten by the next call.
    const uint8_t* next()
    {
        for (int ch = 0; ch < p_.used; ++ch) {
            if (!readPlane(ch))
                return nullptr;
            interleave(ch);
        }
        return row_.data();
    }

private:
    bool readPlane(int ch)
    {
        if (d_.compression == kRaw)
            return data_[size_t(ch)].get(plane_.data(), plane_.size());
        uint32_t n = 0;
        Cursor& counts = counts_[size_t(ch)];
        // The count is read from the file a second time here, so it is checked again before it is
        // used as a length for packed_.
        if (!(d_.flavour.countBytes() == 2 ? counts.u16(n) : counts.u32(n)) || n > packed_.size())
            return false;
        return data_[size_t(ch)].get(packed_.data(), n) && unpackBits(packed_.data(), n, plane_.data(), plane_.size());
    }

    // Spreads one plane over the pixels of the row. With three channels, channel 1 of pixel 2 goes
    // to sample 1 + 2 * 3 = 7.
    void interleave(int ch)
    {
        const size_t w = d_.width, step = size_t(p_.used);
        if (d_.depth == 8) {
            uint8_t* o = row_.data() + ch;
            for (size_t x = 0; x < w; ++x)
                o[x * step] = plane_[x];
        } else {
            auto* o = reinterpret_cast<uint16_t*>(row_.data()) + ch;
            for (size_t x = 0; x < w; ++x)
                o[x * step] = uint16_t(getBE16(plane_.data() + 2 * x));
        }
    }

    const Document& d_;
    const Plan& p_;
    std::vector<Cursor> data_, counts_;
    std::vector<uint8_t> plane_, packed_, row_;
};

int load(cbl::_FormatRecord& rec, bool big)
{
    InFile f;
    if (!f.open(nativePath(rec.path)))
        return fmt::kNotThisFormat;
    Document d;
    const int found = readDocument(f, big, d);
    if (found != fmt::kLoaded)
        return found;
    Plan plan;
    if (!makePlan(f, d, plan))
        return fmt::kBadFile; // unread variants, truncated or inconsistent data
    // The record's size and type describe the destination on entry. They are saved here because
    // the next lines overwrite the size with that of the file.
    const int destWidth = rec.width, destHeight = rec.height;
    const int32_t destType = rec.pixelType;
    rec.width = int(d.width);
    rec.height = int(d.height);
    rec.filePixelType = filePixelType(plan.out);
    rec.xResolution = d.xResolution;
    rec.yResolution = d.yResolution;
    // A profile that cannot be read is left out without failing the load.
    if (d.iccAt >= 0 && d.iccSize > 0 && rec.iccData && rec.iccLength) {
        std::vector<uint8_t> icc(d.iccSize);
        if (f.read(d.iccAt, icc.data(), icc.size()))
            deliverIcc(rec, icc.data(), icc.size());
    }
    // Without a destination the host only asks for the properties, which are all set by now.
    if (!hasDestination(rec))
        return fmt::kLoaded;
    if (destWidth != rec.width || destHeight != rec.height || !isHostLayout(destType))
        return fmt::kBadFile;

    RowReader rows(f, d, plan);
    RowProgress progress(rec, int(d.height));
    for (uint32_t y = 0; y < d.height; ++y) {
        const uint8_t* samples = rows.next();
        if (!samples)
            return fmt::kBadFile;
        void* line = rec.writeLineProc(rec.writeLineContext, int(y));
        if (!line)
            return fmt::kBadFile;
        fileRowToHost(samples, plan.out, destType, line, int(d.width));
        if (rec.writeUnlockProc)
            rec.writeUnlockProc(rec.writeLineContext, int(y));
        progress.row(int(y) + 1);
    }
    progress.finish();
    return fmt::kLoaded;
}

int readXmp(cbl::_FormatRecord& rec, bool big)
{
    InFile f;
    if (!f.open(nativePath(rec.path)))
        return fmt::kNotThisFormat;
    Document d;
    const int found = readDocument(f, big, d);
    // A document without a packet, or a host without a buffer, answers kNotThisFormat; kBadFile is
    // kept for damaged documents.
    if (found != fmt::kLoaded || d.xmpAt < 0 || d.xmpSize == 0 || rec.xmpBufferSize <= 0)
        return found == fmt::kBadFile ? fmt::kBadFile : fmt::kNotThisFormat;
    // Only what fits the host's buffer is read.
    std::string xmp(std::min<size_t>(d.xmpSize, size_t(rec.xmpBufferSize)), '\0');
    if (!f.read(d.xmpAt, xmp.data(), xmp.size()))
        return fmt::kBadFile;
    // Cuts the text at the first zero byte, so trailing zero padding does not reach the host.
    xmp.resize(strnlen(xmp.data(), xmp.size()));
    return copyXmpToHost(rec, xmp);
}

} // namespace

int psdLoad(cbl::_FormatRecord& rec) { return load(rec, false); }
int psbLoad(cbl::_FormatRecord& rec) { return load(rec, true); }
int psdReadXmp(cbl::_FormatRecord& rec) { return readXmp(rec, false); }
int psbReadXmp(cbl::_FormatRecord& rec) { return readXmp(rec, true); }

} // namespace vxfmt
