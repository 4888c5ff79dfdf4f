#pragma once
// Get-line/unlock-line pairs over a stream image given as the context.

namespace cbl {

unsigned char* getLineDSImage(void* streamImage, int row);
void unlockLineDS(void* streamImage, int row);

} // namespace cbl
