#pragma once
// How the views rate a matched set or pair by its RMS error: a colour from green to red and
// a word from "Sehr gut" to "Schlecht".
#include <cstdint>

namespace cbl {

// 0x00ff00 below 0.4, 0xff0000 above 2 (and for a value that is not a number), a blend of
// red and green between them.
uint32_t rmsColour(double rms);

// 0 very good (below 0.4), 1 good (below 0.8), 2 fairly good (below 1.5), 3 not good
// (below 2), 4 bad.
int matchQuality(double rms);

// The German source words of the five grades, in grade order.
extern const char* const kMatchQualityWords[5];

} // namespace cbl
