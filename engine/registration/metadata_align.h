#pragma once
// The rotation that carries the aligned panorama onto the world frame of the images'
// orientation metadata: one angle residual per image.
#include "common/geometry_types.h"
#include "engine/registration/minimize_task.h"

#include <vector>

namespace cbl::VXRegistration {

class MinimizeMetadataAlign : public MinimizeTask {
public:
    std::vector<tP4D> metaDirections;    // viewing directions from the metadata
    std::vector<tP4D> alignedDirections; // the same images' directions as aligned
    std::vector<double> buffer;

    // n images; the parameters (yaw, pitch, roll in degrees) start at 0.
    explicit MinimizeMetadataAlign(int n);
    ~MinimizeMetadataAlign() override;

    void getBounds(double*, double*, double*) override {}
    // Residual i: the angle (radians) between R * alignedDirections[i] and metaDirections[i].
    void evaluate(const double* params, double* residuals, int32_t, int32_t, const int32_t*) override;
    bool isConstrained() override { return false; }
};

} // namespace cbl::VXRegistration
