#pragma once
// What a dialog's canvas widget draws through: its owner renders and sizes the scroll bars.
#include <QImage>
#include <QRect>

namespace cbl {

class PRenderHost {
public:
    virtual ~PRenderHost() = default;
    virtual void renderCanvas(QImage& image, const QRect& rect) = 0;
    virtual void updateScrollBars() = 0;
};

} // namespace cbl
