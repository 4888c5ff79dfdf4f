/*
 * Line callbacks over a stream image: getting a row asks for write access and holds it until the
 * unlock.
 */
#include "engine/imaging/stream/line_providers.h"
#include "engine/imaging/stream/stream_image.h"

namespace cbl {

unsigned char* getLineDSImage(void* streamImage, int row)
{
    return static_cast<VXRenderer::StreamImage*>(streamImage)->getLine(row, false);
}

void unlockLineDS(void* streamImage, int row)
{
    static_cast<VXRenderer::StreamImage*>(streamImage)->unlockLine(row);
}

} // namespace cbl
