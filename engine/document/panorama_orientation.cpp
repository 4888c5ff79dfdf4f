#include "engine/document/panorama_orientation.h"

#include "engine/document/input_image.h"

namespace cbl {

double PanoramaOrientation::getXVectors(const std::vector<InputImage*>& images, tP4D* out, double rollOffset)
{
    if (images.empty())
        return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < images.size(); ++i) {
        tImageProjection& p = images[i]->projection;
        // Restored from the saved value, so subtracting and adding back cannot round it.
        const double roll = p.roll;
        p.roll = roll - rollOffset;
        const tmatrix4x4 m = p.getImageMatrix(images[i]->dimension(inputWorking), 0.0, true);
        p.roll = roll;
        out[i] = {m.at(0, 0), m.at(1, 0), m.at(2, 0), m.at(3, 0)};
        sum += out[i].y * out[i].y;
    }
    return sum / static_cast<double>(images.size());
}

} // namespace cbl
