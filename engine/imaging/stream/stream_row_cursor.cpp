#include "engine/imaging/stream/stream_row_cursor.h"

#include <algorithm>

namespace cbl::VXRenderer {

bool StreamRowCursor::attach(StreamImage* image)
{
    if (image != image_) {
        release();
        image_ = image;
        width = image ? image->width : 0;
        height = image ? image->height : 0;
        stride_ = image ? image->lineStride : 0;
        holds_ = image && image->linesPerBlock >= kMaxWindowRows;
    }
    return holds_;
}

const uint8_t* StreamRowCursor::acquire(int row)
{
    // Within one sample the rows come in order and span at most two blocks, so the slot not
    // read last is never one the sample still uses.
    const int slot = 1 - recent_;
    Held& h = held_[slot];
    if (h.count) {
        image_->unlockLine(h.first);
        h = Held();
    }
    // getLine raises the block's lock count before it reads the address: while the count is up
    // the block is neither evicted nor moved, so every line of it stays where it is.
    const uint8_t* line = image_->getLine(row, true);
    if (!line) {
        image_->unlockLine(row);
        return nullptr;
    }
    const int lines = image_->linesPerBlock;
    const int first = row / lines * lines;
    h.first = first;
    h.count = unsigned(std::min(lines, height - first));
    h.base = line - size_t(row - first) * stride_;
    recent_ = slot;
    return line;
}

void StreamRowCursor::release()
{
    for (Held& h : held_) {
        if (h.count)
            image_->unlockLine(h.first);
        h = Held();
    }
}

} // namespace cbl::VXRenderer
