#pragma once
// Small helpers shared by the pixel tests.
#include "common/pixel_types.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace pixtest {

// Components as numbers, in memory order, for readable comparisons.
template <typename P> std::vector<double> components(const P& p)
{
    std::vector<double> v;
    for (int i = 0; i < P::channels; ++i)
        v.push_back(double(p.data()[i]));
    return v;
}

// A pixel whose bytes are all 0x5a, so a component left unwritten shows up.
template <typename P> P filledWithJunk()
{
    P p;
    std::memset(static_cast<void*>(&p), 0x5a, sizeof p);
    return p;
}

template <typename P> std::string bytesOf(const P& p)
{
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

// Equal component by component within tol; NaN matches NaN.
inline bool near(const std::vector<double>& a, const std::vector<double>& b, double tol)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))) continue;
        if (!(std::fabs(a[i] - b[i]) <= tol)) return false;
    }
    return true;
}

inline std::string show(const std::vector<double>& v)
{
    std::ostringstream s;
    s << std::setprecision(9) << "(";
    for (size_t i = 0; i < v.size(); ++i)
        s << (i ? ", " : "") << v[i];
    s << ")";
    return s.str();
}

// Pixels from components listed blue, green, red, alpha.
template <typename P> P make(double b, double g, double r, double a)
{
    using C = typename P::component_type;
    P p;
    p.B = C(b);
    p.G = C(g);
    p.R = C(r);
    p.A = C(a);
    return p;
}
inline cbl::pixRGBA8 rgba8(int b, int g, int r, int a) { return make<cbl::pixRGBA8>(b, g, r, a); }
inline cbl::pixRGBA16 rgba16(int b, int g, int r, int a) { return make<cbl::pixRGBA16>(b, g, r, a); }
inline cbl::pixRGBAHalf rgbaHalf(float b, float g, float r, float a)
{
    cbl::pixRGBAHalf p;
    p.B = cbl::half(b);
    p.G = cbl::half(g);
    p.R = cbl::half(r);
    p.A = cbl::half(a);
    return p;
}
inline cbl::pixRGBAFloat rgbaFloat(float b, float g, float r, float a) { return make<cbl::pixRGBAFloat>(b, g, r, a); }

// One row of a golden table: components got and wanted, equal within tol.
struct ValueCase {
    const char* name;
    std::vector<double> actual, expected;
    double tol = 0.0;
};

inline void expectCases(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases)
        EXPECT_TRUE(near(c.actual, c.expected, c.tol))
            << c.name << ": got " << show(c.actual) << ", want " << show(c.expected);
}

} // namespace pixtest
