/*
 * Drives mouse handlers with scripted presses, moves and releases against a shown document window,
 * while a recording host logs the calls they make. A test calls open() first, then make() for a
 * handler, then press(), move() and release(), and reads the log through texts() and count(). The
 * pointer helpers share one held-button state, which the replaced mouseButtons service also
 * reports. SetUp() saves the program-wide settings and TearDown() puts them back.
 */
#pragma once
// A shown single-row (or other) document window whose view slots answer from the recording
// host, for scripted pointer sequences on the flat-view mouse handlers.
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/mouse_handlers_pointer.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "engine/document/global_config.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "support/recording_host.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace vxtest {

class MouseHandlerTest : public DocumentWindowTest {
protected:
    // Static, so the service lambda reads it without capturing the fixture. Tests also set it
    // directly, for instance to NoButton before move(), to play a drag whose release never
    // arrived.
    static Qt::MouseButtons& heldButtons()
    {
        static Qt::MouseButtons held;
        return held;
    }

    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        savedStitch = cbl::globalConfig.stitch;
        savedFonts = {cbl::Renderer3D::qtext_font, cbl::Renderer3D::qfat_font, cbl::Renderer3D::fatFontLineSpacing,
                      cbl::Renderer3D::fontsInitialized};
        heldButtons() = Qt::NoButton;
        cbl::pointerServices.mouseButtons = [] { return heldButtons(); };
    }
    void TearDown() override
    {
        // The window goes first, while the replaced pointer services are still in place.
        window.reset();
        cbl::resetPointerServices();
        cbl::globalConfig.stitch = savedStitch;
        // The label fonts are set up once per program; other tests check that step.
        cbl::Renderer3D::qtext_font = savedFonts.text;
        cbl::Renderer3D::qfat_font = savedFonts.fat;
        cbl::Renderer3D::fatFontLineSpacing = savedFonts.spacing;
        cbl::Renderer3D::fontsInitialized = savedFonts.initialized;
        DocumentWindowTest::TearDown();
    }

    // type 0 single-row, 1 a document, 2 multi-row.
    void open(int type = 0)
    {
        window = makeWindow(type);
        window->resize(640, 480);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        doc = window->project->document;
        host.installViewSlots();
        const QSize size = viewport();
        RecordingHost::setViewport(window.get(), size.width(), size.height());
        content(4000, 4000);
        // Cleared last, so that the calls made during setup do not show up in a test's counts.
        host.clear();
    }
    QSize viewport() const { return window->canvas->viewport()->size(); }
    void content(int width, int height, int scrollX = 0, int scrollY = 0)
    {
        panoInterface.scrollBars(window.get(), 1, 2, width);
        panoInterface.scrollBars(window.get(), 0, 2, height);
        RecordingHost::setScroll(window.get(), scrollX, scrollY);
    }
    template <class H>
    std::unique_ptr<H> make()
    {
        // Uses the window's own objects, so open() must have run. A handler held by the test body
        // is gone before TearDown() destroys the window.
        return std::make_unique<H>(window->displayProps, window->renderer, window->project, doc, window.get());
    }
    cbl::TooltipWindow& panel() { return window->renderer->tooltip; }
    cbl::DisplayProps& view() { return *window->displayProps; }
    cbl::PanoramaEditorHelper& editor() { return *window->project->editor; }

    std::vector<std::wstring> texts(int slot) const
    {
        std::vector<std::wstring> out;
        for (const HostCall& c : host.callsOf(slot))
            out.push_back(c.text);
        return out;
    }
    int count(int slot) const { return int(host.callsOf(slot).size()); }
    // Both limits must hold: right 1 with bottom 200 is not empty. Left and top are ignored.
    static bool empty(const cbl::_trect& r) { return r.right <= 1 && r.bottom <= 1; }

    // Events as the canvas hands them: a fresh rectangle each, the buttons held after it.
    cbl::_trect press(cbl::BaseMouseHandler& h, int x, int y, int keys = 0, int button = 1)
    {
        // Set before the call, so a handler that asks the service sees the button already down.
        // Keys 2 with button 1 arrives as 2 | 4 = 6.
        heldButtons() = button == 1 ? Qt::LeftButton : button == 2 ? Qt::RightButton : Qt::NoButton;
        cbl::_trect r;
        h.ButtonDown(x, y, r, keys | (button == 1 ? 4 : button == 2 ? 8 : 0), button);
        return r;
    }
    cbl::_trect move(cbl::BaseMouseHandler& h, int x, int y, int keys = 0)
    {
        cbl::_trect r;
        h.MouseMove(x, y, r, keys | (heldButtons() & Qt::LeftButton ? 4 : 0));
        return r;
    }
    cbl::_trect release(cbl::BaseMouseHandler& h, int x, int y, int keys = 0, int button = 1)
    {
        // The button counts as up before the handler runs, and no button bit is added to keys.
        heldButtons() = Qt::NoButton;
        cbl::_trect r;
        h.ButtonUp(x, y, r, keys, button);
        return r;
    }

    RecordingHost host;
    std::unique_ptr<MDIChildWin> window;
    // Borrowed from the window's project; not valid once the window is reset.
    cbl::PanoramaBase* doc = nullptr;
    cbl::StitchSettings savedStitch;
    // SetUp() fills this by position, so the field order must match its braces.
    struct Fonts {
        QFont text, fat;
        int spacing = 10;
        bool initialized = false;
    } savedFonts;
};

} // namespace vxtest
