#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"

namespace cbl {

bool PreviewRenderer::showHotspotsPermanently = false;
bool Renderer3D::showImgNumber = false;
int ThumbnailRenderer::thumbSize = 196;

} // namespace cbl
