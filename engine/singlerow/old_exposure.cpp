/*
 * Each call appends one copy of the records to a shared list, an empty one for null or a count
 * below 1.
 */
#include "engine/singlerow/old_exposure.h"

namespace cbl::singlerow {

std::vector<std::vector<_matchinfo>> OldSRExposureCorrection::conversions;

void OldSRExposureCorrection::convertOldGammaToEmoRExposure(_panoconfig*, InputImages&, const _matchinfo* records,
                                                            int count)
{
    conversions.emplace_back(records, records + (records && count > 0 ? count : 0));
}

} // namespace cbl::singlerow
