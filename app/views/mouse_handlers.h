#pragma once
// The mouse handlers of the edit modes. Stand-ins: each kind starts in its initial state and
// leaves the redraw rectangle untouched.
#include "common/trect.h"

class MDIChildWin;

namespace cbl {

class PanoramaProject;
class PanoramaBase;
class DisplayProps;
class PreviewRenderer;

class BaseMouseHandler {
public:
    DisplayProps* props = nullptr;
    PreviewRenderer* renderer = nullptr;
    PanoramaProject* project = nullptr;
    PanoramaBase* document = nullptr;
    MDIChildWin* window = nullptr;
    int wheelAccumulator = 0;
    double factor = 1.0;

    BaseMouseHandler(DisplayProps* props, PreviewRenderer* renderer, PanoramaProject* project,
                     PanoramaBase* document, MDIChildWin* window)
        : props(props), renderer(renderer), project(project), document(document), window(window)
    {
    }
    virtual ~BaseMouseHandler() = default;
    BaseMouseHandler(const BaseMouseHandler&) = delete;
    BaseMouseHandler& operator=(const BaseMouseHandler&) = delete;

    // keys: 1 Shift, 2 Control, 4 left button, 8 right button; button: 1 left, 2 right, 0 other.
    virtual void ButtonDown(int, int, _trect&, int, int) {}
    virtual void ButtonUp(int, int, _trect&, int, int) {}
    virtual void ButtonDblClick(int, int, _trect&) {}
    virtual void MouseMove(int, int, _trect&, int) {}
    virtual void Wheel(int, int, _trect&, int, int) {}
    virtual void Deactivate(_trect&) {}
    virtual void MouseEnter(_trect&) {}
    virtual void MouseLeave(_trect&) {}
    virtual void EditMode(int) {}
};

#define VX_MOUSE_HANDLER(Name)                                                                     \
    class Name : public BaseMouseHandler {                                                         \
    public:                                                                                        \
        using BaseMouseHandler::BaseMouseHandler;                                                  \
    };
VX_MOUSE_HANDLER(ScrollMouseHandler)
VX_MOUSE_HANDLER(ImgSelectMouseHandler)
VX_MOUSE_HANDLER(HorizonMouseHandler)
VX_MOUSE_HANDLER(AlignMouseHandler)
VX_MOUSE_HANDLER(BrightMouseHandler)
VX_MOUSE_HANDLER(CropMouseHandler)
VX_MOUSE_HANDLER(HotspotsMouseHandler)
VX_MOUSE_HANDLER(GraphicsMouseHandler)
VX_MOUSE_HANDLER(DetailsMouseHandler)
VX_MOUSE_HANDLER(BlendMouseHandler)
#undef VX_MOUSE_HANDLER

} // namespace cbl

// The handler of the spherical views; it is told the edit mode instead of being replaced.
class Mouse3DHandler : public cbl::BaseMouseHandler {
public:
    int mode = 0;
    Mouse3DHandler(MDIChildWin* window, cbl::PanoramaProject* project, cbl::DisplayProps* props,
                   cbl::PreviewRenderer* renderer);
    void EditMode(int m) override { mode = m; }
};
