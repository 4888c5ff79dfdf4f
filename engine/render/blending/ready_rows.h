#pragma once
// The rows of a blend's result that are final, for a writer that runs beside the blender: the
// blender opens the result and advances the count as the collapse finishes rows; the writer
// takes one row at a time and waits for those not yet final. The last row is held back until
// the document accepts the result, so a writer cannot complete a file of a failed render.
#include <condition_variable>
#include <mutex>

namespace cbl::VXRenderer {

class StreamImage;

class ReadyRows {
public:
    // The rows appear in image, height rows high, none final yet.
    void open(StreamImage* image, int height);
    // Rows [0, rows) are final; a smaller count than before changes nothing.
    void advance(int rows);
    // Every row is final and the image stays until the writer is done; without an opened
    // image the same as stop.
    void finish();
    // No more rows: a waiting writer gets null. Returns once the writer holds no row, so the
    // image may be deleted afterwards. Repeated calls do nothing more.
    void stop();

    // Waits until row is final; the image then, held until release. Null once stopped.
    StreamImage* acquire(int row);
    void release();

    // Rows a writer may take now.
    int readyCount() const;

private:
    int limit() const; // rows a writer may take; with the mutex held

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    StreamImage* image_ = nullptr;
    int height_ = 0;
    int ready_ = 0;
    bool finished_ = false;
    bool stopped_ = false;
    bool held_ = false;
};

} // namespace cbl::VXRenderer
