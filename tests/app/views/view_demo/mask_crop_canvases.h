#pragma once
// The mask and crop canvases of the canvas page: two weir photographs with a painted mask
// (one with a round brush outline and the other canvas's cross, one with a square brush in
// red), and a fisheye-like picture with its crop ring.
#include <memory>
#include <string>
#include <vector>

class QWidget;
namespace cbl {
class PanoramaBase;
}

class MaskCropCanvases {
public:
    // The weir document gives the colour management; files are the photographs to show.
    MaskCropCanvases(cbl::PanoramaBase* doc, const std::vector<std::wstring>& files);
    ~MaskCropCanvases();

    QWidget* row(QWidget* parent); // the three canvases side by side
    void start();                  // scroll bars and first positions, once shown

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
