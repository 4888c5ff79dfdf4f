// Flat Photoshop documents from the host's rows, and the pieces the layered writer shares.
#include "platform/formats/psd_writer.h"

#include "common/pixel_types.h"
#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"
#include "platform/formats/psd_format.h"

#include <cstdio>
#include <cstring>

namespace vxfmt {

namespace fmt = cbl::format;

namespace psd {

int depthFor(int32_t dataPixelType, bool layerRows)
{
    switch (static_cast<cbl::tPixelType>(dataPixelType)) {
    case cbl::tPixelType::pixRGBA8: return 8;
    case cbl::tPixelType::pixRGBA16: return 16;
    // Half and float rows have no depth of their own here; a flat save converts them to 16-bit
    // integers.
    case cbl::tPixelType::pixRGBAHalf:
    case cbl::tPixelType::pixRGBAFloat: return layerRows ? 0 : 16; // layer rows are 8 or 16 bit only
    default: return 0;
    }
}

namespace {

// Appends one image resource block. The size field holds the unpadded length: 5 bytes of data are
// announced as 5 but take up 6.
void putResource(std::vector<uint8_t>& out, uint32_t id, const void* data, size_t size)
{
    out.insert(out.end(), {'8', 'B', 'I', 'M'});
    putBE(out, id, 2);
    putBE(out, 0, 2); // empty name, padded to even
    putBE(out, size, 4);
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + size);
    if (size & 1)
        out.push_back(0);
}

} // namespace

// The result ends right after the image resources. The caller has to append the layer and mask
// section, or at least its zero length, before the merged image.
std::vector<uint8_t> documentHead(const Flavour& flavour, int width, int height, int depth, int channels,
                                  const cbl::_FormatRecord& rec)
{
    std::vector<uint8_t> out{'8', 'B', 'P', 'S'};
    putBE(out, uint64_t(flavour.version()), 2);
    putBE(out, 0, 6);
    putBE(out, uint64_t(channels), 2);
    putBE(out, uint64_t(height), 4);
    putBE(out, uint64_t(width), 4);
    putBE(out, uint64_t(depth), 2);
    putBE(out, kModeRgb, 2);
    putBE(out, 0, 4); // no colour mode data

    // Collected apart from out because the total length of the resources is written in front of
    // them.
    std::vector<uint8_t> res;
    const int32_t x = rec.xResolution > 0 ? rec.xResolution : cbl::format::k72Dpi;
    // A missing vertical resolution takes the horizontal one, so the pixels stay square.
    const int32_t y = rec.yResolution > 0 ? rec.yResolution : x;
    std::vector<uint8_t> resolution;
    putBE(resolution, uint32_t(x), 4);
    putBE(resolution, 1, 2); // pixels per inch
    putBE(resolution, 1, 2); // width shown in inches
    putBE(resolution, uint32_t(y), 4);
    putBE(resolution, 1, 2);
    putBE(resolution, 1, 2);
    putResource(res, kResolutionResource, resolution.data(), resolution.size());
    const unsigned char* icc = nullptr;
    int iccSize = 0;
    if (iccToEmbed(rec, icc, iccSize))
        putResource(res, kIccResource, icc, size_t(iccSize));
    if (rec.xmpPacket && *rec.xmpPacket)
        putResource(res, kXmpResource, rec.xmpPacket, std::strlen(rec.xmpPacket));
    putBE(out, res.size(), 4);
    out.insert(out.end(), res.begin(), res.end());
    return out;
}

// packed_ takes its size from plane_, so plane_ must stay declared before it in the class.
PlanePacker::PlanePacker(int width, int sampleBytes)
    : width_(width), sampleBytes_(sampleBytes), plane_(size_t(width) * size_t(sampleBytes)),
      packed_(packBitsBound(plane_.size()))
{
}

// Gathers one component into a plane, packs it and returns the packed length. The bytes are read
// through data() and last until the next call.
size_t PlanePacker::pack(const uint8_t* row, int component)
{
    const size_t w = size_t(width_);
    if (sampleBytes_ == 1) {
        for (size_t x = 0; x < w; ++x)
            plane_[x] = row[x * 4 + size_t(component)];
    } else {
        const auto* s = reinterpret_cast<const uint16_t*>(row) + component;
        for (size_t x = 0; x < w; ++x) {
            // Samples are stored high byte first whatever the host's byte order: 0x1234 becomes
            // 0x12, 0x34.
            const uint16_t v = s[x * 4];
            plane_[2 * x] = uint8_t(v >> 8);
            plane_[2 * x + 1] = uint8_t(v);
        }
    }
    return packBits(plane_.data(), plane_.size(), packed_.data());
}

// The running total in bytes later tells MergedImageWriter::finish how much to copy and where the
// next channel begins.
bool ChannelSink::add(const uint8_t* packed, size_t n, int countBytes)
{
    bytes += int64_t(n);
    return counts.putBE(n, countBytes) && data.put(packed, n);
}

// fd_ stays -1 when a step fails, which is what ok() reports.
SaveTarget::SaveTarget(const cbl::_FormatRecord& rec)
{
    // The stream is flushed before its descriptor is used directly, so no buffered bytes can land
    // among the later writes.
    if (!out_.open(nativePath(rec.path), cbl::SafeFile::kReadableByAll) || std::fflush(out_.file()) != 0)
        return;
    fd_ = fileno(out_.file());
    const std::string& temp = out_.tempPath();
    // The folder of the temporary file also takes the spill files: /a/b.tmp gives /a, and a bare
    // name gives the current folder.
    const size_t slash = temp.rfind('/');
    folder_ = slash == std::string::npos ? std::string(".") : temp.substr(0, slash);
}

// Lays out the section as the compression field, four tables of row counts, then the data of the
// four channels. An early return leaves ok_ false, so callers check ok() before adding rows.
MergedImageWriter::MergedImageWriter(SaveTarget& target, int64_t at, const Flavour& flavour, int width, int height,
                                     int sampleBytes)
    : target_(target), flavour_(flavour), packer_(width, sampleBytes)
{
    const uint8_t rle[2] = {0, uint8_t(kRle)};
    if (!writeAt(target.fd(), at, rle, 2))
        return;
    const int64_t table = int64_t(height) * flavour.countBytes();
    // With 100 rows and 2-byte counts each table takes 200 bytes, so the data starts at at + 2 +
    // 800.
    dataAt_ = at + 2 + 4 * table;
    for (int ch = 0; ch < 4; ++ch) {
        ChannelSink sink;
        sink.counts = OutStream(target.fd(), at + 2 + ch * table);
        // Only channel 0 has a known place in the file from the start. Where the others begin
        // depends on the packed size of those before them, which is known only after the last row.
        if (ch == 0) {
            sink.data = OutStream(target.fd(), dataAt_);
        } else {
            spills_.push_back(std::make_unique<SpillFile>(target.folder()));
            if (spills_.back()->fd() < 0)
                return;
            sink.data = OutStream(spills_.back()->fd(), 0);
        }
        sinks_.push_back(std::move(sink));
    }
    ok_ = true;
}

bool MergedImageWriter::add(const uint8_t* rgbaRow)
{
    // A failure sticks in ok_, so later rows are not packed or written.
    for (int ch = 0; ch < 4 && ok_; ++ch) {
        const size_t n = packer_.pack(rgbaRow, ch);
        ok_ = sinks_[size_t(ch)].add(packer_.data(), n, flavour_.countBytes());
    }
    return ok_;
}

bool MergedImageWriter::finish()
{
    // All streams are flushed first, because copyFile reads the spill files through their
    // descriptors and would miss bytes still buffered.
    for (auto& s : sinks_)
        ok_ = ok_ && s.flush();
    int64_t at = dataAt_ + sinks_[0].bytes;
    // If channels 0 and 1 packed to 500 and 300 bytes, channel 1 goes to dataAt_ + 500 and channel
    // 2 to dataAt_ + 800. Channel 0 has no spill file, hence ch - 1.
    for (size_t ch = 1; ok_ && ch < sinks_.size(); ++ch) {
        ok_ = copyFile(spills_[ch - 1]->fd(), sinks_[ch].bytes, target_.fd(), at);
        at += sinks_[ch].bytes;
    }
    return ok_;
}

} // namespace psd

namespace {

using namespace psd;

// Writes head, empty layer section and merged image in file order. Each failure returns before
// commit, so no partly written document is committed.
int writeFlat(cbl::_FormatRecord& rec, const Flavour& flavour)
{
    const int w = rec.width, h = rec.height;
    const int32_t type = rec.dataPixelType;
    const int depth = depthFor(type, false);
    // These tests come before SaveTarget is built, so a refused save creates no temporary file.
    if (w <= 0 || h <= 0 || w > flavour.maxSide() || h > flavour.maxSide() || !rec.readLineProc || !depth ||
        !isHostLayout(type))
        return fmt::kNotThisFormat;
    SaveTarget target(rec);
    if (!target.ok())
        return fmt::kNotThisFormat;
    std::vector<uint8_t> head = documentHead(flavour, w, h, depth, 4, rec);
    putBE(head, 0, flavour.lengthBytes()); // no layer and mask section
    if (!writeAt(target.fd(), 0, head.data(), head.size()))
        return fmt::kNotThisFormat;
    const int sampleBytes = depth / 8;
    MergedImageWriter merged(target, int64_t(head.size()), flavour, w, h, sampleBytes);
    if (!merged.ok())
        return fmt::kNotThisFormat;
    const SampleKind kind = depth == 16 ? SampleKind::u16 : SampleKind::u8;
    std::vector<uint8_t> row(size_t(w) * 4 * size_t(sampleBytes));
    RowProgress progress(rec, h, RowProgress::Direction::Write);
    for (int y = 0; y < h; ++y) {
        const void* line = rec.readLineProc(rec.readLineContext, y);
        if (!line)
            return fmt::kNotThisFormat;
        // The line belongs to the host and is converted before it is unlocked; from then on only
        // the copy in row is used.
        hostRowToFile(line, type, row.data(), kind, 4, w);
        if (rec.readUnlockProc)
            rec.readUnlockProc(rec.readLineContext, y);
        if (!merged.add(row.data()))
            return fmt::kNotThisFormat;
        progress.row(y + 1);
    }
    if (!merged.finish() || !target.commit())
        return fmt::kNotThisFormat;
    progress.finish();
    return fmt::kLoaded;
}

int save(cbl::_FormatRecord& rec, bool big)
{
    const Flavour flavour{big};
    // The host's own procedure hands out no layer; a layer provider does. The rows of
    // readLineProc are never read when layers come.
    if (rec.nextLayerProc) {
        // Zeroed first, so layerGetLine stays null when the procedure fills in nothing. The call
        // uses up the first layer, which is why it is handed on to writeLayered.
        cbl::_FormatLayerRecord first{};
        rec.nextLayerProc(&first);
        if (first.layerGetLine)
            return writeLayered(rec, flavour, first);
    }
    return writeFlat(rec, flavour);
}

} // namespace

int psdSave(cbl::_FormatRecord& rec) { return save(rec, false); }
int psbSave(cbl::_FormatRecord& rec) { return save(rec, true); }

} // namespace vxfmt
