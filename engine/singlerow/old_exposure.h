#pragma once
// The per-image exposure record single-row projects kept before the exposure blocks, and
// its conversion to the response-curve model.
#include "engine/document/input_image.h"
#include "engine/document/panorama_options.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace cbl {

struct _matchinfo {
    static constexpr size_t kBytes = 288;
    unsigned char bytes[kBytes] = {};

    int32_t brightness() const { return get<int32_t>(0); }
    int32_t percentage() const { return get<int32_t>(4); }
    double response() const { return get<double>(24); }
    void setBrightness(int32_t v) { std::memcpy(bytes, &v, 4); }
    void setPercentage(int32_t v) { std::memcpy(bytes + 4, &v, 4); }

private:
    template <typename T>
    T get(size_t at) const
    {
        T v;
        std::memcpy(&v, bytes + at, sizeof v);
        return v;
    }
};
static_assert(sizeof(_matchinfo) == 288);

namespace singlerow {

class OldSRExposureCorrection {
public:
    // Stand-in until the single-row engine lands: records the records it is handed.
    static void convertOldGammaToEmoRExposure(_panoconfig* config, InputImages& images, const _matchinfo* records,
                                              int count);
    static std::vector<std::vector<_matchinfo>> conversions;
};

} // namespace singlerow
} // namespace cbl
