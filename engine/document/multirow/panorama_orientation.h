#pragma once
// Whole-panorama rotations over a document's connected images: levelling the horizon from the
// images' horizontal axes, centring, turning, coverage of centre and poles, the automatic
// crop, and baking a single-row horizon correction into the pixels. Only yaw, pitch and roll
// of the images ever change.
#include "common/geometry_types.h"
#include "engine/document/input_image.h"
#include "engine/geometry/matrix4x4.h"

#include <vector>

namespace cbl {

class GridAlign;
class PanoImage;

class PanoramaOrientation {
public:
    std::vector<InputImage*>* images = nullptr;

    explicit PanoramaOrientation(std::vector<InputImage*>* connected) : images(connected) {}
    // The largest section (degrees) the images fill without holes as far as a coverage image
    // of about 0.7 pixels per degree tells; tilt counted as the renderer counts it. A non-zero
    // cropProjection (cylindrical) keeps the tilts within +-70. Without exact: the default
    // section narrowed to the images' valid section.
    void calcCrop(_tFOVSection& section, int cropProjection, bool exact);

    // Writes one X vector (first column of the orientation matrix, with its fourth value)
    // per image into out, with rollOffset (degrees) taken off each roll first, and returns
    // the mean squared y component; 0 and nothing written for an empty list. The images'
    // angles are as before afterwards.
    static double getXVectors(const std::vector<InputImage*>& images, tP4D* out, double rollOffset);

    // Normal of the plane that fits the X vectors of the majority orientation (landscape
    // when landscape images outnumber the others, else portrait and square) best:
    // eigenvector index of the uncentred second-moment matrix, -1 for the smallest
    // eigenvalue (ties to the later index). Normalised when longer than 1e-7.
    // meanSquaredY: of that subset; meanRoll: circular mean of (roll - rollOffset), degrees.
    static tP4D computeUpVector(const std::vector<InputImage*>& images, int index, double rollOffset,
                                double* meanSquaredY, double* eigenvalues, double* eigenvectors,
                                double* meanRoll = nullptr);
    // Turns every image so that up becomes Y = (0, 1, 0). An up vector more than 90 degrees
    // from Y is negated in place first, so the caller sees which way was taken.
    static void applyUpVector(const std::vector<InputImage*>& images, tP4D& up);
    // The best of the three eigenvector candidates (smallest mean squared y after levelling;
    // later index on equal scores). With sidewaysTest, candidates whose mean roll says the
    // camera lay on its side score 1.0. accepted: candidates scoring below 1. The images end
    // exactly as they were.
    static tP4D upVectorWithSmallestY(const std::vector<InputImage*>& images, bool sidewaysTest,
                                      int* index, double* score, int* accepted, double rollOffset);
    // Whether any working copy covers (0, 0, -1), Y and -Y.
    static void checkCenterTopBottom(const std::vector<InputImage*>& images, bool* center, bool* top,
                                     bool* bottom);
    // Every image M becomes T M; angles normalised.
    static void transform(const std::vector<InputImage*>& images, const tmatrix4x4& T);

    // Turns the panorama about Y so that the circular mean yaw becomes targetYaw.
    void centerHorizontal(double targetYaw);
    // Turns the panorama about the viewing axis by roll degrees.
    void transformArbitrary3D(double roll);
    // Turns the panorama so that the first image sits at yaw, pitch and roll 0.
    void centerFirstImg3D();
    // Automatic levelling and centring of an aligned panorama.
    void horizonHeuristic3D(bool hasExifOrientation, GridAlign& grid, int cropProjection,
                            bool fixedOrientation);

    // Re-projects the working copy through the image's own orientation into a panorama of the
    // same kind (2 cylindrical, 4 spherical) and size over section (degrees), so that the
    // horizon correction is in the pixels. The projection record is left to the caller.
    static void applyPanoramaStraightenHorizon(InputImage* image, _tFOVSection& section, tTransformType type);
    // Progress of the re-projection, handed to the host's progress display.
    static void apply_horz_procfunc(int done, int total);
    // Puts rendered's pixels into working; false (working untouched) when rendered is missing,
    // holds no pixels or differs in size.
    static bool takeRenderedPixels(PanoImage* working, PanoImage* rendered);

private:
    struct SavedAngles {
        double yaw, pitch, roll, hFov;
    };
    static std::vector<SavedAngles> saveAngles(const std::vector<InputImage*>& images);
    static void restoreAngles(const std::vector<InputImage*>& images, const std::vector<SavedAngles>& saved);
    // Index of the smallest of three values, the later one on ties.
    static int lowestLaterOnTies(double a, double b, double c);
    // atan2 of the mean sine and cosine of (roll - offset), degrees; 0 for no images.
    static double circularMeanRoll(const std::vector<InputImage*>& images, double offset);
    // Grid centring when the grid is on (at hCenter when its lists are not attached), else 180.
    void centerAsConfigured(GridAlign& grid);
};

} // namespace cbl
