#pragma once
// A document's layer images. Stand-in: an empty, visible list; the layer-image issue fills it.
namespace cbl {

class LayerImages {
public:
    bool visible = true;
};

} // namespace cbl
