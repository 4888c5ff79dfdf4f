#pragma once
// The pointer services of Qt that the mouse handlers use, behind function pointers: tests and
// the demonstration replace them, because synthetic events do not keep Qt's button state.
#include <Qt>

namespace cbl {

struct PointerServices {
    Qt::MouseButtons (*mouseButtons)();
    void (*setOverrideCursor)(Qt::CursorShape shape);
    void (*restoreOverrideCursor)();
};

// Qt's own services until replaced.
extern PointerServices pointerServices;
// Puts Qt's services back.
void resetPointerServices();

} // namespace cbl
