#pragma once
// A shown multi-row document window with posed synthetic images on the sphere, its own
// panorama-view handler, a clock the test advances and a recorder of the events posted to
// the window.
#include "app/shell/custom_events.h"
#include "app/views/mouse_handler_3d.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "support/posed_images.h"
#include "tests/app/views/mouse_handler_fixture.h"

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// Eight images around the horizon, 45 degrees apart.
inline std::vector<Pose> ring()
{
    std::vector<Pose> p;
    for (int i = 0; i < 8; ++i)
        p.push_back({45.0 * i, 0, 0, 60});
    return p;
}

// Keeps the types of the events posted to an object.
struct PostedEvents : QObject {
    std::vector<int> types, first, second;
    bool eventFilter(QObject*, QEvent* e) override;
};

class PanoramaViewTest : public MouseHandlerTest {
protected:
    static int64_t& now()
    {
        static int64_t t = 0;
        return t;
    }

    void SetUp() override
    {
        MouseHandlerTest::SetUp();
        savedClock = Mouse3DHandler::clock;
        now() = 100000;
        Mouse3DHandler::clock = [] { return now(); };
    }
    void TearDown() override
    {
        handler.reset();
        if (window)
            window->removeEventFilter(&posted);
        Mouse3DHandler::clock = savedClock;
        MouseHandlerTest::TearDown();
    }

    // The window with images w x h at the poses, the stage and the shown tab (0 overview,
    // 1 spherical, 2 flat); from stage 5 every image is connected.
    void sphere(const std::vector<Pose>& poses, int stage, int tab, int w = 100, int h = 75)
    {
        open(2);
        evenViewport();
        multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc);
        ASSERT_NE(multi, nullptr);
        ASSERT_NE(dynamic_cast<cbl::Renderer3D*>(window->renderer), nullptr);
        for (const Pose& pose : poses) {
            cbl::InputImage* image = posedImage(w, h, pose).release();
            cbl::InputImage::take(image);
            doc->images.push_back(image);
        }
        doc->status->stitchState = stage;
        doc->status->mainView = tab;
        if (stage >= 5)
            multi->connectedImages.assign(doc->images.begin(), doc->images.end());
        window->installEventFilter(&posted);
        handler = std::make_unique<Mouse3DHandler>(window.get(), window->project, &view(), window->renderer);
        host.clear();
    }
    // A viewport of even width and height, so that its centre is a pixel.
    void evenViewport()
    {
        for (int i = 0; i < 4 && (viewport().width() % 2 || viewport().height() % 2); ++i) {
            window->setWindowState(Qt::WindowNoState);
            window->resize(window->width() + viewport().width() % 2, window->height() + viewport().height() % 2);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        RecordingHost::setViewport(window.get(), viewport().width(), viewport().height());
    }
    // The flat tab's scrollable size, which is also the document's size.
    void flatContent(int w, int h)
    {
        content(w, h);
        doc->docWidth = w;
        doc->docHeight = h;
    }
    void mode(int m) { handler->EditMode(m); }
    void showTab(int t) { doc->status->mainView = t; }

    cbl::Renderer3D& r3d() { return *dynamic_cast<cbl::Renderer3D*>(window->renderer); }
    cbl::VirtualCamera& camera()
    {
        cbl::VirtualCamera& c = r3d().camera;
        c.width = viewport().width();
        c.height = viewport().height();
        return c;
    }
    cbl::ThumbnailRenderer& overview() { return *r3d().thumbnails; }

    // The spherical view's window point of pixel (px, py) of an image's working version.
    cbl::_t2DR onView(cbl::InputImage* image, double px, double py)
    {
        cbl::VirtualCamera& c = camera();
        const cbl::VXRenderer::Mapper mapper(false, image->projection.getMapping(image->dimension(cbl::inputWorking)),
                                             c.getMapping(c.width, c.height, false));
        cbl::_t2DR p{px, py, 0.0};
        mapper.transform(p);
        return p;
    }

    int lastCursor() const
    {
        const std::vector<HostCall> c = host.callsOf(23);
        return c.empty() ? -100 : std::stoi(c.back().text);
    }
    std::wstring lastText(int slot) const
    {
        const std::vector<HostCall> c = host.callsOf(slot);
        return c.empty() ? L"<none>" : c.back().text;
    }
    void deliverPosted() { QCoreApplication::sendPostedEvents(window.get()); }

    // A plain scripted event on the handler.
    cbl::_trect wheel(int delta, int modifiers = 0)
    {
        cbl::_trect r;
        handler->Wheel(100, 100, r, modifiers, delta);
        return r;
    }
    void ticks(int n, int ms = 20)
    {
        for (int i = 0; i < n; ++i) {
            now() += ms;
            handler->turnTick();
        }
    }
    std::vector<bool> selection() const
    {
        std::vector<bool> s;
        for (cbl::InputImage* i : doc->images)
            s.push_back(i->selected);
        return s;
    }

    cbl::PanoramaMultiRow* multi = nullptr;
    std::unique_ptr<Mouse3DHandler> handler;
    PostedEvents posted;
    int64_t (*savedClock)() = nullptr;
};

inline bool PostedEvents::eventFilter(QObject*, QEvent* e)
{
    const int t = int(e->type());
    if (t != 1750 && t != 1751)
        return false;
    types.push_back(t);
    if (t == 1750) {
        const auto* k = static_cast<KeypointEditorEvent*>(e);
        first.push_back(k->first);
        second.push_back(k->second);
    } else {
        first.push_back(static_cast<OpenImgAlignEvent*>(e)->image);
        second.push_back(-2);
    }
    return true; // the window would open an editor
}

} // namespace vxtest
