#pragma once
// The flat-view geometry on a sphere of posed images: the 6-degree grid, every image's
// outline and the crop band, drawn as a spherical or cylindrical 2-D view would.
#include <QImage>

QImage flatGeometrySample(int width, int height, bool spherical);
