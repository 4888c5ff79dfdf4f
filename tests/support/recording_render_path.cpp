/*
 * Builds a render path whose callbacks log what the renderer asks for instead of drawing. Line
 * calls find their recorder through the context pointer, while stripe calls use the file-wide
 * active one, so a newer recorder takes over stripe logging. The path points into its recorder,
 * which must outlive any rendering with it.
 */
#include "recording_render_path.h"

namespace vxtest {

namespace {
// The stripe-finished function gets no context; one recorder is active at a time.
RecordingRenderPath* active = nullptr;
} // namespace

RecordingRenderPath::RecordingRenderPath(int imageCount, bool keep)
    : images(imageCount), keepPoints(keep)
{
    path.images = &images;
    path.lineRenderers.assign(imageCount, &RecordingRenderPath::line);
    // The context travels as the line-info pointer; the line function casts it back.
    path.info = reinterpret_cast<cbl::tmapLineInfo*>(this);
    path.stripeFinished = &RecordingRenderPath::stripeFinished;
    active = this;
}

RecordingRenderPath::~RecordingRenderPath()
{
    if (active == this)
        active = nullptr;
}

void RecordingRenderPath::line(int image, int row, int left, int right, cbl::_t2DR* points,
                               void* context)
{
    auto* self = static_cast<RecordingRenderPath*>(context);
    LineCall call{image, row, left, right, {}, 0};
    // Points are indexed by absolute column: left 10 and right 13 copy entries 10 to 12.
    if (self->keepPoints && right > left)
        call.points.assign(points + left, points + right);
    std::lock_guard<std::mutex> lock(self->mutex);
    // Numbered under the lock, so the log order matches the sequence.
    call.sequence = self->sequence++;
    self->recorded.push_back(std::move(call));
}

void RecordingRenderPath::stripeFinished(int row, std::vector<cbl::RenderImage>& images)
{
    RecordingRenderPath* self = active;
    // Stripes of another path's image list are ignored.
    if (!self || &images != &self->images)
        return;
    std::lock_guard<std::mutex> lock(self->mutex);
    self->finished.push_back({row, self->sequence.load()});
}

std::vector<LineCall> RecordingRenderPath::calls() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return recorded;
}

std::vector<StripeCall> RecordingRenderPath::stripes() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return finished;
}

void RecordingRenderPath::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    recorded.clear();
    finished.clear();
    sequence = 0;
}

} // namespace vxtest
