#pragma once
// The 128-byte parameter block of the project file: the leading fields of _panoconfig at the
// offsets its static_asserts fix, each stored little-endian by its own width. The one table
// the writer, the readers and their tests share; the bytes between fields are written as 0.
#include "engine/document/panorama_options.h"
#include "engine/document/projectfile/project_stream.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace cbl {

enum class tParamKind : uint8_t { Bool, Byte, Int16, Int32, Double };

struct ParamBlockField {
    uint16_t offset;
    uint8_t width;
    tParamKind kind;
    const char* name;
};

template <typename T>
constexpr tParamKind paramKindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return tParamKind::Bool;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return tParamKind::Byte;
    else if constexpr (std::is_same_v<T, int16_t>)
        return tParamKind::Int16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return tParamKind::Int32;
    else {
        static_assert(std::is_same_v<T, double>, "a parameter-block field of another type");
        return tParamKind::Double;
    }
}

#define VX_PARAM_FIELD(f)                                                                                              \
    ParamBlockField                                                                                                    \
    {                                                                                                                  \
        static_cast<uint16_t>(offsetof(_panoconfig, f)), static_cast<uint8_t>(sizeof(_panoconfig::f)),               \
            paramKindOf<std::remove_cv_t<decltype(_panoconfig::f)>>(), #f                                               \
    }

inline constexpr ParamBlockField kParamBlockFields[] = {
    VX_PARAM_FIELD(full360),
    VX_PARAM_FIELD(focalLength),
    VX_PARAM_FIELD(sensorWidth),
    VX_PARAM_FIELD(sensorHeight),
    VX_PARAM_FIELD(horizonPos),
    VX_PARAM_FIELD(horizonFlag),
    VX_PARAM_FIELD(horizonEnabled),
    VX_PARAM_FIELD(reserved42),
    VX_PARAM_FIELD(focalMode),
    VX_PARAM_FIELD(focalTolerance),
    VX_PARAM_FIELD(sensorFormat),
    VX_PARAM_FIELD(panoValue),
    VX_PARAM_FIELD(value60),
    VX_PARAM_FIELD(cropWidth),
    VX_PARAM_FIELD(cropHeight),
    VX_PARAM_FIELD(exposureOffset),
    VX_PARAM_FIELD(exposureCorrectionAmount),
    VX_PARAM_FIELD(exposureAutoMatch),
    VX_PARAM_FIELD(exposureAutoCorrect),
    VX_PARAM_FIELD(blackLevel),
    VX_PARAM_FIELD(whiteLevel),
    VX_PARAM_FIELD(exposureGain),
    VX_PARAM_FIELD(parametersValid),
    VX_PARAM_FIELD(interpolation),
    VX_PARAM_FIELD(fillGaps),
};
#undef VX_PARAM_FIELD

inline constexpr int kParamBlockBytes = 128;

constexpr bool paramBlockTableIsSound()
{
    int end = 0;
    for (const ParamBlockField& f : kParamBlockFields) {
        if (f.offset < end || f.offset % f.width != 0)
            return false;
        end = f.offset + f.width;
    }
    return end == kParamBlockBytes;
}
static_assert(paramBlockTableIsSound(), "fields ascend, are aligned and end the block at 128");

// Writes the block from config; the bytes between fields are 0.
void writeParamBlock(ProjectWriter& out, const _panoconfig& config);
// Reads the block into config; false (config unchanged) when the 128 bytes are not there.
bool readParamBlock(ProjectReader& in, _panoconfig& config);

} // namespace cbl
