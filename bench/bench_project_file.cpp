// Saving an aligned multi-row project of 100 images and 300 pairs of 30 control points
// (no thumbnail coder, so the thumbnail is empty): time per save and MB/s written, through
// the temporary file and its sync. Target: under 100 ms.
#include "bench_support.h"

#include "engine/document/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/project_file.h"
#include "engine/features/image_match.h"
#include "engine/imaging/host/pano_interface.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdio>
#include <memory>

namespace {

using namespace cbl;

std::unique_ptr<PanoramaProject> alignedProject()
{
    auto p = std::make_unique<PanoramaProject>(L"bench", 1, 2);
    auto* doc = static_cast<PanoramaMultiRow*>(p->document);
    p->status.stitchState = 10;
    for (int i = 0; i < 100; ++i) {
        auto* im = new InputImage();
        im->fullImage = new PanoImage(16, 16, tPixelType::pixRGBA8);
        im->workImage = new PanoImage(16, 16, tPixelType::pixRGBA8);
        im->workImage->fileInfo.fileName = L"/photos/session/IMG_" + std::to_wstring(1000 + i) + L".JPG";
        im->projection.yaw = 3.6 * i;
        InputImage::take(im);
        doc->images.push_back(im);
        doc->connectedImages.push_back(im);
    }
    for (int k = 0; k < 300; ++k) {
        auto* pair = new VXMatching::MatchingImgPair(doc->images, k % 100, (k + 1 + k / 100) % 100, {4000, 3000},
                                                     {4000, 3000}, 1.0, 1.0, 0, nullptr, nullptr, false);
        for (int j = 0; j < 30; ++j)
            pair->addInlier(10.0 * j, 5.0 * j, 10.0 * j + 1, 5.0 * j + 2, false, true);
        pair->maxInliers = 30;
        doc->imageMatch->pairs.push_back(pair);
    }
    return p;
}

void BM_SaveAlignedProject(benchmark::State& state)
{
    panoInterface.writeJPG2Mem = nullptr; // the thumbnail is stubbed out
    const std::string path = vxbench::scratchPath("bench_project_file.vxp");
    const std::wstring wpath(path.begin(), path.end());
    auto project = alignedProject();
    int64_t bytes = 0;
    for (auto _ : state) {
        if (!ProjectFile::saveProject(wpath, project.get())) {
            state.SkipWithError("save failed");
            break;
        }
        bytes += QFile(QString::fromStdString(path)).size();
    }
    state.SetBytesProcessed(bytes);
    state.counters["file_MB"] = static_cast<double>(QFile(QString::fromStdString(path)).size()) / 1e6;
    state.counters["peak_MB"] = vxbench::peakMegabytes();
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveAlignedProject)->Unit(benchmark::kMillisecond);

} // namespace
