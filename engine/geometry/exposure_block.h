#pragma once
// The per-image exposure block of the project file (little-endian, packed). A present block
// is the whole record; an absent one is the flag alone.
#include <cstddef>
#include <cstdint>

namespace cbl {

#pragma pack(push, 1)
struct _ExposureBlock {
    int32_t present;        // 1 when the fields below follow
    uint8_t vignettingOn;
    double gain;            // fitted exposure factor
    double vignetting[3];
    double emor[5];         // response parameters; files before version 39 hold four
    double imageExposure;   // brightness factor
    double fitWeight;       // weight of the fitted factor
    double panoExposure;    // second brightness factor
    int32_t blackLevel;
    int32_t whiteLevel;
    double fitWB[3];        // from version 39
    double panoWB[3];       // from version 40: multipliers
    double imageWB[3];      // references
};
#pragma pack(pop)

static_assert(sizeof(_ExposureBlock) == 181, "exposure block size");
static_assert(offsetof(_ExposureBlock, present) == 0, "present");
static_assert(offsetof(_ExposureBlock, vignettingOn) == 4, "vignettingOn");
static_assert(offsetof(_ExposureBlock, gain) == 5, "gain");
static_assert(offsetof(_ExposureBlock, vignetting) == 13, "vignetting");
static_assert(offsetof(_ExposureBlock, emor) == 37, "emor");
static_assert(offsetof(_ExposureBlock, imageExposure) == 77, "imageExposure");
static_assert(offsetof(_ExposureBlock, fitWeight) == 85, "fitWeight");
static_assert(offsetof(_ExposureBlock, panoExposure) == 93, "panoExposure");
static_assert(offsetof(_ExposureBlock, blackLevel) == 101, "blackLevel");
static_assert(offsetof(_ExposureBlock, whiteLevel) == 105, "whiteLevel");
static_assert(offsetof(_ExposureBlock, fitWB) == 109, "fitWB");
static_assert(offsetof(_ExposureBlock, panoWB) == 133, "panoWB");
static_assert(offsetof(_ExposureBlock, imageWB) == 157, "imageWB");

constexpr int kExposureBlockFlagSize = 4;
constexpr int kCurrentProjectVersion = 46;

} // namespace cbl
