#pragma once
// The per-image exposure record of old single-row project files, stored whole (288 bytes)
// in image order.
#include <cstddef>
#include <cstdint>

namespace cbl {

struct _matchinfo {
    int32_t brightness = 0;  // hundredths
    int32_t strength = 0;    // percent
    int32_t inputBlack = 0;
    int32_t inputWhite = 255;
    int32_t outputBlack = 0;
    int32_t outputWhite = 255;
    double gamma = 1.0;
    uint8_t rest[256] = {}; // kept as read
};

static_assert(sizeof(_matchinfo) == 288);
static_assert(offsetof(_matchinfo, brightness) == 0);
static_assert(offsetof(_matchinfo, strength) == 4);
static_assert(offsetof(_matchinfo, inputBlack) == 8);
static_assert(offsetof(_matchinfo, inputWhite) == 12);
static_assert(offsetof(_matchinfo, outputBlack) == 16);
static_assert(offsetof(_matchinfo, outputWhite) == 20);
static_assert(offsetof(_matchinfo, gamma) == 24);

} // namespace cbl
