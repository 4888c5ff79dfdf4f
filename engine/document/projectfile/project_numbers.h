#pragma once
// The domains of the floating-point values a project file stores, one table per record. The
// program writes only values inside them; a value outside is a damaged field, and the file
// is refused before anything is rendered from it.
namespace cbl {

class tImageProjection;
struct _panoconfig;
struct _tRotatedRect;
namespace VXRegistration {
class ExposureCorrection;
class ImageDistortion;
} // namespace VXRegistration

namespace ProjectNumbers {

// The doubles of the parameter block (focal length, sensor, horizon, crop size, exposure
// offset, amount and gain): finite.
bool parametersSound(const _panoconfig& c);
// One image's exposure block as read (gain, vignetting, response, brightness, white balance).
bool exposureSound(const VXRegistration::ExposureCorrection& e);
// A lens model's coefficients and shifts.
bool lensSound(const VXRegistration::ImageDistortion& lens);
// An image's field of view and orientation, its viewpoint correction, its crop circle.
bool orientationSound(const tImageProjection& p);
bool viewpointSound(const tImageProjection& p);
bool circleSound(const tImageProjection& p);
// An imported panorama's field of view and horizon, and its image's field of view and turn.
bool importedSectionSound(double fov, double horizon);
bool importedOrientationSound(double imageFov, double yaw, double pitch, double roll);
// The project's match amount and its red, green and blue factors.
bool matchAmountSound(double amount);
bool colourFactorsSound(const double (&factors)[3]);
// A single-row crop as the program writes it: corners top-left, top-right, bottom-right,
// bottom-left, turning one way round, the top edge running rightwards, no side shorter than
// a pixel.
bool cropSound(const _tRotatedRect& r);

} // namespace ProjectNumbers

} // namespace cbl
