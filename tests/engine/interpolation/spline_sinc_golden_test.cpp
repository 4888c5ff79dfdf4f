// Documented values of the spline and sinc kernels: the missing weight, the renormalised
// sums, the stored result and the column that gives the alpha, on every source kind, with
// and without wrap where the case allows.
#include "spline_sinc_test_support.h"
#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::pixRGBAHalf;

namespace {

// Marks a number that a case does not check. Zero and negative values are real expectations here,
// and NaN is unequal to itself, so it has to be tested with std::isnan.
constexpr double kNone = NAN;

// Component 0 follows the shape, components 1 and 2 keep the base colour (all three for a step).
enum class Shape { Flat, Ramp, Spot, Step };
// A recipe rather than pixels: pixelOf works out a pixel from it, both to fill the source image
// and to state the alpha that is expected back.
struct Picture {
    int w = 8, h = 8;
    Shape shape = Shape::Flat;
    double base[3] = {200, 100, 50};
    double level = 0; // ramp slope, spot value or step value
    int at = -1;      // spot column, or the first column past the step
    int atRow = -1;   // spot row; -1: the whole column
    int emptyX = -100, emptyY = -1; // an empty pixel; emptyY -1 empties the whole column
};

Picture flat(int w, int h, double b, double g, double r)
{
    Picture p;
    p.w = w;
    p.h = h;
    p.base[0] = b;
    p.base[1] = g;
    p.base[2] = r;
    return p;
}
Picture flat(int w, int h) { return flat(w, h, 200, 100, 50); }
// Takes its picture by value, so shared ones such as flat8 stay unchanged when a case derives
// another from them.
Picture withEmpty(Picture p, int x, int y = -1)
{
    p.emptyX = x;
    p.emptyY = y;
    return p;
}
// Component 0 is slope * x in each row, so with slope 30 a sample at column 3.25 should give 97.5.
Picture ramp(int w, int h, double slope, double g = 100, double r = 50)
{
    Picture p = flat(w, h, 0, g, r);
    p.shape = Shape::Ramp;
    p.level = slope;
    return p;
}
Picture spot(Picture p, int column, double value, int row = -1)
{
    p.shape = Shape::Spot;
    p.at = column;
    p.atRow = row;
    p.level = value;
    return p;
}
// Columns left of firstDark hold value in all three components and the rest hold 0.
Picture step(int w, int h, int firstDark, double value)
{
    Picture p = flat(w, h, 0, 0, 0);
    p.shape = Shape::Step;
    p.at = firstDark;
    p.level = value;
    return p;
}

// Alpha differs per column so the result shows which column gave it.
template <class P> typename P::component_type alphaOf(int x)
{
    using C = typename P::component_type;
    // Integer types store x + 1, so column 3 gives 4. The others store 1 - x / 64, here 0.953125,
    // which a half holds exactly for the widths up to 20 used here; the bitwise alpha check needs
    // that.
    if constexpr (std::is_integral_v<C>)
        return C(x + 1);
    else
        return C(float(1.0 - x / 64.0));
}

template <class P> P pixelOf(const Picture& pic, int x, int y)
{
    // Tested first, so an empty pixel keeps the alpha of emptyPixel and gets no column number.
    if (x == pic.emptyX && (pic.emptyY < 0 || y == pic.emptyY))
        return emptyPixel<P>();
    double c[3] = {pic.base[0], pic.base[1], pic.base[2]};
    switch (pic.shape) {
    case Shape::Flat: break;
    case Shape::Ramp: c[0] = pic.level * x; break;
    case Shape::Spot:
        if (x == pic.at && (pic.atRow < 0 || y == pic.atRow))
            c[0] = pic.level;
        break;
    case Shape::Step:
        for (double& v : c)
            v = x < pic.at ? pic.level : 0.0;
        break;
    }
    P p = px<P>(c[0], c[1], c[2], 0);
    p.A = alphaOf<P>(x);
    return p;
}

// Names the pixel class at run time, so that cases of all four classes fit in one vector. describe
// uses the value as an index, so the order here and in its types array must agree.
enum class Type { RGBA8, RGBA16, Half, Float };
template <class P> constexpr Type typeOf()
{
    if constexpr (std::is_same_v<P, pixRGBA8>) return Type::RGBA8;
    else if constexpr (std::is_same_v<P, pixRGBA16>) return Type::RGBA16;
    else if constexpr (std::is_same_v<P, pixRGBAHalf>) return Type::Half;
    else return Type::Float;
}

// No runs a case without wrap, Only runs it with wrap, and Both runs it twice against the same
// expectation, which suits samples that wrapping does not change.
enum class Wraps { No, Both, Only };
enum class MissingCheck { None, Value, About, Zero, NonZero };
// -1 is taken: it is the column left of the picture and leads to the empty alpha. Hence a value
// far from any column in use.
constexpr int kNoAlphaCheck = INT_MIN;

// The constructor sets where to sample; each chained method returns a changed copy, so its result
// has to be used. Expectations that a case leaves out are skipped.
struct Golden {
    Wide kind;
    Type type;
    Picture pic;
    double x, y;
    Wraps wraps;
    MissingCheck missingCheck = MissingCheck::None;
    double m = kNone, mTol = 0;
    // The factor that makes up for missing weight, 1 / (1 - missing). For missing = -0.098684214
    // it is 1 / 1.098684214 = 0.91017962.
    double factor = kNone;
    double sums[3] = {kNone, kNone, kNone};
    double sumTol = 0; // 0: exactly the float nearest to the value
    // -1 leaves a component unchecked, so gives(105) looks at component 0 alone.
    int result[3] = {-1, -1, -1}; // integer types; float and half store the sums
    bool emptyResult = false;
    int alphaColumn = kNoAlphaCheck; // may lie outside: then the empty marker

    Golden(Wide k, Type t, Picture p, double px, double py, Wraps w) : kind(k), type(t), pic(p), x(px), y(py), wraps(w) {}
    Golden missing(double v) const { Golden g = *this; g.missingCheck = MissingCheck::Value; g.m = v; return g; }
    Golden missingAbout(double v, double tol) const { Golden g = *this; g.missingCheck = MissingCheck::About; g.m = v; g.mTol = tol; return g; }
    Golden nothingMissing() const { Golden g = *this; g.missingCheck = MissingCheck::Zero; return g; }
    Golden somethingMissing() const { Golden g = *this; g.missingCheck = MissingCheck::NonZero; return g; }
    Golden scaledBy(double f) const { Golden g = *this; g.factor = f; return g; }
    // The tolerance comes last, so a case that needs one has to name all three components or pass
    // kNone for them.
    Golden sum(double a, double b = kNone, double c = kNone, double tol = 0) const
    {
        Golden g = *this;
        g.sums[0] = a;
        g.sums[1] = b;
        g.sums[2] = c;
        g.sumTol = tol;
        return g;
    }
    Golden gives(int a, int b = -1, int c = -1) const { Golden g = *this; g.result[0] = a; g.result[1] = b; g.result[2] = c; return g; }
    Golden alphaFrom(int column) const { Golden g = *this; g.alphaColumn = column; return g; }
    Golden empty() const { Golden g = *this; g.emptyResult = true; return g; }
};

std::string describe(const Golden& g, bool wrap)
{
    const char* types[] = {"RGBA8", "RGBA16", "half", "float"};
    return std::string(kindName(g.kind)) + " " + types[int(g.type)] + (wrap ? " wrap" : "") + " at " +
           std::to_string(g.x) + ", " + std::to_string(g.y);
}

// Rules the table pins down: weight on columns or rows outside, or on empty pixels, is missing. Up
// to one half, the sums are scaled by 1 / (1 - missing); above it the result is the empty pixel.
// Spline16 at x = -0.5 misses 0.5 and is kept, while at -0.501 it misses 0.5011667 and is empty.
std::vector<Golden> goldenCases()
{
    using W = Wide;
    using T = Type;
    // In a flat picture renormalising must bring back 200, 100, 50. Integer types cut the fraction
    // off, so a sum of 199.99998 is stored as 199, which is why some cases expect 199, 99, 49.
    const Picture flat8 = flat(8, 8);
    // The 16 taps of sinc256 reach from X - 7 to X + 8, more than 8 columns can hold. With 20
    // columns they fit for X from 7 to 11.
    const Picture flat20 = flat(20, 20);
    const Picture ramp8 = ramp(8, 8, 30);
    // One bright column isolates one weight. At 3.25 spline16 gives column 3 the weight 0.853125,
    // and 0.853125 * 255 = 217.546875. At 4.5 its weight is -0.075, the sum is -19.125, and an
    // integer type stores 0.
    const Picture column8 = spot(flat(8, 8, 0, 0, 0), 3, 255);
    const Picture step8 = step(8, 8, 4, 1.0);
    const Picture step20 = step(20, 20, 8, 1.0);
    // The alpha is taken from the nearest column and not weighted, with an exact half going to the
    // lower one: 3.5 gives column 3, 3.75 gives column 4, and -0.5 gives column -1, which is
    // outside and so yields the empty alpha. With wrap, 15.9 on 8 columns is nearest to column 16,
    // which comes back to 0.
    std::vector<Golden> c = {
        // spline16, row 3 of 8 x 8
        Golden(W::Spline16, T::RGBA8, flat8, -0.5, 3, Wraps::No).missing(0.5).gives(200, 100, 50).alphaFrom(-1),
        Golden(W::Spline16, T::RGBA8, flat8, -0.499, 3, Wraps::No).missing(0.49883336).gives(200, 100, 50).alphaFrom(0),
        Golden(W::Spline16, T::RGBA8, flat8, -0.501, 3, Wraps::No).missing(0.5011667).empty(),
        Golden(W::Spline16, T::RGBA8, flat8, -0.6, 3, Wraps::No).missing(0.616).empty(),
        Golden(W::Spline16, T::RGBA8, flat8, 7.5, 3, Wraps::No).missing(0.5).gives(200, 100, 50).alphaFrom(7),
        Golden(W::Spline16, T::RGBA8, flat8, 7.5001, 3, Wraps::No).missing(0.50011665).empty(),
        Golden(W::Spline16, T::RGBA8, flat8, 7.4999, 3, Wraps::No).missing(0.49988332).sum(199.99998, 99.99999, 49.999996).gives(199, 99, 49).alphaFrom(7),
        Golden(W::Spline16, T::RGBA8, flat8, 0, 3, Wraps::Both).nothingMissing().gives(200, 100, 50).alphaFrom(0),
        Golden(W::Spline16, T::RGBA8, flat8, -0.5, -0.5, Wraps::No).missing(0.75000006).empty(),
        Golden(W::Spline16, T::RGBA8, flat8, 3.0, -0.5, Wraps::Both).missing(0.5).gives(200, 100, 50).alphaFrom(3), // rows only
        Golden(W::Spline16, T::RGBA8, ramp8, 3.25, 3, Wraps::Both).sum(97.5).gives(97, 100, 50).alphaFrom(3),
        Golden(W::Spline16, T::RGBA8, ramp8, 3.5, 3, Wraps::Both).gives(105).alphaFrom(3),
        Golden(W::Spline16, T::RGBA8, ramp8, 3.75, 3, Wraps::Both).gives(112).alphaFrom(4),
        Golden(W::Spline16, T::RGBA8, column8, 3.25, 3, Wraps::Both).sum(217.546875).gives(217, 0, 0),
        Golden(W::Spline16, T::RGBA8, column8, 2.5, 3, Wraps::Both).sum(146.625).gives(146),
        Golden(W::Spline16, T::RGBA8, column8, 3.5, 3, Wraps::Both).sum(146.625).gives(146),
        Golden(W::Spline16, T::RGBA8, column8, 4.5, 3, Wraps::Both).sum(-19.125).gives(0),
        Golden(W::Spline16, T::RGBA8, withEmpty(flat8, 2), 3.5, 3, Wraps::Both).missing(-0.075).gives(200, 100, 50).alphaFrom(3),
        Golden(W::Spline16, T::RGBA8, withEmpty(flat8, 3), 3.25, 3, Wraps::Both).missing(0.853125).empty(),
        Golden(W::Spline16, T::RGBA8, withEmpty(flat8, 3), 3.75, 3, Wraps::Both).missing(0.259375).gives(200, 100, 50).alphaFrom(4),
        // spline36, row 3 of 8 x 8
        Golden(W::Spline36, T::RGBA8, flat8, -0.5, 3, Wraps::No).missing(0.49999997).sum(199.99997, 99.999985, 49.999992).gives(199, 99, 49).alphaFrom(-1),
        Golden(W::Spline36, T::RGBA8, flat8, 0.5, 3, Wraps::No).missing(-0.098684214).scaledBy(0.91017962).sum(199.99998, 99.999992, 49.999996).gives(199, 99, 49).alphaFrom(0),
        Golden(W::Spline36, T::RGBA8, flat8, 6.5, 3, Wraps::No).missing(-0.098684214).gives(200, 100, 50).alphaFrom(6),
        Golden(W::Spline36, T::RGBA8, flat8, 7.5, 3, Wraps::No).missing(0.5).gives(200, 100, 50).alphaFrom(7),
        Golden(W::Spline36, T::RGBA8, flat8, 7.5001, 3, Wraps::No).missing(0.5001182).empty(),
        Golden(W::Spline36, T::RGBA8, flat8, -0.5, -0.5, Wraps::No).missing(0.74999988).empty(),
        Golden(W::Spline36, T::RGBA8, withEmpty(flat8, 3), 3.75, 3, Wraps::Both).missing(0.26861542).gives(200, 100, 50).alphaFrom(4),
        Golden(W::Spline36, T::RGBA8, flat(8, 8, 255, 255, 255), 3.75, 3.75, Wraps::Both).sum(254.99998).gives(254, 254, 254).alphaFrom(4),
        Golden(W::Spline36, T::RGBA8, flat(8, 8, 255, 255, 255), 3.5, 3.5, Wraps::Both).gives(255, 255, 255).alphaFrom(3),
        Golden(W::Spline36, T::RGBA16, flat(8, 8, 65535, 65535, 65535), 3.5, 3.5, Wraps::Both).sum(65534.996).gives(65534, 65534, 65534).alphaFrom(3),
        Golden(W::Spline36, T::RGBA8, ramp8, 3.25, 3, Wraps::Both).sum(97.500015).gives(97),
        Golden(W::Spline36, T::RGBA8, ramp8, 15.9, 3, Wraps::Only).sum(14.716365).gives(14).alphaFrom(0),
        Golden(W::Spline36, T::RGBA8, ramp8, 16.0, 3, Wraps::Only).empty(),
        Golden(W::Spline36, T::RGBA8, ramp8, 0.5, 3, Wraps::Only).sum(-8.6842117).gives(0),
        Golden(W::Spline36, T::RGBA8, column8, 5.5, 3, Wraps::No).missing(0.019736841).sum(5.1342278).gives(5),
        // spline64, row 8 of 20 x 20
        Golden(W::Spline64, T::RGBA8, flat20, -1, 8, Wraps::No).missing(1.0).empty(),
        Golden(W::Spline64, T::RGBA8, flat20, -0.5, 8, Wraps::No).missing(0.5).gives(200, 100, 50).alphaFrom(-1),
        Golden(W::Spline64, T::RGBA8, flat20, -0.499, 8, Wraps::No).missing(0.49881703).sum(199.99997, 99.999985, 49.999992).gives(199, 99, 49).alphaFrom(0),
        Golden(W::Spline64, T::RGBA8, flat20, -0.501, 8, Wraps::No).missing(0.50118291).empty(),
        Golden(W::Spline64, T::RGBA8, flat20, 19.5, 8, Wraps::No).missing(0.5).gives(200, 100, 50).alphaFrom(19),
        Golden(W::Spline64, T::RGBA8, flat20, 19.5001, 8, Wraps::No).missing(0.50011832).empty(),
        Golden(W::Spline64, T::RGBA8, flat20, 19.4999, 8, Wraps::No).missing(0.49988168).gives(199, 99, 49).alphaFrom(19),
        Golden(W::Spline64, T::RGBA8, flat20, -0.5, -0.5, Wraps::No).missing(0.75000012).empty(),
        Golden(W::Spline64, T::RGBA8, ramp(20, 20, 10), 8.25, 8, Wraps::Both).sum(82.500008).gives(82),
        Golden(W::Spline64, T::RGBA8, spot(flat(20, 20, 0, 0, 0), 8, 255), 8.25, 8, Wraps::Both).sum(224.72778).gives(224),
        Golden(W::Spline64, T::RGBA8, spot(flat(20, 20, 0, 0, 0), 8, 255), 10.5, 8, Wraps::Both).sum(8.0809851).gives(8),
        Golden(W::Spline64, T::RGBA8, withEmpty(flat20, 7), 8.5, 8, Wraps::Both).missing(-0.12676056).scaledBy(0.88749999).gives(200, 100, 50).alphaFrom(8),
        Golden(W::Spline64, T::RGBA8, withEmpty(flat20, 8), 8.75, 8, Wraps::Both).missing(0.26924273).gives(199, 99, 49).alphaFrom(9),
        Golden(W::Spline64, T::RGBA8, withEmpty(flat(20, 20, 100, 100, 100), 8, 8), 8.5, 8.5, Wraps::Both).missing(0.36042264).sum(99.999992).gives(99, 99, 99).alphaFrom(8),
        Golden(W::Spline64, T::RGBA16, flat(20, 20, 65535, 65535, 65535), 8.75, 8.75, Wraps::Both).sum(65534.996).gives(65534),
        Golden(W::Spline64, T::RGBA16, flat(20, 20, 65535, 65535, 65535), 8.5, 8.5, Wraps::Both).sum(65535.004).gives(65535),
        // 2 wide: column -4 stays outside after one correction, then 1, 0, 1, 0, ...; the
        // weights at one half are -3/568, 9/284, -9/71, 341/568, ...
        Golden(W::Spline64, T::Float, ramp(2, 20, 1.0, 0.25, 0.5), -0.5, 8, Wraps::Only).missingAbout(-3.0 / 568, 1e-7).sum(0.5 * 568 / 571, 0.25, 0.5, 2e-7).alphaFrom(1),
        // sinc16
        Golden(W::Sinc16, T::RGBA8, spot(flat(8, 8, 100, 100, 100), 3, 255, 3), 4, 3, Wraps::Both).gives(99, 100, 100).alphaFrom(4),
        Golden(W::Sinc16, T::RGBA8, flat8, -1, 3, Wraps::No).missingAbout(1.0, 1e-6).empty(),
        Golden(W::Sinc16, T::RGBA8, ramp8, -1, 3, Wraps::Only).nothingMissing().sum(210, 100, 50, 1e-3).alphaFrom(7),
        Golden(W::Sinc16, T::Float, flat(1, 8, 0.75, 0.5, 0.25), -0.5, 3, Wraps::Only).missingAbout(-0.0625, 1e-6).sum(0.75, 0.5, 0.25, 1e-6).alphaFrom(0),
        Golden(W::Sinc16, T::RGBA8, flat8, 2.5, 3, Wraps::Both).nothingMissing().sum(200, 100, 50, 1e-4).alphaFrom(2),
        // sinc36
        Golden(W::Sinc36, T::RGBA8, flat8, 7.5, 3, Wraps::No).missingAbout(0.5, 1e-6).sum(200, 100, 50, 1e-3).alphaFrom(7),
        Golden(W::Sinc36, T::RGBA8, flat8, 7.5001, 3, Wraps::No).missingAbout(0.5, 1e-6).sum(200, 100, 50, 1e-3).alphaFrom(8),
        Golden(W::Sinc36, T::RGBA8, flat8, -0.5, 3, Wraps::No).missingAbout(0.5, 1e-6).sum(200, 100, 50, 1e-3).alphaFrom(-1),
        Golden(W::Sinc36, T::RGBA8, flat8, -0.501, 3, Wraps::No).missingAbout(0.5024, 1e-4).empty(),
        Golden(W::Sinc36, T::RGBA8, flat8, -0.6, 3, Wraps::No).missingAbout(0.62, 1e-2).empty(),
        Golden(W::Sinc36, T::RGBA8, flat8, -0.5, -0.5, Wraps::No).missingAbout(0.75, 1e-5).empty(),
        // sinc64 and sinc256: x = -1 has its column weight outside; the direct way needs
        // X - 3 >= 0, X + 5 <= w (sinc64) and X - 7 >= 0, X + 9 <= w (sinc256)
        Golden(W::Sinc64, T::RGBA8, flat20, -1, 8, Wraps::No).missingAbout(1.0, 1e-6).empty(),
        Golden(W::Sinc256, T::RGBA8, flat20, -1, 8, Wraps::No).missingAbout(1.0, 1e-6).empty(),
        Golden(W::Sinc64, T::RGBA8, flat20, 2.999, 8, Wraps::No).somethingMissing().alphaFrom(3),
        Golden(W::Sinc64, T::RGBA8, flat20, 3.0, 8, Wraps::Both).nothingMissing().alphaFrom(3),
        Golden(W::Sinc64, T::RGBA8, flat20, 15.999, 8, Wraps::Both).nothingMissing().alphaFrom(16),
        Golden(W::Sinc64, T::RGBA8, flat20, 16.5, 8, Wraps::No).somethingMissing().alphaFrom(16),
        Golden(W::Sinc256, T::RGBA8, flat20, 6.999, 8, Wraps::No).somethingMissing().alphaFrom(7),
        Golden(W::Sinc256, T::RGBA8, flat20, 7.0, 8, Wraps::Both).nothingMissing().alphaFrom(7),
        Golden(W::Sinc256, T::RGBA8, flat20, 11.999, 8, Wraps::Both).nothingMissing().alphaFrom(12),
        Golden(W::Sinc256, T::RGBA8, flat20, 12.0, 8, Wraps::No).somethingMissing().alphaFrom(12),
        Golden(W::Sinc256, T::RGBA8, flat20, 12.5, 8, Wraps::No).somethingMissing().alphaFrom(12),
        Golden(W::Sinc256, T::RGBA8, flat(20, 30), 10.0, 6.999, Wraps::No).somethingMissing().alphaFrom(10),
        Golden(W::Sinc256, T::RGBA8, flat(20, 30), 10.0, 7.0, Wraps::No).nothingMissing().alphaFrom(10),
    };

    // Unclamped float steps; half stores the nearest half of the same sums.
    const struct {
        Wide kind;
        Picture pic;
        // On a step of height 1 the sum is the weight on the bright columns. Spline16 at 4.25
        // touches only column 3 of them, with -0.071875; at 2.75 the mirrored weight falls on the
        // dark column 4, which leaves 1 + 0.071875. So float and half results may lie outside 0 to
        // 1 and must not be clamped.
        double x, sum;
    } steps[] = {
        {W::Spline16, step8, 2.75, 1.071875},      {W::Spline16, step8, 2.5, 1.075},
        {W::Spline16, step8, 3.25, 0.78125},       {W::Spline16, step8, 4.25, -0.071875},
        {W::Spline36, step8, 2.5, 1.0986842},      {W::Spline36, step8, 3.5, 0.49999997},
        {W::Spline36, step8, 4.5, -0.098684214},   {W::Spline64, step20, 6.5, 1.1003520},
        {W::Spline64, step20, 7.25, 0.78429878},   {W::Spline64, step20, 7.5, 0.5},
        {W::Spline64, step20, 7.75, 0.21570121},   {W::Spline64, step20, 8.25, -0.096986651},
        {W::Spline64, step20, 8.5, -0.10035211},
    };
    for (const auto& s : steps)
        for (Type t : {Type::Float, Type::Half})
            c.push_back(Golden(s.kind, t, s.pic, s.x, s.pic.h == 8 ? 3 : 8, Wraps::Both).nothingMissing().sum(s.sum, s.sum, s.sum));

    // The 16 taps of a row of 5 columns at x = -0.5 with wrap: column -8 stays outside, then
    // 3, 4, 0, 1, 2, 3, ... Component 0 is the column number.
    {
        // Each table row holds 16 weights, and row 512 is the one for a fraction of one half; x =
        // -0.5 has floor -1 and fraction 0.5.
        const float* wx = cbl::kernelLUTs::sinc256_lut + 512 * 16;
        double sum = 0;
        // The running column is moved in by at most one width per tap: -8 + 5 = -3 is still
        // outside, the next is -2 + 5 = 3, then 4, then 5 - 5 = 0. So tap 0 counts as missing, and
        // tap k from 1 on reads column (k + 2) % 5.
        for (int k = 1; k < 16; ++k)
            sum += wx[k] * ((k + 2) % 5);
        const double m = wx[0];
        // The 15 weights left are divided by what they should add up to, 1 - m. The row fraction
        // is 0 and the picture is the same in each row, so the columns alone decide. The nearest
        // column is -1, wrapped to 4.
        c.push_back(Golden(W::Sinc256, T::Float, ramp(5, 20, 1.0, 0.25, 0.5), -0.5, 8, Wraps::Only)
                        .missingAbout(m, 1e-6)
                        .sum(sum / (1 - m), 0.25, 0.5, 1e-5)
                        .alphaFrom(4));
    }
    return c;
}

template <class P> void expectAlpha(const Golden& g, const P& out)
{
    const int Y = int(std::floor(g.y));
    // The row is picked like the column, with a half going down: y = -0.5 gives row -1, y = 6.999
    // gives row 7.
    const int row = Y + (g.y - Y > 0.5);
    const int col = g.alphaColumn;
    P expected = emptyPixel<P>();
    // Being outside in either direction is enough for the empty alpha, so the spline16 case at (3,
    // -0.5) expects it even though column 3 exists.
    if (col >= 0 && col < g.pic.w && row >= 0 && row < g.pic.h)
        expected = pixelOf<P>(g.pic, col, row);
    // Compared as bytes, so a NaN can match itself and 0 is told from -0.
    EXPECT_TRUE(std::memcmp(&out.A, &expected.A, sizeof out.A) == 0)
        << "alpha " << double(float(out.A)) << ", expected that of column " << col << " (" << double(float(expected.A)) << ")";
}

template <class P> void expectResult(const Golden& g, const P& out)
{
    if (g.emptyResult) {
        EXPECT_TRUE(sameBits(out, emptyPixel<P>())) << "expected the empty pixel";
        return;
    }
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(testing::Message() << "component " << c);
        if constexpr (std::is_integral_v<typename P::component_type>) {
            if (g.result[c] >= 0) {
                EXPECT_EQ(comp(out, c), g.result[c]);
            }
        } else if (!std::isnan(g.sums[c])) {
            const float sum = float(g.sums[c]);
            // The table lists float sums, so for half pixels the expected value takes the same
            // rounding as the stored one.
            const float stored = std::is_same_v<P, pixRGBAHalf> ? float(half(sum)) : sum;
            if (g.sumTol > 0) {
                // A sum that is off by a little can round to the neighbouring half, and halves
                // between 1 and 2 are about 0.001 apart, hence the extra margin.
                EXPECT_NEAR(comp(out, c), stored, g.sumTol + (std::is_same_v<P, pixRGBAHalf> ? 1e-3 : 0.0));
            } else {
                EXPECT_EQ(float(comp(out, c)), stored);
            }
        }
    }
    if (g.alphaColumn != kNoAlphaCheck)
        expectAlpha(g, out);
}

void expectTally(const Golden& g, const cbl::kernelFrame::Tally& t)
{
    // Samples turned away before any weight is summed have no figures to compare. Such a case must
    // expect an empty result and give no missing weight, as the spline36 case with wrap at x = 16
    // does.
    if (!t.formed) {
        EXPECT_TRUE(g.emptyResult && g.missingCheck == MissingCheck::None) << "rejected by the domain test";
        return;
    }
    switch (g.missingCheck) {
    case MissingCheck::Value: EXPECT_EQ(t.missing, float(g.m)); break;
    case MissingCheck::About: EXPECT_NEAR(t.missing, g.m, g.mTol); break;
    case MissingCheck::Zero: EXPECT_EQ(t.missing, 0.0f); break;
    case MissingCheck::NonZero: EXPECT_NE(t.missing, 0.0f); break;
    case MissingCheck::None: break;
    }
    if (!std::isnan(g.factor)) {
        EXPECT_EQ(t.factor, float(g.factor));
    }
    if (g.emptyResult) {
        // More than half the weight was missing, so the sums were not scaled, and a factor of 0
        // reports that.
        EXPECT_EQ(t.factor, 0.0f) << "an empty result still renormalised";
        return;
    }
    for (int c = 0; c < 3; ++c) {
        if (std::isnan(g.sums[c]))
            continue;
        SCOPED_TRACE(testing::Message() << "sum " << c);
        if (g.sumTol > 0) {
            EXPECT_NEAR(t.sums[c], g.sums[c], g.sumTol);
        } else {
            EXPECT_EQ(t.sums[c], float(g.sums[c]));
        }
    }
}

template <class Src> class SplineSincGolden : public ::testing::Test {};
TYPED_TEST_SUITE(SplineSincGolden, SourceKinds);

TYPED_TEST(SplineSincGolden, DocumentedSamples)
{
    using Src = TypeParam;
    // Only these two kinds are also run through tallyOf; the others are judged by the stored pixel
    // alone.
    constexpr bool tallied = std::is_same_v<Src, MemorySource> || std::is_same_v<Src, FakeStreamSource>;
    const std::vector<Golden> cases = goldenCases();
    forEachPixelType([&](auto tag) {
        using P = typename decltype(tag)::type;
        for (const Golden& g : cases) {
            // The pixel class is a compile-time type and the table a run-time list, so each pass
            // over the classes picks out its own cases.
            if (g.type != typeOf<P>())
                continue;
            auto img = makeImage<Src, P>(g.pic.w, g.pic.h, [&](int x, int y) { return pixelOf<P>(g.pic, x, y); });
            if constexpr (std::is_same_v<Src, MemorySource>)
                img->poisonGuards(opaque<P>(7, 7, 7)); // a wrongly direct read shows
            for (bool wrap : {false, true}) {
                if ((wrap && g.wraps == Wraps::No) || (!wrap && g.wraps == Wraps::Only))
                    continue;
                SCOPED_TRACE(describe(g, wrap));
                expectResult(g, sampleWrapped<P>(*img, g.kind, wrap, g.x, g.y));
                if constexpr (tallied) {
                    P out;
                    // Wrap is a template argument of tallyOf, so the run-time flag has to choose
                    // between two instantiations. The pixel in out is not looked at, as the check
                    // above has already judged this sample.
                    const auto t = wrap ? tallyOf<Src, P, true>(*img, g.kind, g.x, g.y, out)
                                        : tallyOf<Src, P, false>(*img, g.kind, g.x, g.y, out);
                    expectTally(g, t);
                    // Checked after each tally, so a source that still holds something is tied to
                    // the case that caused it.
                    SourceOps<Src>::expectReleased(*img);
                }
            }
        }
    });
}

} // namespace
