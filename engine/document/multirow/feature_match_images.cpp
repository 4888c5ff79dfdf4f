// What the matcher needs of input images, which live above it.
#include "engine/document/input_image.h"
#include "engine/features/feature_match.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"

namespace cbl {

namespace VXMatching {

int imageCount(const InputImages& images)
{
    return int(images.size());
}

} // namespace VXMatching

namespace VXDetection {

void FeatureMatch::findMostSimilarFeatureProjection(InputImage* src, InputImage* dst, Feature* f,
                                                    int* outIndex, double* outDistance,
                                                    double radiusFactor, _REGISTRATION_CONFIG& config)
{
    *outIndex = -1;
    *outDistance = -1.0;
    if (!src || !dst || !f)
        return;
    const tImageDimension& srcSize = src->dimension(inputWorking);
    // The keypoint relative to the source centre, through the sphere into the destination.
    const VXRenderer::Mapper toSphere(false, src->projection.getMapping(srcSize),
                                      VXRenderer::mappingTransform());
    _t2DR p{toSphere.forwardImage.centre.x + (f->x - srcSize.width / 2.0),
            toSphere.forwardImage.centre.y + (f->y - srcSize.height / 2.0), 0.0};
    if (!toSphere.transform(p))
        return;
    tP4D direction{p.x, p.y, p.r, 1.0};
    double x = -1.0, y = -1.0;
    if (!VirtualCamera::hitsImage(dst, inputWorking, direction, x, y) || dst->features.empty())
        return;
    const double radius = 2.0 * dst->dimension(inputWorking).halfDiagonal * radiusFactor;
    findMostSimilarNear(dst->features, f, x, y, radius, config, outIndex, outDistance);
}

} // namespace VXDetection
} // namespace cbl
