/*
 * Converts a view record to and from one line of semicolon-terminated fields. Writer and reader
 * depend on the same field order, so a change to one needs the matching change in the other.
 * Reading stores fields as it meets them, and only a complete line of ten marks the record valid.
 */
#include "engine/geometry/projection_settings.h"
#include "common/c_number.h"
#include <algorithm>
#include <charconv>

namespace cbl {

namespace {

// atof under "C" rules whatever the process locale; not a number gives 0.
double toDouble(const std::string& token)
{
    const double v = parseLeadingDouble(token.data(), token.data() + token.size());
    // NaN alone differs from itself; the callers' std::clamp would let it through, since its
    // comparisons are false.
    return v == v ? v : 0.0;
}

// atoi under "C" rules, saturating instead of wrapping.
long long toInteger(const std::string& token)
{
    return parseLeadingInt(token.data(), token.data() + token.size());
}

template <typename T>
T clampInt(long long v, T lo, T hi)
{
    // Clamping happens before narrowing, so a height of 5000000000 becomes 32000 instead of
    // wrapping.
    return static_cast<T>(std::clamp<long long>(v, lo, hi));
}

void appendInt(std::string& out, long long v)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
    out += ';';
}

void appendFixed4(std::string& out, double v)
{
    out += formatFixed(v, 4);
    out += ';';
}

} // namespace

std::string ProjectionSettings::toString() const
{
    // The empty text reads back as an invalid record in fromString.
    if (!valid)
        return std::string();
    std::string out;
    appendInt(out, static_cast<int32_t>(kind));
    appendFixed4(out, yaw);
    appendFixed4(out, pitch);
    appendFixed4(out, fov);
    appendFixed4(out, littlePlanetTilt);
    appendFixed4(out, zoom);
    appendInt(out, interpolation);
    appendInt(out, width);
    appendInt(out, height);
    appendInt(out, optionFlag ? 1 : 0);
    return out;
}

void ProjectionSettings::fromString(std::string text)
{
    if (text.empty()) {
        valid = 0;
        return;
    }
    int n = 0;
    std::string::size_type pos = 0;
    while (pos < text.size()) {
        const auto semi = text.find(';', pos);
        // A field counts only once its semicolon is found; leftover text keeps pos short of the
        // end, so the final check fails.
        if (semi == std::string::npos)
            break;
        const std::string token = text.substr(pos, semi - pos);
        switch (n) {
        case 0: {
            const long long k = toInteger(token);
            if (k != transRectilinear && k != transLittlePlanet && k != transRectilinearKeystone) {
                // A kind this record cannot show must not be written back as a valid view.
                valid = 0;
                // Nothing has been stored yet, so the other fields keep their earlier values.
                return;
            }
            kind = static_cast<tTransformType>(k);
            break;
        }
        // Yaw is clamped, not wrapped: 370 becomes 360, not 10.
        case 1: yaw = std::clamp(toDouble(token), 0.0, 360.0); break;
        case 2: pitch = std::clamp(toDouble(token), -90.0, 90.0); break;
        case 3: fov = std::clamp(toDouble(token), 1.0, 160.0); break;
        case 4: littlePlanetTilt = std::clamp(toDouble(token), -90.0, 90.0); break;
        case 5: zoom = std::clamp(toDouble(token), 1.0, 100.0); break;
        case 6:
            interpolation = static_cast<tInterpolationMode>(clampInt<int32_t>(toInteger(token), 0, 12));
            break;
        case 7: width = clampInt<int32_t>(toInteger(token), 10, 32000); break;
        case 8: height = clampInt<int32_t>(toInteger(token), 10, 32000); break;
        case 9: optionFlag = toInteger(token) != 0 ? 1 : 0; break;
        default: break;
        }
        pos = semi + 1;
        ++n;
    }
    // An eleventh field makes n 11, so longer lines do not set the flag either.
    if (n == 10 && pos == text.size())
        valid = 1;
}

} // namespace cbl
