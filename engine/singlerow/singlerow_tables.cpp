/*
 * Fills the gamma table (exponent 1/1.8) and the arc cosine table inside one call_once, so
 * concurrent first callers wait until both are complete.
 */
#include "engine/singlerow/singlerow_tables.h"

#include "engine/singlerow/image_compare.h"

#include <cmath>
#include <mutex>

namespace cbl::singlerow {

uint8_t ImageCompare::Gamma18[256];
double acos_lut[kAcosSteps + 1];

namespace {
std::once_flag tablesFilled;
} // namespace

void fillSingleRowTables()
{
    std::call_once(tablesFilled, [] {
        for (int i = 0; i < 256; ++i)
            ImageCompare::Gamma18[i] = static_cast<uint8_t>(255.0 * std::pow(i / 255.0, 0.5555555555555556) + 0.5);
        // The bound is inclusive: the last entry is acos(1) = 0.
        for (int i = 0; i <= kAcosSteps; ++i)
            acos_lut[i] = std::acos(double(i) / kAcosSteps);
    });
}

} // namespace cbl::singlerow
