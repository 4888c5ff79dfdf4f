#pragma once
// The known view angles of the synthetic sets (truth.json under the test data folder) and
// their meaning as the program's image angles.
//
// truth.json: camera x right, y down, z forward; R = Ry(yaw) Rx(pitch) Rz(roll) from camera
// to world, positive pitch looks up, positive roll turns x towards +y, degrees.
#include "support/posed_images.h"
#include <string>
#include <vector>

namespace vxtest {

struct TruthView {
    std::string file;
    double yaw = 0.0, pitch = 0.0, roll = 0.0, hfov = 0.0;
    int width = 0, height = 0;
};

struct Truth {
    std::string source;
    std::string layout;
    std::vector<TruthView> views;
};

// Reads <data>/<folder>/truth.json; false (with out empty) when it is missing or unreadable.
bool readTruth(const std::string& folder, Truth& out);

// The image angles (yaw, pitch, roll, field of view) that place the view where truth.json says.
Pose poseOf(const TruthView& view);

// equirect/examplepano.jpg: column 0 looks at truth yaw -180, the centre column at yaw 0.
// A panorama of it with pan 0 at its left edge sees a view at yaw + kEquirectYawShift.
constexpr double kEquirectYawShift = 180.0;

// Re-projection camera angles (degrees) that show a view: the camera turns yaw, then pitch,
// then roll about the world's forward axis, so the truth rotation, yaw shifted by yawShift,
// is factored again in that order. The truth field of view spans the outer pixel edges, the
// camera's spans the outer pixel centres: fov = 2 atan(tan(hfov / 2) (width - 1) / width).
struct CameraAngles {
    double yaw = 0.0, pitch = 0.0, roll = 0.0, fov = 0.0;
};
CameraAngles cameraOf(const TruthView& view, double yawShift);

} // namespace vxtest

namespace cbl {
class PanoImage;
}

namespace vxtest {

// Reads a JPEG of the test data through the standard format plug-in as 8-bit RGBA; null when
// it cannot be read. width and height are the file's known size.
std::unique_ptr<cbl::PanoImage> readDataImage(const std::string& relative, int width, int height);

} // namespace vxtest
