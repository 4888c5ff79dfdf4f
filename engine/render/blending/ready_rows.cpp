/*
 * Passes rows of one image from a producing thread to a consuming one, using a mutex and one
 * condition variable. Open, advance, finish, stop and release change state under the mutex and
 * notify; acquire and stop sleep until their condition holds.
 */
#include "engine/render/blending/ready_rows.h"

#include <algorithm>

namespace cbl::VXRenderer {

void ReadyRows::open(StreamImage* image, int height)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_ || image_)
            return;
        image_ = image;
        height_ = image ? std::max(height, 0) : 0;
        ready_ = 0;
    }
    changed_.notify_all();
}

void ReadyRows::advance(int rows)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (rows <= ready_)
            return;
        // Before open the height is 0, so an early count is lost.
        ready_ = std::min(rows, height_);
    }
    changed_.notify_all();
}

void ReadyRows::finish()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_)
            return;
        // Nothing was opened: there is nothing to wait for either.
        if (!image_)
            stopped_ = true;
        ready_ = height_;
        finished_ = true;
    }
    changed_.notify_all();
}

void ReadyRows::stop()
{
    std::unique_lock<std::mutex> lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
    // Waiting frees the mutex for release; a thread still holding a row would block here forever.
    changed_.wait(lock, [this] { return !held_; });
}

// With height 10 and ready_ 10 this gives 9, and 10 after finish.
int ReadyRows::limit() const
{
    // The last row only once the result is accepted.
    return finished_ ? height_ : std::min(ready_, std::max(height_ - 1, 0));
}

StreamImage* ReadyRows::acquire(int row)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A row outside the image waits only for open.
    changed_.wait(lock, [&] { return stopped_ || (image_ && (row < 0 || row >= height_ || row < limit())); });
    if (stopped_)
        return nullptr;
    held_ = true;
    return image_;
}

void ReadyRows::release()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

int ReadyRows::readyCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return limit();
}

} // namespace cbl::VXRenderer
