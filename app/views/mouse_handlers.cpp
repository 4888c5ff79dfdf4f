#include "app/views/mouse_handlers.h"

#include "engine/document/panorama_project.h"

Mouse3DHandler::Mouse3DHandler(MDIChildWin* w, cbl::PanoramaProject* p, cbl::DisplayProps* d,
                               cbl::PreviewRenderer* r)
    : BaseMouseHandler(d, r, p, p ? p->document : nullptr, w)
{
}
