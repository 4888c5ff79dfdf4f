#pragma once
// The panorama-wide tone settings the exposure step derives from the corrected images:
// reference choice, sample thinning, normalisation gain, tone table and output levels.
#include <cstdint>
#include <vector>

namespace cbl::exposure_levels {

// Index of the mean brightness nearest 128 (the first on a tie); -1 for none.
int referenceIndex(const std::vector<double>& means);

// Step 1, 2 or 4 that brings the samples of all lists to at most maxTotal (4 when even
// that does not); total gets the number of samples taken at that step.
int thinningStep(const std::vector<int>& counts, int maxTotal, int64_t& total);

// 2^(-mean of log2(gain)); 1 without gains or for a result that is not a positive number.
double normalisationGain(const std::vector<double>& gains);

// Output byte per input byte after dividing the irradiance by gain, through the response
// of the five parameters.
void toneTable(const double emor[5], double gain, uint8_t table[256]);

struct Levels {
    int black = 0;
    int white = 255;
};
// Black and white output levels from a brightness histogram whose total is given: the
// darkest and brightest 1 % are clipped, black at most 5, white at least 251.
Levels levelsOf(const uint64_t counts[256], uint64_t total);

} // namespace cbl::exposure_levels
