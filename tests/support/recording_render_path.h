#pragma once
// A render path whose line functions record every call (image, row, span, points) and
// whose stripe-finished function records the rows; safe to call from pool workers.
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace vxtest {

struct LineCall {
    int image, row, left, right;
    std::vector<cbl::_t2DR> points; // entries left .. right - 1, when kept
    int64_t sequence;               // order of the call among all calls
};

struct StripeCall {
    int row;
    int64_t callsBefore; // line calls made before this stripe finished
};

class RecordingRenderPath {
public:
    // keepPoints false records only the spans (for large outputs).
    explicit RecordingRenderPath(int imageCount, bool keepPoints = true);
    ~RecordingRenderPath();
    RecordingRenderPath(const RecordingRenderPath&) = delete;
    RecordingRenderPath& operator=(const RecordingRenderPath&) = delete;

    cbl::RenderPath path;
    std::vector<cbl::RenderImage> images;

    std::vector<LineCall> calls() const;
    std::vector<StripeCall> stripes() const;
    int64_t callCount() const { return sequence.load(); }
    void clear();

private:
    static void line(int image, int row, int left, int right, cbl::_t2DR* points, void* context);
    static void stripeFinished(int row, std::vector<cbl::RenderImage>& images);

    bool keepPoints;
    mutable std::mutex mutex;
    std::vector<LineCall> recorded;
    std::vector<StripeCall> finished;
    std::atomic<int64_t> sequence{0};
};

} // namespace vxtest
