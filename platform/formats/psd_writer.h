#pragma once
// Pieces shared by the flat and the layered Photoshop writers. Channel data is always
// RLE; every row is packed as it arrives, so no image is held in memory.
#include "common/safe_file.h"
#include "engine/imaging/formats/format_record.h"
#include "platform/formats/plugin_support.h"
#include "platform/formats/psd_document.h"
#include "platform/formats/psd_io.h"

#include <memory>
#include <string>
#include <vector>

namespace vxfmt::psd {

// 8 or 16 bits a sample for a write of rows in `dataPixelType`; 0 when not writable.
int depthFor(int32_t dataPixelType, bool layerRows);


// Header, colour mode data and image resources (resolution, ICC, XMP) of the record.
std::vector<uint8_t> documentHead(const Flavour& flavour, int width, int height, int depth, int channels,
                                  const cbl::_FormatRecord& rec);

// Packs one component of rows with four components a pixel (native byte order)
// into big-endian PackBits.
class PlanePacker {
public:
    PlanePacker(int width, int sampleBytes);
    size_t pack(const uint8_t* row, int component);
    const uint8_t* data() const { return packed_.data(); }

private:
    int width_, sampleBytes_;
    std::vector<uint8_t> plane_, packed_;
};

// Where one channel's RLE rows go: a stream for the row byte counts and one for the bytes.
struct ChannelSink {
    OutStream counts;
    OutStream data;
    int64_t bytes = 0;
    bool add(const uint8_t* packed, size_t n, int countBytes);
    bool flush() { return counts.flush() && data.flush(); }
};

// The temporary output of a save with its descriptor; nothing remains unless committed.
class SaveTarget {
public:
    explicit SaveTarget(const cbl::_FormatRecord& rec);
    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& folder() const { return folder_; }
    bool commit() { return out_.commit(true); }

private:
    cbl::SafeFile out_;
    int fd_ = -1;
    std::string folder_;
};

// The merged image section, written as rows (R, G, B, A file samples) arrive:
// channel 0 goes straight to the file, the others to spill files appended at the end.
class MergedImageWriter {
public:
    MergedImageWriter(SaveTarget& target, int64_t at, const Flavour& flavour, int width, int height, int sampleBytes);
    bool ok() const { return ok_; }
    bool add(const uint8_t* rgbaRow);
    bool finish();

private:
    SaveTarget& target_;
    Flavour flavour_;
    PlanePacker packer_;
    std::vector<ChannelSink> sinks_;
    std::vector<std::unique_ptr<SpillFile>> spills_;
    int64_t dataAt_ = 0;
    bool ok_ = false;
};

// Writes the document from the layers of the next-layer procedure; `first` is the
// first layer it handed out.
int writeLayered(cbl::_FormatRecord& rec, const Flavour& flavour, const cbl::_FormatLayerRecord& first);

} // namespace vxfmt::psd
