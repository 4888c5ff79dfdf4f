#pragma once
// The planar view of a finished panorama. Until the view's own settings and preview are built
// this is only the dialog with the extent it was given.
#include <QDialog>

namespace cbl {
class PanoImage;
class PanoramaBase;
} // namespace cbl

class RectilinearDialog : public QDialog {
public:
    explicit RectilinearDialog(QWidget* parent) : QDialog(parent) { resize(800, 640); }

    // The extent in degrees; document null in viewer mode. Before the dialog is shown.
    void setPano(cbl::PanoImage* image, double minPan, double maxPan, double minTilt, double maxTilt,
                 bool spherical, bool wrap, void* transform, cbl::PanoramaBase* doc)
    {
        panoImage = image;
        panoSection[0] = minPan;
        panoSection[1] = maxPan;
        panoSection[2] = minTilt;
        panoSection[3] = maxTilt;
        sphericalPano = spherical;
        wrapAround = wrap;
        displayTransform = transform;
        document = doc;
    }

    cbl::PanoImage* panoImage = nullptr;
    cbl::PanoramaBase* document = nullptr;
    void* displayTransform = nullptr;
    double panoSection[4] = {0, 0, 0, 0};
    bool sphericalPano = true;
    bool wrapAround = false;
};
