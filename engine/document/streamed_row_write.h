#pragma once
// A format plug-in's write of a render on a thread of its own, pulling each row as soon as the
// blender has finished it, so that the encoding runs beside the collapse instead of after it.
#include "common/pixel_types.h"
#include "engine/imaging/formats/format_record.h"
#include "engine/render/blending/ready_rows.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace cbl {

class StreamedRowWrite {
public:
    // record is the caller's, described for the write but for its row procedures, which this
    // class sets; type is the plug-in's row layout (pluginPixelType); the plug-in leaves its
    // answer in *answer.
    StreamedRowWrite(FormatEntry entry, _FormatRecord* record, tPixelType type, int64_t* answer);
    // Stops the rows and waits for the plug-in.
    ~StreamedRowWrite();
    StreamedRowWrite(const StreamedRowWrite&) = delete;
    StreamedRowWrite& operator=(const StreamedRowWrite&) = delete;

    // Starts the plug-in on rows width pixels wide. False, with nothing started, without an
    // entry, a record, an answer, memory for a row or room for the thread.
    bool start(int width);
    bool started() const { return thread_.joinable(); }
    VXRenderer::ReadyRows& rows() { return rows_; }
    _FormatRecord* record() const { return record_; }
    // Accepts every row (ok) or stops the rows, then waits for the plug-in, handing its
    // progress to the record's own procedure meanwhile, and gives the record its procedures back.
    void finish(bool ok);

    std::string packet; // the XMP text the record points at during the write

private:
    static void* lineProc(void* context, int row);
    static void recordProgress(int done, int total);

    FormatEntry entry_;
    _FormatRecord* record_;
    tPixelType type_;
    int64_t* answer_;
    int width_ = 0;
    std::unique_ptr<unsigned char[]> line_;
    VXRenderer::ReadyRows rows_;
    std::thread thread_;
    std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
    format::ProgressProc progress_ = nullptr;
};

} // namespace cbl
