#pragma once
// The after view's row function: each view row runs the bound effect on the part of one source
// line that the row shows and samples the result into the row. Row functions and line getters
// take no context, so the state they share lives here and serves the newest preview box.
#include <mutex>

class CallbackPreview;
class PreviewBoxFilter;

namespace fx {

// Held by the row function while it changes a source line and runs the effect, and by every
// user of the source lines or the effects' parameter globals on the GUI thread. Lock order:
// the preview's imageLock, then this one; never wait for the after view's worker with it held.
std::mutex& previewLock();

// Renders row y of the after view into row (4 bytes a pixel); always 0.
int AfterCallback(int y, unsigned char* row);
// The effect's destination line during one row: the private line.
unsigned char* getTempLine(int y);

// The box and after view the row function serves; the newest box registers itself.
void registerPreviewBox(PreviewBoxFilter* box, CallbackPreview* after);
// Clears the registration when it still names box, and releases the line buffers.
void unregisterPreviewBox(PreviewBoxFilter* box);

} // namespace fx
