// The automatic crop of the finished row and the angular extent of the panorama.
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>
#include <cmath>

namespace cbl::singlerow {

namespace {

constexpr double kOneDegree = 0.017453292519943295;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};

// Corner k of an image (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left) in panorama
// coordinates.
Point corner(const PanoImage& image, int k)
{
    return {image.corners[k].x + image.positionX, image.corners[k].y + image.positionY};
}

// The line through p with slope e, at column x, truncated as every comparison needs it.
double lineAt(Point p, double e, double x) { return double(int64_t(p.y + e * (x - p.x))); }

// Foot of the perpendicular from p on the line with slope e through the second point. For p = (0,
// 10), a line through (0, 0) and e = 1, t is 10 / 2 = 5 and the foot is (5, 5).
Point foot(Point p, Point through, double e)
{
    const double t = ((p.x - through.x) + e * (p.y - through.y)) / (1.0 + e * e);
    return {through.x + t, through.y + e * t};
}

void setRect(_tRotatedRect& r, Point tl, Point tr, Point br, Point bl)
{
    r.x0 = tl.x, r.y0 = tl.y, r.x1 = tr.x, r.y1 = tr.y, r.x2 = br.x, r.y2 = br.y, r.x3 = bl.x, r.y3 = bl.y;
}

double degrees(double radians) { return radians * 180.0 / kPi; }

} // namespace

// Lays a rectangle along the row from its first to its last image, then moves the top and bottom
// lines inwards until no image corner cuts into it. Without any work image the old crop stays.
void PanoramaSingleRow::calcCrop(bool fullCircle)
{
    std::vector<PanoImage*> row;
    for (InputImage* image : images)
        if (image && image->workImage)
            row.push_back(image->workImage);
    if (row.empty())
        return;
    _tRotatedRect& r = crop;
    if (row.size() == 1) {
        const PanoImage& i = *row[0];
        setRect(r, {i.corners[0].x, i.corners[0].y}, {i.corners[1].x, i.corners[1].y},
                {i.corners[2].x, i.corners[2].y}, {i.corners[3].x, i.corners[3].y});
        return;
    }
    const PanoImage& F = *row.front();
    const PanoImage& E = *row.back();
    // The largest amounts by which top corners lie below the top line and bottom corners above
    // the bottom line, from start.
    const auto overhangs = [&](Point top, Point bottom, double e, double start, bool circle, double& t, double& u) {
        // With start 0 the amounts cannot become negative; a negative start also lets a clearance
        // be measured.
        t = u = start;
        for (size_t j = 0; j < row.size(); ++j) {
            const PanoImage& im = *row[j];
            for (int k : {0, 1}) {
                if (circle && k == 0 && j == 0)
                    continue;
                const Point c = corner(im, k);
                // y grows downwards, so a positive value means that the corner lies below the top
                // line and the crop would include an empty area there.
                t = std::max(t, c.y - lineAt(top, e, c.x));
            }
            for (int k : {3, 2}) {
                if (circle && k == 2 && j + 1 == row.size())
                    continue;
                const Point c = corner(im, k);
                u = std::max(u, lineAt(bottom, e, c.x) - c.y);
            }
        }
    };
    double t = 0.0, u = 0.0;
    if (!fullCircle) {
        const Point tlF = corner(F, 0), blF = corner(F, 3), trE = corner(E, 1), brE = corner(E, 2);
        double dx = trE.x - tlF.x;
        if (dx == 0.0)
            dx = 1.0;
        // The slope runs from the first image's top left corner to the last one's top right. The
        // bottom line uses the same slope, which keeps the two lines parallel.
        const double e = (trE.y - tlF.y) / dx;
        overhangs(tlF, blF, e, 0.0, false, t, u);
        Point tl = tlF, bl = blF;
        Point tr{trE.x, tlF.y + e * (trE.x - tlF.x)}, br{brE.x, blF.y + e * (brE.x - blF.x)};
        // Two opposite corners stay and the other two become feet of perpendiculars, which squares
        // the ends. The sign of the slope decides which pair stays: for corners straight above
        // each other, the feet then move inwards, not beyond the images.
        if (e < 0.0) {
            bl = foot(tl, blF, e);
            tr = foot(br, tlF, e);
        } else {
            tl = foot(bl, tlF, e);
            br = foot(tr, blF, e);
        }
        setRect(r, tl, tr, br, bl);
        // Only a positive overhang moves a line. The bottom amount is passed negated because that
        // line has to go up.
        if (t > 0.0)
            PanoramaEditorHelper::moveCropLine(t, 2, r);
        if (u > 0.0)
            PanoramaEditorHelper::moveCropLine(-u, 3, r);
        // Straighten to a tilt of exactly one degree.
        double angle = r.x1 == r.x0 ? kPi / 2 : std::atan2(r.y1 - r.y0, r.x1 - r.x0);
        // atan2 gives negative angles for a row that rises to the right; they are brought into the
        // range from 0 to a full turn, so -3 degrees becomes 357.
        if (angle < 0.0)
            angle += 2.0 * kPi;
        if (angle <= kOneDegree || angle >= 2.0 * kPi - kOneDegree)
            return;
        // The turn leaves one degree of tilt on the same side: 3 degrees gives a turn of -2, and
        // 357 gives +2, which ends at 359.
        const double turn = angle > kPi ? 2.0 * kPi - angle - kOneDegree : kOneDegree - angle;
        const double cx = (r.x0 + r.x1 + r.x2 + r.x3) / 4.0, cy = (r.y0 + r.y1 + r.y2 + r.y3) / 4.0;
        const double c = std::cos(turn), s = std::sin(turn);
        for (auto [x, y] : {std::pair<double*, double*>{&r.x0, &r.y0}, {&r.x1, &r.y1}, {&r.x2, &r.y2}, {&r.x3, &r.y3}}) {
            const double ox = *x - cx, oy = *y - cy;
            *x = cx + ox * c - oy * s;
            *y = cy + ox * s + oy * c;
        }
        // The corners have moved, so the slope has to be taken again before the overhangs are
        // measured against the new lines.
        double ex = r.x1 - r.x0;
        if (ex == 0.0)
            ex = 1.0;
        const double e2 = (r.y1 - r.y0) / ex;
        // Starting from -1000, corners that all clear a line give a negative amount, which the
        // tests at the end pass over.
        overhangs({r.x0, r.y0}, {r.x3, r.y3}, e2, -1000.0, false, t, u);
    } else {
        // Centre of the image before its sides were cropped. With positionX 100, width 900,
        // cropLeft 100 and cropRight 0, it is 100 + 500 - 100 = 500, not the 550 of the visible
        // part.
        const auto centre = [](const PanoImage& i) {
            return Point{i.positionX + (i.cropLeft + i.width + i.cropRight) / 2.0 - i.cropLeft,
                         i.positionY + i.height / 2.0};
        };
        const Point cF = centre(F);
        Point cE = centre(E);
        if (cE.x == cF.x)
            cE.x += 1.0;
        // For a full circle, the tilt follows the line through the centres of the first and last
        // image, and the crop begins and ends at these centres.
        const double s = (cE.y - cF.y) / (cE.x - cF.x), a = std::atan(s);
        const double sa = std::sin(a), ca = std::cos(a);
        const double hF = F.height / 2.0, hE = E.height / 2.0;
        // Each corner is set off from the centre at right angles to that line, by the height of
        // the image's own corner above or below its middle. Without tilt this is a plain vertical
        // step.
        const Point tl{cF.x + sa * (hF - F.corners[0].y), cF.y - ca * (hF - F.corners[0].y)};
        const Point bl{cF.x - sa * (F.corners[3].y - hF), cF.y + ca * (F.corners[3].y - hF)};
        const Point tr{cE.x + sa * (hE - E.corners[1].y), cE.y - ca * (hE - E.corners[1].y)};
        const Point br{cE.x - sa * (E.corners[2].y - hE), cE.y + ca * (E.corners[2].y - hE)};
        setRect(r, tl, tr, br, bl);
        overhangs(tl, bl, s, 0.0, true, t, u);
        panShift = 0;
    }
    if (t > 0.0)
        PanoramaEditorHelper::moveCropLine(t, 2, r);
    if (u > 0.0)
        PanoramaEditorHelper::moveCropLine(-u, 3, r);
}

// Finds a focal length f in pixels and turns widths and heights into angles with it. The section
// is written only after the last check, so a false return leaves its angles as they were.
bool PanoramaSingleRow::CalcFOV(tPanoEditMode mode)
{
    SizeUpdate();
    const bool cropMode = mode == 5;
    _panoconfig& c = options->panoConfig;
    // The crop may be rotated, so its extent is taken from the lengths of its edges and not from
    // differences of coordinates.
    const double topEdge = std::hypot(crop.x1 - crop.x0, crop.y1 - crop.y0);
    const double leftEdge = std::hypot(crop.x3 - crop.x0, crop.y3 - crop.y0);
    // The section: minimum and maximum pan, minimum and maximum tilt, degrees.
    double* section = cropRect;
    double w = docWidth, h = docHeight, f = 0.0;
    double panMax = section[1];
    if (!importedPano()) {
        if (status->stitchState <= 4)
            return false;
        // Converts the document size from renderScale to singleRowScale: with 0.25 and 0.5, both
        // extents double.
        if (status->stitchState > 11 && c.renderScale > 0.0)
            w *= options->singleRowScale / c.renderScale, h *= options->singleRowScale / c.renderScale;
        if (cropMode)
            w = topEdge, h = leftEdge;
        double mw = 0.0, mh = 0.0;
        int n = 0;
        for (InputImage* image : images)
            if (image && image->workImage) {
                const PanoImage& i = *image->workImage;
                // Cropped columns are added back, because the focal length belongs to the whole
                // picture and would come out too small from a trimmed one.
                mw += i.width + i.cropLeft + i.cropRight;
                mh += i.height;
                ++n;
            }
        if (n == 0 || mw == 0.0 || mh == 0.0)
            return false;
        mw /= n, mh /= n;
        // Image diagonal over sensor diagonal, times the focal length. A mean size of 4000 x 3000
        // has a diagonal of 5000; with a sensor diagonal of 50 and a focal length of 50, f is 5000
        // pixels. The lower bound of 1 covers a sensor size of zero.
        f = std::sqrt(mw * mw + mh * mh) / std::max(1.0, std::hypot(c.sensorWidth, c.sensorHeight)) * c.focalLength;
        if (f == 0.0)
            f = 1.0;
        if (f < 0.0 || !std::isfinite(f))
            return false;
        panMax = degrees(w / f);
        // In a full circle the width is the circumference, so f follows from it and replaces the
        // value from the lens data.
        if (c.full360) {
            panMax = 360.0;
            f = w / (2.0 * kPi);
        }
    } else {
        if (cropMode)
            w = topEdge, h = leftEdge;
        else
            panMax = c.full360 ? 360.0 : importedFov;
        const double span = (panMax - (cropMode ? section[0] : 0.0)) * kPi / 180.0;
        // An imported panorama without extent, or a crop of none, has no angles.
        if (w <= 0.0 || h <= 0.0 || span <= 0.0)
            return false;
        c.horizonPos = importedHorizon;
        // Width is arc length here: 6283 pixels over 180 degrees give an f of about 2000.
        f = w / span;
        if (cropMode) {
            panMax = degrees(w / f);
            // Moves the horizon into the crop's own height. At 0.5 of 1000 rows, with the crop's
            // top at 200 and a height of 600, it is (500 - 200) / 600 = 0.5.
            c.horizonPos = (importedHorizon * docHeight - (crop.y0 + crop.y1) / 2.0) / h;
        }
    }
    // Written as a negated comparison so that a NaN is turned away as well.
    if (!(f > 0.0) || !std::isfinite(f) || h <= 0.0)
        return false;
    if (!importedPano() || !cropMode)
        section[0] = 0.0;
    section[1] = panMax;
    const double hp = c.horizonPos;
    // With the flag, rows are proportional to the angle; without it, they follow the tangent. For
    // h = 2000, f = 1000 and a horizon at 0.5, the first gives about 57.3 degrees each way, the
    // second 45.
    if (c.horizonFlag) {
        const double rows = degrees(h / f);
        const double limit = importedPano() ? 90.0 : 1e300;
        section[2] = -std::min(limit, hp * rows);
        section[3] = std::min(limit, (1.0 - hp) * rows);
    } else {
        section[2] = -degrees(std::atan(hp * h / f));
        section[3] = degrees(std::atan((1.0 - hp) * h / f));
    }
    return true;
}

} // namespace cbl::singlerow
