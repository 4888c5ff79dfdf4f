#include "engine/document/streamed_row_write.h"
#include "common/memory_shortage.h"

#include "engine/document/disk_render_line.h"

#include <atomic>
#include <chrono>
#include <new>
#include <system_error>

namespace cbl {

namespace {

// The plug-in's progress procedure has no context; one write runs at a time.
std::atomic<int> g_rowsDone{0};
std::atomic<int> g_rowsTotal{0};

} // namespace

void StreamedRowWrite::recordProgress(int done, int total)
{
    g_rowsDone = done;
    g_rowsTotal = total;
}

StreamedRowWrite::StreamedRowWrite(FormatEntry entry, _FormatRecord* record, tPixelType type, int64_t* answer)
    : entry_(entry), record_(record), type_(type), answer_(answer)
{
}

StreamedRowWrite::~StreamedRowWrite() { finish(false); }

bool StreamedRowWrite::start(int width)
{
    if (started() || !entry_ || !record_ || !answer_ || width <= 0)
        return false;
    const size_t lineBytes = static_cast<size_t>(width) * (type_ == tPixelType::pixRGBA16 ? 8u : 4u);
    line_.reset(new (std::nothrow) unsigned char[lineBytes]);
    if (!line_)
        return false;
    width_ = width;
    // The host's progress reaches the user interface, which this thread must not touch.
    progress_ = record_->progressProc;
    record_->progressProc = recordProgress;
    g_rowsDone = 0;
    g_rowsTotal = 0;
    record_->readLineProc = lineProc;
    record_->readLineContext = this;
    record_->readUnlockProc = nullptr;
    record_->xmpPacket = packet.c_str();
    done_ = false;
    try {
        thread_ = std::thread([this] {
            memoryShortage::watch([this] { entry_(format::kWrite, record_, answer_); });
            std::lock_guard<std::mutex> lock(doneMutex_);
            done_ = true;
            doneChanged_.notify_all();
        });
    } catch (const std::system_error&) {
        // No room for another thread's stack: the caller writes the rows after the blend.
        record_->progressProc = progress_;
        record_->readLineProc = nullptr;
        record_->readLineContext = nullptr;
        record_->xmpPacket = nullptr;
        line_.reset();
        return false;
    }
    return true;
}

void StreamedRowWrite::finish(bool ok)
{
    if (!started())
        return;
    if (ok)
        rows_.finish();
    else
        rows_.stop();
    {
        // What is left of the write after the blend: progress as the plug-in reports it.
        std::unique_lock<std::mutex> lock(doneMutex_);
        while (!doneChanged_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; }))
            if (ok && progress_ && g_rowsTotal > 0) {
                lock.unlock();
                progress_(g_rowsDone, g_rowsTotal);
                lock.lock();
            }
    }
    thread_.join();
    record_->xmpPacket = nullptr;
    record_->readLineProc = nullptr;
    record_->readLineContext = nullptr;
    record_->progressProc = progress_;
}

void* StreamedRowWrite::lineProc(void* context, int row)
{
    auto* self = static_cast<StreamedRowWrite*>(context);
    VXRenderer::StreamImage* image = self->rows_.acquire(row);
    if (!image)
        return nullptr; // the render failed or was stopped: the plug-in abandons its file
    unsigned char* line = diskRenderLine({image, self->width_, self->type_, self->line_.get()}, row);
    self->rows_.release();
    return line;
}

} // namespace cbl
