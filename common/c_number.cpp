/*
 * Converts between numbers and text without consulting the locale; the parsers strip white space
 * and the sign themselves, since std::from_chars skips no space and rejects a plus.
 */
#include "common/c_number.h"
#include <charconv>
#include <climits>

namespace cbl {

namespace {
const char* skipSpace(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r')))
        ++p;
    return p;
}
} // namespace

double parseLeadingDouble(const char* begin, const char* end)
{
    const char* p = skipSpace(begin, end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            return 0.0; // from_chars would take a second sign
    }
    double value = 0.0;
    const std::from_chars_result r = std::from_chars(p, end, value, std::chars_format::general);
    // Out of range counts as failure too: "1e999" gives 0, not infinity.
    if (r.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

int parseLeadingInt(const char* begin, const char* end)
{
    const char* p = skipSpace(begin, end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    long long v = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        // Once v passes INT_MAX, further digits are consumed but not added, so v stays under 22
        // billion and cannot overflow.
        if (v <= INT_MAX)
            v = v * 10 + (*p - '0');
    }
    // Negated before clamping, so -2147483648 comes through exactly.
    if (negative)
        v = -v;
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

std::string formatFixed(double value, int decimals)
{
    char buffer[400]; // %.Nf of the largest double needs 309 digits plus decimals
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    // Fails when the text outgrows the buffer, as 1.0 with 500 decimals does.
    if (r.ec != std::errc())
        return std::string();
    return std::string(buffer, r.ptr);
}

} // namespace cbl
