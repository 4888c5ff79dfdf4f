#pragma once
// The render panel's choices that need no widget: the interpolation list, the output size
// rules (megapixels, the automatic scale, the formats that can hold an output) and the crop of
// the automatic section to an aspect ratio.
#include "common/geometry_types.h"

#include <cstdint>

class ImageFormats;

namespace cbl::render_choices {

// The interpolation list's entry for each mode and back; unknown values give bicubic.
int interpolationModeOf(int index);
int interpolationIndexOf(int mode);

// Above this many whole megapixels the output is rendered straight into its files.
constexpr int64_t kMemoryRenderMegapixels = 500;

double megapixels(int64_t width, int64_t height);
bool rendersToDisk(int64_t width, int64_t height);
// Scale that brings a full width x height down to proposedMegapixels; 1 when it fits.
double automaticScale(int64_t width, int64_t height, int proposedMegapixels);

// Bytes of the written pixels: three or six a pixel for 8 and 16 bits (alpha is not written).
double outputBytes(int64_t width, int64_t height, int pixelBytes);
// False when a size limit of the output rules the format out.
bool formatHoldsOutput(const ImageFormats& host, int id, int64_t width, int64_t height, int pixelBytes);

// The section cut to the width-to-height ratio around its middle; cylindrical tilts count as
// at most 70 degrees. False (section unchanged) when it has no extent or already has the ratio.
bool cropToRatio(_tFOVSection& section, double ratio, bool spherical);

} // namespace cbl::render_choices
