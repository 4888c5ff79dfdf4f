// The layer block of the project file: a count, then one 1128-byte record per layer.
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/document/projectfile/project_file.h"

#include "common/string_utils.h"

#include <algorithm>
#include <cstring>

namespace cbl {

namespace {

// At most max bytes of UTF-8, cut before a character that would not fit whole.
std::string cutAtCharacter(const std::string& text, size_t max)
{
    if (text.size() <= max)
        return text;
    // text[n] is the first byte left out. While it is a continuation byte (10xxxxxx), the cut
    // would split a character, so it moves back. With max 4, the bytes 61 62 63 C3 A9 are cut to
    // 3, as A9 continues C3.
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

std::wstring withSlashes(std::wstring name)
{
    std::replace(name.begin(), name.end(), L'\\', L'/');
    return name;
}

} // namespace

void ProjectFile::saveLayerImages(ProjectWriter& out, PanoramaBase* document, const std::wstring& projectPath)
{
    const LayerImages* layers = document ? document->layerImages : nullptr;
    // Layers without an image count too, since each of them gets a record below.
    out.writeInt32(layers ? static_cast<int32_t>(layers->list.size()) : 0);
    if (!layers)
        return;
    for (const _LayerImage& layer : layers->list) {
        out.writeInt32(layer.is3D ? 1 : 0);
        out.writeZeros(4);
        if (layer.image) {
            const tImageProjection& p = layer.image->projection;
            out.writeDouble(p.yaw);
            out.writeDouble(p.pitch);
            out.writeDouble(p.roll);
            out.writeDouble(p.hFov);
        } else {
            // Stands for the four projection doubles, so that the record keeps its size: 8 + 32 +
            // 64 + 1024 = 1128 bytes.
            out.writeZeros(32);
        }
        for (double v : {layer.x, layer.y, layer.size, layer.angle, layer.renderX, layer.renderY, layer.renderSize,
                         layer.renderAngle})
            out.writeDouble(v);
        // A name too long for the field is cut; the layer then loads as missing.
        const std::string name =
            cutAtCharacter(getImgFileName(projectPath, withSlashes(layer.fileName)), kLayerNameBytes - 1);
        out.writeBytes(name.data(), name.size());
        // The name has at most 1023 bytes, so at least one zero always ends it.
        out.writeZeros(kLayerNameBytes - name.size());
    }
}

bool ProjectFile::loadLayerImages(ProjectReader& in, pano_header*, PanoramaBase* document)
{
    const int32_t count = in.readInt32();
    // The whole block must be there before the first record is read.
    if (!in.ok() || !in.fits(count, kLayerRecordBytes))
        return false;
    LayerImages* layers = document ? document->layerImages : nullptr;
    for (int32_t i = 0; i < count; ++i) {
        _LayerImage layer;
        layer.is3D = in.readInt32() != 0;
        in.skip(4);
        // Held back until the image is loaded, because the projection they belong to is part of
        // that image.
        double placement[4];
        for (double& v : placement)
            v = in.readDouble();
        for (double* v : {&layer.x, &layer.y, &layer.size, &layer.angle, &layer.renderX, &layer.renderY,
                          &layer.renderSize, &layer.renderAngle})
            *v = in.readDouble();
        char field[kLayerNameBytes];
        if (!in.readBytes(field, sizeof(field)))
            return false;
        // A field without its NUL ends at the record's last byte.
        const size_t length = std::find(field, field + sizeof(field), '\0') - field;
        layer.fileName = withSlashes(Utf8ToWString(std::string(field, length)));
        // Without a layer list the records are still consumed, so the stream ends up behind the
        // block.
        if (!layers)
            continue;
        const std::wstring found = checkExistence(layer.fileName, altImagePath);
        // A layer whose picture is missing or unreadable is left out and the next record is read;
        // this does not make the load fail.
        if (found.empty())
            continue;
        layer.image = LayerImages::loadLayerImage(found.c_str());
        if (!layer.image)
            continue;
        tImageProjection& p = layer.image->projection;
        // Set after loading, so the stored placement replaces whatever projection the loaded image
        // came with.
        p.yaw = placement[0];
        p.pitch = placement[1];
        p.roll = placement[2];
        p.hFov = placement[3];
        layers->list.push_back(layer);
    }
    return in.ok();
}

} // namespace cbl
