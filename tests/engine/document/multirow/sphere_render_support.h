#pragma once
// The synthetic spheres end to end: aligned as the command line's align command aligns them,
// rendered with its settings, and compared with the panorama they were cut from through the
// rotation from the render to the views' known angles, fitted over the connected views.
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "tests/support/rotation_error.h"
#include "tests/support/test_data.h"
#include "tests/support/truth.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vxtest::sphere {

struct M3 {
    double m[3][3] = {};
    static M3 of(const cbl::tmatrix4x4& t)
    {
        M3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = t.at(i, j);
        return r;
    }
    M3 t() const
    {
        M3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[j][i];
        return r;
    }
    M3 operator*(const M3& b) const
    {
        M3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    r.m[i][j] += m[i][k] * b.m[k][j];
        return r;
    }
    void apply(const double v[3], double out[3]) const
    {
        for (int i = 0; i < 3; ++i)
            out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
};

// The rotation nearest to a sum of rotations (polar decomposition by iteration).
inline M3 nearestRotation(M3 a)
{
    for (int it = 0; it < 50; ++it) {
        const double (*m)[3] = a.m;
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        M3 inv;
        inv.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
        inv.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
        inv.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
        inv.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
        inv.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
        inv.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
        inv.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
        inv.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
        inv.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
        const M3 it_ = inv.t();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                a.m[i][j] = 0.5 * (a.m[i][j] + it_.m[i][j]);
    }
    return a;
}

// Camera-to-world rotation of image angles: camera x right, y down, z forward.
inline M3 cameraToWorld(double yaw, double pitch, double roll)
{
    M3 r = M3::of(imageRotation(yaw, pitch, roll));
    // Whichever of the matrix or its transpose sends the optical axis where the angles point.
    const double y = 30.0 * cbl::kDegToRad, p = 20.0 * cbl::kDegToRad;
    const M3 probe = M3::of(imageRotation(30.0, 20.0, 0.0));
    const double axis[3] = {std::cos(p) * std::sin(y), -std::sin(p), std::cos(p) * std::cos(y)};
    const double column = std::fabs(probe.m[0][2] - axis[0]) + std::fabs(probe.m[1][2] - axis[1]) +
                          std::fabs(probe.m[2][2] - axis[2]);
    return column < 1e-9 ? r : r.t();
}

// World direction of a pan and an upward tilt (degrees) of a render.
inline void direction(double pan, double tilt, double d[3])
{
    const double p = pan * cbl::kDegToRad, t = tilt * cbl::kDegToRad;
    d[0] = std::cos(t) * std::sin(p);
    d[1] = -std::sin(t);
    d[2] = std::cos(t) * std::cos(p);
}

inline double luminance(const uint8_t* bgr) { return 0.114 * bgr[0] + 0.587 * bgr[1] + 0.299 * bgr[2]; }

// A 3 x 3 box blur of a plane that closes horizontally.
inline std::vector<double> blurred(const std::vector<double>& v, int w, int h)
{
    std::vector<double> out(v.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = y + dy, xx = (x + dx + w) % w;
                    if (yy < 0 || yy >= h)
                        continue;
                    s += v[size_t(yy) * size_t(w) + size_t(xx)];
                    ++n;
                }
            out[size_t(y) * size_t(w) + size_t(x)] = s / n;
        }
    return out;
}

// Loads and aligns as the command line's align command does; null when the images do not load.
inline std::unique_ptr<cbl::PanoramaProject> alignedLikeTheCommandLine(const std::vector<std::wstring>& files)
{
    using namespace cbl;
    auto project = std::make_unique<PanoramaProject>(L"render", 1, 2);
    auto* doc = static_cast<PanoramaMultiRow*>(project->document);
    if (!doc->loadImages(const_cast<std::vector<std::wstring>&>(files), true, nullptr, -1, true) ||
        doc->images.size() != files.size())
        return nullptr;
    PanoramaOptions& o = *doc->options;
    o.panoConfig.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = 1;
    double focal = 0.0;
    ExifInfo* exif = doc->images[0]->metadata.exif;
    if (exif && !(exif->get35mmFilmFocalLength(&focal) && focal > 0.0) && !exif->getFocalLength(&focal))
        focal = 0.0;
    o.panoConfig.focalMode = focal > 0.0 ? 1 : 0;
    o.panoConfig.manualFocalLength = focal;
    o.panoConfig.focalTolerance = 15;
    doc->StitchMultirow(true, true, false, false);
    return project;
}

// The command line's render settings: the multi-band blender, no gap filling, 8 bits.
inline void commandLineRenderSettings(cbl::PanoramaMultiRow* doc, double scale, bool full360)
{
    using namespace cbl;
    globalConfig.stitch.interpolation = 1;
    PanoramaOptions& o = *doc->options;
    o.panoConfig.interpolation = 1;
    o.panoConfig.adaptive = false;
    globalConfig.stitch.fillGaps = 0;
    o.panoConfig.fillGaps = 0;
    o.pixelType = tPixelType::pixRGBA8;
    o.cylindricalOutput = 0;
    o.panoConfig.renderScale = scale;
    doc->calcCrop(false);
    if (full360)
        doc->section = {0.0, 360.0, -90.0, 90.0};
}

// A whole-sphere render of W x H pixels (row 0 looking up) seen in the frame of the views'
// known angles.
struct TruthFrame {
    int W = 0, H = 0;
    M3 toTruth;                    // render direction to truth direction
    std::vector<int> connected;    // indices of the views the alignment connected
    std::vector<uint8_t> cover;    // per output pixel: how many connected views see it
    std::vector<uint8_t> inside;   // covered also 2 pixels around: a hole there is a fault

    // Fits the rotation over the connected views and, with withCoverage, maps their coverage;
    // false without views.
    bool build(const cbl::PanoramaMultiRow& doc, const Truth& truth, int width, int height, bool withCoverage = true)
    {
        W = width;
        H = height;
        connected.clear();
        M3 sum;
        for (size_t i = 0; i < doc.images.size() && i < truth.views.size(); ++i) {
            const cbl::InputImage* image = doc.images[i];
            if (std::find(doc.connectedImages.begin(), doc.connectedImages.end(), image) == doc.connectedImages.end())
                continue;
            connected.push_back(int(i));
            const TruthView& t = truth.views[i];
            const M3 e = cameraToWorld(image->projection.yaw, image->projection.pitch, image->projection.roll);
            const M3 r = cameraToWorld(t.yaw, t.pitch, t.roll);
            const M3 f = e * r.t();
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    sum.m[a][b] += f.m[a][b];
        }
        if (connected.empty() || W < 5 || H < 5)
            return false;
        toTruth = nearestRotation(sum).t();
        if (!withCoverage)
            return true;

        std::vector<M3> worldToCamera;
        for (int i : connected) {
            const TruthView& t = truth.views[size_t(i)];
            worldToCamera.push_back(cameraToWorld(t.yaw, t.pitch, t.roll).t());
        }
        const double tx = std::tan(truth.views[0].hfov * 0.5 * cbl::kDegToRad);
        const double ty = tx * truth.views[0].height / truth.views[0].width;
        cover.assign(size_t(W) * size_t(H), 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double v[3];
                truthDirection(x + 0.5, y + 0.5, v);
                const size_t k = size_t(y) * size_t(W) + size_t(x);
                for (const M3& c : worldToCamera) {
                    double cam[3];
                    c.apply(v, cam);
                    if (cam[2] > 0 && std::fabs(cam[0] / cam[2]) < tx && std::fabs(cam[1] / cam[2]) < ty)
                        cover[k] = uint8_t(std::min(255, cover[k] + 1));
                }
            }
        inside.assign(cover.size(), 0);
        for (int y = 2; y < H - 2; ++y)
            for (int x = 0; x < W; ++x) {
                bool in = true;
                for (int dy = -2; dy <= 2 && in; ++dy)
                    for (int dx = -2; dx <= 2 && in; ++dx)
                        in = cover[size_t(y + dy) * size_t(W) + size_t((x + dx + W) % W)] > 0;
                inside[size_t(y) * size_t(W) + size_t(x)] = in;
            }
        return true;
    }

    // The truth direction of a point of the render (pixel units, centres at + 0.5).
    void truthDirection(double x, double y, double v[3]) const
    {
        double d[3];
        direction(x * 360.0 / W, 90.0 - y * 180.0 / H, d);
        toTruth.apply(d, v);
    }
    // Longitude (-180 .. 180, as the source panorama's columns) and latitude of a truth direction.
    static void angles(const double v[3], double& lon, double& lat)
    {
        lon = std::atan2(v[0], v[2]) * cbl::kRadToDeg;
        lat = std::asin(std::clamp(-v[1], -1.0, 1.0)) * cbl::kRadToDeg;
    }
};

// The source panorama (equirect/examplepano.jpg) sampled by longitude and latitude.
struct SourcePanorama {
    QImage rgb;
    bool load()
    {
        rgb = QImage(QString::fromStdString(dataDir() + "/equirect/examplepano.jpg")).convertToFormat(QImage::Format_RGB32);
        return rgb.width() == 4096 && rgb.height() == 2048;
    }
    // The darkest luminance of the 5 x 5 source pixels around a longitude and latitude: the
    // finer pictures of the views show dark specks that the bilinear value smooths away.
    double darkestAround(double lon, double lat) const
    {
        const int w = rgb.width(), h = rgb.height();
        const int cx = int(std::floor((lon + 180.0) / 360.0 * w)), cy = int(std::floor((90.0 - lat) / 180.0 * h));
        double darkest = 255.0;
        for (int j = -2; j <= 2; ++j)
            for (int i = -2; i <= 2; ++i) {
                const QRgb c = rgb.pixel(((cx + i) % w + w) % w, std::clamp(cy + j, 0, h - 1));
                const uint8_t bgr[3] = {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c))};
                darkest = std::min(darkest, luminance(bgr));
            }
        return darkest;
    }
    // Bilinear luminance at a longitude and latitude in degrees.
    double luminanceAt(double lon, double lat) const
    {
        const int w = rgb.width(), h = rgb.height();
        const double px = (lon + 180.0) / 360.0 * w - 0.5, py = (90.0 - lat) / 180.0 * h - 0.5;
        const int x0 = int(std::floor(px)), y0 = std::clamp(int(std::floor(py)), 0, h - 2);
        const double fx = px - x0, fy = std::clamp(py - y0, 0.0, 1.0);
        double s = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const QRgb c = rgb.pixel(((x0 + i) % w + w) % w, y0 + j);
                const uint8_t bgr[3] = {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c))};
                s += luminance(bgr) * (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            }
        return s;
    }
};

} // namespace vxtest::sphere
