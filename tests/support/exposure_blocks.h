#pragma once
// Finding the exposure blocks in a saved project's bytes, for tests that damage them.
#include <QByteArray>

#include <cstdint>
#include <cstring>

namespace vxtest {

constexpr int kExposureBlockBytes = 181;

// Where n exposure blocks follow each other in a saved project: each one present, with output
// levels black < white within 0..255. The last such run in the file; -1 without one.
inline int exposureBlocksAt(const QByteArray& project, int n)
{
    const auto intAt = [&](int at) {
        int32_t v;
        std::memcpy(&v, project.constData() + at, 4);
        return v;
    };
    const auto block = [&](int at) {
        const int32_t black = intAt(at + 101), white = intAt(at + 105);
        return intAt(at) == 1 && black >= 0 && black < white && white <= 255;
    };
    for (int at = project.size() - n * kExposureBlockBytes; at >= 0; --at) {
        bool all = true;
        for (int k = 0; k < n && all; ++k)
            all = block(at + k * kExposureBlockBytes);
        if (all)
            return at;
    }
    return -1;
}

} // namespace vxtest
