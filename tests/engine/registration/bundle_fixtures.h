#pragma once
// Synthetic rigs for bundle adjustment: images of a given size (no pixels) at known
// orientations, and matched pairs whose control points follow the adjustment's camera model.
#include "engine/document/input_image.h"
#include "engine/features/image_match.h"
#include "engine/registration/lens_image_group.h"
#include "support/posed_images.h"

#include <memory>
#include <random>
#include <vector>

namespace vxtest {

// Image to world rotation R = Ry(yaw) Rx(pitch) Rz(roll), row-major, degrees in.
void rotationOf(double yaw, double pitch, double roll, double* m);
// Angle in degrees of (Ra^T Rb)(Ta^T Tb)^T: how far the estimated relative rotation of two
// images is from the true one.
double relativeRotationError(const Pose& estA, const Pose& estB, const Pose& trueA, const Pose& trueB);

// Rectilinear focal length in pixels.
double focalOf(int width, double hFov);

struct Rig {
    std::vector<std::unique_ptr<cbl::InputImage>> owned;
    cbl::InputImages images;
    std::vector<Pose> truth;
    std::vector<cbl::lensImageGroup> groups;
    std::unique_ptr<cbl::VXMatching::ImageMatch> match;
    int width = 1200, height = 800;
    std::mt19937 rng{7};

    Rig();
    // One image per pose, all of one rectilinear lens group with focal length free.
    void addImages(const std::vector<Pose>& poses, int width, int height);
    // A pair with up to count points seen by both images (noise sigma pixels on the second
    // image's points, the share outliers of points moved anywhere into the second image);
    // null when fewer than minPoints fit. Owned by match.
    cbl::VXMatching::MatchingImgPair* addPair(int a, int b, int count, double sigma = 0.0,
                                              double outliers = 0.0, int minPoints = 6);
    // Pairs between every two images sharing at least minPoints points.
    void addOverlappingPairs(int count, double sigma = 0.0, double outliers = 0.0, int minPoints = 6);
    // A set of all pairs, in order (owned by the match object).
    cbl::VXMatching::PairSet* makeSet();
    Pose poseOfImage(int i) const;
};

} // namespace vxtest
