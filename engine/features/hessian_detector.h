#pragma once
// Scale-invariant keypoints from the determinant of the Hessian over a three-level image
// pyramid (nine response layers), refined to sub-pixel position and thinned per grid cell.
#include "engine/features/byte_image.h"
#include "engine/features/feature.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/registration/registration_config.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace cbl {
class BinaryImage;
}

namespace cbl::VXDetection {

// Diagnostic millisecond sums over all detections of the process.
inline std::atomic<int64_t> response_time{0};
inline std::atomic<int64_t> find_time{0};
inline std::atomic<int64_t> subscale_time{0};

// Float pixels in the byteImage layout; all zero after construction.
struct floatImage {
    float* data = nullptr; // owned
    int32_t width = 0;
    int32_t height = 0;

    floatImage(int32_t w, int32_t h);
    floatImage(const floatImage&) = delete;
    floatImage& operator=(const floatImage&) = delete;
    ~floatImage() { delete[] data; }

    float at(int x, int y) const { return data[size_t(y) * size_t(width) + size_t(x)]; }
    float& at(int x, int y) { return data[size_t(y) * size_t(width) + size_t(x)]; }
};

struct DHIPPyramid {
    struct Level {
        byteImage* image = nullptr;
        floatImage* resp9 = nullptr;
        floatImage* resp11 = nullptr;
        floatImage* resp15 = nullptr;
    };
    Level levels[3];
    floatImage* layers[9] = {}; // increasing scale: level 0 resp9, resp11, resp15, level 1 ...
    int32_t step = 1;
    float dxx9[81], dyy9[81], dxy9[81];
    float dxx11[121], dyy11[121], dxy11[121];
    float dxx15[225], dyy15[225], dxy15[225];

    // Builds the three level images from a copy of img (responses are left to the caller).
    DHIPPyramid(const byteImage& img, int32_t step);
    DHIPPyramid(const DHIPPyramid&) = delete;
    DHIPPyramid& operator=(const DHIPPyramid&) = delete;
    ~DHIPPyramid();

    // The three response layers of one level: Dxx * Dyy - Dxy^2 at every step-th pixel where
    // the kernel fits, 0 elsewhere.
    void createResponses(int level);

    // The 2 x 2 mean of src ((a + b + c + d + 2) >> 2); a missing last row or column repeats
    // the one before it. Sides 0 or 1 give 1.
    static byteImage* halve(const byteImage& src);

private:
    void freeAll();
};

// Derivatives of the response at one position, in layer samples.
struct DHIPDerivatives {
    double v = 0; // the centre sample
    double dx = 0, dy = 0, ds = 0;
    double dxx = 0, dyy = 0, dss = 0, dxy = 0, dxs = 0, dys = 0;
};

class DHIPDetector {
public:
    byteImage* image;                   // not owned
    void (*progress)(int, int);         // may be null
    _REGISTRATION_CONFIG* config;
    DHIPPyramid* pyramid = nullptr;     // owned
    double threshold;
    int32_t step;

    // Builds the pyramid and all nine response layers.
    DHIPDetector(byteImage* img, _REGISTRATION_CONFIG& config, void (*progress)(int, int));
    DHIPDetector(const DHIPDetector&) = delete;
    DHIPDetector& operator=(const DHIPDetector&) = delete;
    ~DHIPDetector();

    // Replaces list by the refined keypoints whose position lies in rect (level-0 pixels,
    // right and bottom exclusive).
    void detectAndAddFeatures(std::vector<Feature*>& list, const _trect& rect);

    // The two phases of detectAndAddFeatures. findCandidates appends the 3 x 3 x 3 maxima
    // (by layer, row, column); refineKeypoint moves one to its sub-pixel position and says
    // whether it survives (the rect is not tested).
    void findCandidates(std::vector<Feature*>& out, const _trect& rect);
    bool refineKeypoint(Feature& f) const;
    // Appends to the list of detectAndAddFeatures the keypoints that lower limits find in its
    // sparse thinning cells (see kFaintCellDivisor); nothing when no cell is sparse.
    void addFaintKeypoints(std::vector<Feature*>& list, const _trect& rect);
    DHIPDerivatives derivatives(int layer, float x, float y) const;

    // Sets `masked` from the mask (of any size; scaled onto imgW x imgH). Without a mask or with
    // ignoreMask every keypoint is unmasked.
    static void disableMaskedFeatures(std::vector<Feature*>& list, const BinaryImage* mask, int imgW,
                                      int imgH, bool ignoreMask);

    // The four thinning passes; returns whether the last one removed keypoints.
    bool filterKeypoints(std::vector<Feature*>& list, const _REGISTRATION_CONFIG& config) const;
    // One pass: at most maxPerCell keypoints (the strongest) per cell; returns whether it
    // removed any.
    static bool filterKeypoints(std::vector<Feature*>& list, float cellW, float cellH, int maxPerCell,
                                float offX, float offY);
    // Keypoints kept per 10-pixel cell in the first two thinning passes.
    static int smallCellLimit(const _REGISTRATION_CONFIG& config);

    // Level-0 pixels per pixel of a layer's level (1, 2 or 4). Pixel u of that level has its
    // centre at level-0 position f * u + (f - 1) / 2.
    static float levelFactor(int layer);

private:
    float sample(int layer, float u, float v) const;
};

// Sky and haze: the fixed response limits suit textured parts of a view and leave faint ones
// (clouds, fog) with no keypoint at all. A thinning cell holding fewer than featuresPerCell /
// kFaintCellDivisor keypoints is filled up to that count with the strongest of those found
// with both limits multiplied by kFaintResponseFactor.
constexpr int kFaintCellDivisor = 4;
constexpr double kFaintResponseFactor = 0.1;

// The whole Hessian path on one grey image: detect on the whole image (adding faint keypoints
// where the image is faint), let `prune` drop
// keypoints (the image-circle filter), set the mask flags, thin, orient and describe. The
// caller frees grey and rescales the positions. mask may be null.
void detectHessianFeatures(std::vector<Feature*>& list, byteImage* grey, const BinaryImage* mask,
                           bool ignoreMask, _REGISTRATION_CONFIG& config, void (*progress)(int, int),
                           const std::function<void(std::vector<Feature*>&)>& prune = {});

} // namespace cbl::VXDetection
