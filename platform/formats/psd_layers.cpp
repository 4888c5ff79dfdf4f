// Layered Photoshop documents. The layer provider is walked four times: pass 0 gives
// the sizes, pass 1 is packed only to learn each channel's length, pass 2 is packed
// again and written in place, and the first entry of pass 3 is the merged image.
// Layer rows are B, G, R, A with opacity; merged rows are in the host's layout.
#include "platform/formats/pixel_rows.h"
#include "platform/formats/plugin_support.h"
#include "platform/formats/psd_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace vxfmt::psd {

namespace fmt = cbl::format;

namespace {

// File channels -1 (transparency), 0 red, 1 green, 2 blue, taken from B, G, R, A rows.
constexpr int kLayerChannels = 4;
constexpr int kChannelIds[kLayerChannels] = {-1, 0, 1, 2};
constexpr int kComponent[kLayerChannels] = {3, 2, 1, 0};

struct Layer {
    int width = 0, height = 0;
    std::string name;
    std::array<int64_t, kLayerChannels> bytes{}; // packed channel data, from pass 1
    int64_t at = 0;                             // first channel's compression field
};

bool nextLayer(const cbl::_FormatRecord& rec, cbl::_FormatLayerRecord& l)
{
    l = cbl::_FormatLayerRecord{};
    rec.nextLayerProc(&l);
    return l.layerGetLine != nullptr;
}

bool sameSize(const cbl::_FormatLayerRecord& l, const Layer& layer)
{
    return l.layerWidth == layer.width && l.layerHeight == layer.height;
}

int64_t channelLength(const Layer& layer, int ch, const Flavour& flavour)
{
    return 2 + int64_t(layer.height) * flavour.countBytes() + layer.bytes[size_t(ch)];
}

void putLayerRecord(std::vector<uint8_t>& out, const Layer& layer, const Flavour& flavour)
{
    putBE(out, 0, 4); // top
    putBE(out, 0, 4); // left
    putBE(out, uint64_t(layer.height), 4);
    putBE(out, uint64_t(layer.width), 4);
    putBE(out, kLayerChannels, 2);
    for (int ch = 0; ch < kLayerChannels; ++ch) {
        putBE(out, uint16_t(int16_t(kChannelIds[ch])), 2);
        putBE(out, uint64_t(channelLength(layer, ch, flavour)), flavour.lengthBytes());
    }
    out.insert(out.end(), {'8', 'B', 'I', 'M', 'n', 'o', 'r', 'm'});
    out.insert(out.end(), {255, 0, 0, 0}); // opacity, clipping, flags (visible), filler
    const size_t nameBytes = (1 + layer.name.size() + 3) / 4 * 4;
    putBE(out, 4 + 4 + nameBytes, 4);
    putBE(out, 0, 4); // no layer mask
    putBE(out, 0, 4); // no blending ranges
    out.push_back(uint8_t(layer.name.size()));
    out.insert(out.end(), layer.name.begin(), layer.name.end());
    out.resize(out.size() + nameBytes - 1 - layer.name.size(), 0);
}

std::string layerName(const cbl::_FormatLayerRecord& l, size_t index)
{
    const size_t n = l.layerName ? strnlen(l.layerName, 255) : 0;
    return n ? std::string(l.layerName, n) : "Layer " + std::to_string(index + 1);
}

// Pass 1 (measure) or pass 2 (write) over every layer; false when the provider
// changes its mind about the layers or their rows.
bool packLayers(const cbl::_FormatRecord& rec, std::vector<Layer>& layers, int sampleBytes, const Flavour& flavour,
                SaveTarget* target, RowProgress& progress, int64_t& rowsDone)
{
    cbl::_FormatLayerRecord l;
    for (Layer& layer : layers) {
        if (!nextLayer(rec, l) || !sameSize(l, layer))
            return false;
        PlanePacker packer(layer.width, sampleBytes);
        std::array<ChannelSink, kLayerChannels> sinks;
        if (target) {
            int64_t at = layer.at;
            const uint8_t rle[2] = {0, uint8_t(kRle)};
            for (int ch = 0; ch < kLayerChannels; ++ch) {
                if (!writeAt(target->fd(), at, rle, 2))
                    return false;
                sinks[size_t(ch)].counts = OutStream(target->fd(), at + 2);
                sinks[size_t(ch)].data = OutStream(target->fd(), at + 2 + int64_t(layer.height) * flavour.countBytes());
                at += channelLength(layer, ch, flavour);
            }
        }
        for (int y = 0; y < layer.height; ++y) {
            const auto* row = static_cast<const uint8_t*>(l.layerGetLine(l.layerContext, y));
            if (!row)
                return false;
            for (int ch = 0; ch < kLayerChannels; ++ch) {
                const size_t n = packer.pack(row, kComponent[ch]);
                ChannelSink& sink = sinks[size_t(ch)];
                if (!target) {
                    layer.bytes[size_t(ch)] += int64_t(n);
                } else if (sink.bytes + int64_t(n) > layer.bytes[size_t(ch)] ||
                           !sink.add(packer.data(), n, flavour.countBytes())) {
                    return false; // rows differ from pass 1 or the disk failed
                }
            }
            progress.row(int(std::min<int64_t>(++rowsDone, INT32_MAX)));
        }
        for (int ch = 0; target && ch < kLayerChannels; ++ch)
            if (!sinks[size_t(ch)].flush() || sinks[size_t(ch)].bytes != layer.bytes[size_t(ch)])
                return false;
    }
    return !nextLayer(rec, l); // the pass must end where pass 0 ended
}

} // namespace

int writeLayered(cbl::_FormatRecord& rec, const Flavour& flavour, const cbl::_FormatLayerRecord& first)
{
    const int w = rec.width, h = rec.height;
    const int depth = depthFor(rec.dataPixelType, true);
    if (w <= 0 || h <= 0 || w > flavour.maxSide() || h > flavour.maxSide() || !depth)
        return fmt::kNotThisFormat;
    const int sampleBytes = depth / 8;

    // Pass 0: the layers and their sizes.
    std::vector<Layer> layers;
    cbl::_FormatLayerRecord l = first;
    int64_t totalRows = h;
    do {
        if (l.layerWidth <= 0 || l.layerHeight <= 0 || l.layerWidth > flavour.maxSide() ||
            l.layerHeight > flavour.maxSide() || layers.size() == size_t(kMaxLayers))
            return fmt::kNotThisFormat;
        Layer layer;
        layer.width = l.layerWidth;
        layer.height = l.layerHeight;
        layer.name = layerName(l, layers.size());
        layers.push_back(layer);
        totalRows += 2 * int64_t(l.layerHeight);
    } while (nextLayer(rec, l));
    RowProgress progress(rec, int(std::min<int64_t>(totalRows, INT32_MAX)), RowProgress::Direction::Write);
    int64_t rowsDone = 0;

    // Pass 1: channel lengths.
    if (!packLayers(rec, layers, sampleBytes, flavour, nullptr, progress, rowsDone))
        return fmt::kNotThisFormat;

    // Layout: head | layer and mask length | layer info length | count | records |
    // channel data | pad | global mask length | merged image.
    std::vector<uint8_t> head = documentHead(flavour, w, h, depth, 4, rec);
    const int lb = flavour.lengthBytes();
    std::vector<uint8_t> records;
    for (const Layer& layer : layers)
        putLayerRecord(records, layer, flavour);
    int64_t at = int64_t(head.size()) + 2 * lb + 2 + int64_t(records.size());
    const int64_t channelData = at;
    for (Layer& layer : layers) {
        layer.at = at;
        for (int ch = 0; ch < kLayerChannels; ++ch)
            at += channelLength(layer, ch, flavour);
    }
    int64_t layerInfo = 2 + int64_t(records.size()) + (at - channelData);
    const int pad = int(layerInfo & 1);
    layerInfo += pad;
    const int64_t layerAndMask = lb + layerInfo + 4;
    if (!flavour.big && (layerAndMask > int64_t(UINT32_MAX) || at > int64_t(UINT32_MAX)))
        return fmt::kNotThisFormat; // lengths of a PSD are 32-bit
    putBE(head, uint64_t(layerAndMask), lb);
    putBE(head, uint64_t(layerInfo), lb);
    // A negative count: the merged image's alpha channel is its transparency.
    putBE(head, uint16_t(-int16_t(layers.size())), 2);
    head.insert(head.end(), records.begin(), records.end());

    SaveTarget target(rec);
    if (!target.ok() || !writeAt(target.fd(), 0, head.data(), head.size()))
        return fmt::kNotThisFormat;
    const uint8_t tail[5] = {};
    if (!writeAt(target.fd(), at, tail, size_t(pad) + 4))
        return fmt::kNotThisFormat;

    // Pass 2: the channel data, in place.
    if (!packLayers(rec, layers, sampleBytes, flavour, &target, progress, rowsDone))
        return fmt::kNotThisFormat;

    // Pass 3: the merged image.
    if (!nextLayer(rec, l) || l.layerWidth != w || l.layerHeight != h)
        return fmt::kNotThisFormat;
    MergedImageWriter merged(target, at + pad + 4, flavour, w, h, sampleBytes);
    if (!merged.ok())
        return fmt::kNotThisFormat;
    const SampleKind kind = depth == 16 ? SampleKind::u16 : SampleKind::u8;
    std::vector<uint8_t> row(size_t(w) * 4 * size_t(sampleBytes));
    for (int y = 0; y < h; ++y) {
        const void* line = l.layerGetLine(l.layerContext, y);
        if (!line)
            return fmt::kNotThisFormat;
        hostRowToFile(line, rec.dataPixelType, row.data(), kind, 4, w);
        if (!merged.add(row.data()))
            return fmt::kNotThisFormat;
        progress.row(int(std::min<int64_t>(++rowsDone, INT32_MAX)));
    }
    if (!merged.finish() || !target.commit())
        return fmt::kNotThisFormat;
    progress.finish();
    return fmt::kLoaded;
}

} // namespace vxfmt::psd
