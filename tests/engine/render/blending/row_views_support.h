#pragma once
// The nine views of the synthetic row at their known angles and the panorama they were cut
// from, for the blenders' end-to-end tests on a 4096 x 512 equirectangular strip, with the
// checks every blender's strip meets.
#include "engine/document/input_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/render/render_image.h"
#include "tests/support/test_data.h"
#include "tests/support/truth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace vxtest {

struct RowViews {
    static constexpr int W = 4096, H = 512, kPanoTop = 768; // the strip spans tilts -22.5 .. 22.5
    static constexpr cbl::_tFOVSection kStrip{0, 360, -22.5, 22.5};

    std::vector<std::unique_ptr<cbl::InputImage>> inputs;
    std::vector<cbl::RenderImage> images;
    std::unique_ptr<cbl::PanoImage> pano;

    // The views, unfeathered, and the panorama; false when the data is incomplete.
    bool load()
    {
        Truth truth;
        if (!readTruth("synthetic/row", truth) || truth.views.size() != 9u)
            return false;
        for (const TruthView& t : truth.views) {
            auto pixels = readDataImage("synthetic/row/" + t.file, t.width, t.height);
            if (!pixels)
                return false;
            auto input = std::make_unique<cbl::InputImage>();
            const Pose pose = poseOf(t);
            input->projection.yaw = pose.yaw + kEquirectYawShift;
            input->projection.pitch = pose.pitch;
            input->projection.roll = pose.roll;
            input->projection.hFov = pose.fov;
            input->fullImage = pixels.release();
            images.emplace_back(input.get(), cbl::inputFull, input->fullImage, false, cbl::modeBicubicNormal, nullptr,
                                false);
            inputs.push_back(std::move(input));
        }
        pano = readDataImage("equirect/examplepano.jpg", 4096, 2048);
        return pano != nullptr;
    }

    // Holes within 15 degrees of the horizon, where the views cover the strip.
    static int holesNearHorizon(cbl::VXRenderer::StreamImage* result)
    {
        int holes = 0;
        for (int y = H / 2 - 170; y < H / 2 + 170; ++y) {
            cbl::VXRenderer::HeldRow row(result, y, true);
            const auto* p = row.as<const uint16_t>();
            for (int x = 0; x < W; ++x)
                holes += p[4 * x + 3] >= 65280;
        }
        return holes;
    }

    // Mean absolute difference per channel of the strip read back against the panorama, over
    // the rows near the horizon and split by how many views cover a column: a mean below 8
    // levels, and where two views cover at most 1.5 times the single-view difference.
    void expectCloseToThePanorama(const cbl::PanoImage& back, const char* what) const
    {
        std::vector<int> cover(W, 0);
        for (const auto& input : inputs) {
            const double centre = std::fmod(input->projection.yaw + 360.0, 360.0) / 360.0 * W;
            const double half = input->projection.hFov / 2.0 / 360.0 * W * 0.9; // inside the view at every row
            for (int x = 0; x < W; ++x) {
                double d = std::fabs(x + 0.5 - centre);
                d = std::min(d, W - d);
                cover[size_t(x)] += d < half;
            }
        }
        double all = 0, single = 0, twice = 0;
        long n = 0, ns = 0, nt = 0;
        for (int y = H / 2 - 170; y < H / 2 + 170; ++y) {
            const uint8_t* a = back.rows[y];
            const uint8_t* b = pano->rows[y + kPanoTop];
            for (int x = 0; x < W; ++x) {
                const double d = (std::abs(a[4 * x] - b[4 * x]) + std::abs(a[4 * x + 1] - b[4 * x + 1]) +
                                  std::abs(a[4 * x + 2] - b[4 * x + 2])) / 3.0;
                all += d, ++n;
                if (cover[size_t(x)] == 1)
                    single += d, ++ns;
                else if (cover[size_t(x)] >= 2)
                    twice += d, ++nt;
            }
        }
        ASSERT_GT(ns, 0);
        ASSERT_GT(nt, 0);
        const double mean = all / n, meanSingle = single / ns, meanTwice = twice / nt;
        std::printf("%s: mean difference %.3f, single coverage %.3f (%ld), double coverage %.3f (%ld)\n", what, mean,
                    meanSingle, ns, meanTwice, nt);
        EXPECT_LT(mean, 8.0) << what;
        EXPECT_LE(meanTwice, 1.5 * meanSingle) << what << ": no ghosting or seam steps where views overlap";
    }
};

} // namespace vxtest
