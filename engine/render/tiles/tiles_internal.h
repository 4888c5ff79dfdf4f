#pragma once
// What the files of the tiled export share.
#include "engine/imaging/stream/stream_image.h"
#include <memory>

namespace cbl {

// A registered pixRGBA8 stream image; null when it cannot be made.
std::unique_ptr<VXRenderer::StreamImage> newTileImage(int width, int height);

// The host's progress entry, when it has one.
void reportTileProgress(int done, int total);

} // namespace cbl
