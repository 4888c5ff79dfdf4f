/*
 * Owns the layer pictures, loads them from files and moves flat layers between the two 2-D
 * layouts. The destructor deletes each picture, so the copying constructor duplicates them, while
 * records from getImageListCopy must not outlive this list's pictures.
 */
#include "engine/document/layers/layer_images.h"

#include "engine/document/layers/picture_load.h"

#include <algorithm>
#include <cmath>

namespace cbl {

LayerImages::LayerImages(LayerImages* other)
{
    if (!other)
        return;
    list = other->list;
    for (_LayerImage& layer : list)
        if (layer.image)
            layer.image = new InputImage(layer.image);
    spherical2D = other->spherical2D;
    visible = other->visible;
}

LayerImages::~LayerImages()
{
    for (_LayerImage& layer : list)
        delete layer.image;
    list.clear();
}

InputImage* LayerImages::loadLayerImage(const wchar_t* path)
{
    if (!path)
        return nullptr;
    ImageReader reader;
    if (!probePicture(path, reader))
        return nullptr;
    PanoImage* pixels = nullptr;
    // A header without a size is no failure: the picture comes back with a null fullImage, which
    // the renderer skips.
    if (reader.options.width > 0 && reader.options.height > 0) {
        pixels = readPicturePixels(reader);
        if (!pixels)
            return nullptr;
    }
    auto* picture = new InputImage();
    picture->fullImage = pixels;
    return picture;
}

void LayerImages::getImageListCopy(std::vector<_LayerImage>* out) const
{
    if (out)
        *out = list;
}

void LayerImages::setSpherical2D(bool spherical)
{
    if (spherical == spherical2D)
        return;
    for (_LayerImage& layer : list) {
        if (layer.is3D)
            continue;
        if (layer.x < 0.0)
            layer.x += 1.0;
        if (spherical) {
            const double phi =
                std::clamp(std::atan((layer.y - 0.5) / -kTangentLayoutScale), -kMaxLayoutLatitude, kMaxLayoutLatitude);
            layer.y = phi / -kPi + 0.5;
        } else {
            const double phi = std::clamp((0.5 - layer.y) * kPi, -kMaxLayoutLatitude, kMaxLayoutLatitude);
            // Latitudes beyond 70 degrees end on the edge, so a round trip can lose them: y 0.05
            // (81 degrees) becomes 0, which converts back to about 0.11.
            layer.y = std::clamp(std::tan(phi) * -kTangentLayoutScale + 0.5, 0.0, 1.0);
        }
    }
    spherical2D = spherical;
}

} // namespace cbl
