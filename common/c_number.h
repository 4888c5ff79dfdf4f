#pragma once
// Numbers in the program's own text files and packets, always with "C" rules whatever
// the process locale is (Qt sets it from the environment at start-up).
#include <string>

namespace cbl {

// Like strtod under "C": leading white space skipped, the longest number prefix taken,
// 0 when no number starts there. Never reads past end.
double parseLeadingDouble(const char* begin, const char* end);

// Like strtol under "C" (base 10), saturating at the int32 limits.
int parseLeadingInt(const char* begin, const char* end);

// printf("%.Nf") with a decimal point.
std::string formatFixed(double value, int decimals);

} // namespace cbl
