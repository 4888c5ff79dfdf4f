#pragma once
// Read-only tables of the single-row engine, filled once at start-up.
namespace cbl::singlerow {

constexpr int kAcosSteps = 262144; // 2^18
// entry i = acos(i / 2^18), i = 0 ... 2^18.
extern double acos_lut[kAcosSteps + 1];

// Fills ImageCompare::Gamma18 and acos_lut. Idempotent and safe to call from many threads
// at once; every caller returns with both tables filled.
void fillSingleRowTables();

} // namespace cbl::singlerow
