#pragma once
// An imported 4000 x 2000 panorama of the full sphere in a shown window, scrolled so that
// window point (300, 200) is its centre, with the views' hit-test hooks in place.
#include "app/views/renderer_2d.h"
#include "app/views/view_hooks.h"
#include "engine/document/layers/hotspots.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/views/mouse_handler_fixture.h"

namespace vxtest {

class PanoramaHandlerTest : public MouseHandlerTest {
protected:
    static constexpr int kW = 4000, kH = 2000, kScrollX = 1700, kScrollY = 800;

    void SetUp() override
    {
        MouseHandlerTest::SetUp();
        savedHit = cbl::Hotspots::imageHitHook;
        savedZoom = cbl::Hotspots::zoomStepHook;
        cbl::installViewHooks();
    }
    void TearDown() override
    {
        cbl::Hotspots::imageHitHook = savedHit;
        cbl::Hotspots::zoomStepHook = savedZoom;
        MouseHandlerTest::TearDown();
    }

    void panorama(int type = 0)
    {
        open(type);
        addImage(doc, kW, kH);
        doc->SizeUpdate();
        doc->docWidth = kW;
        doc->docHeight = kH;
        if (auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc))
            single->imported = true;
        doc->options->panoConfig.horizonFlag = true; // a spherical panorama
        const double section[4] = {0, 360, -90, 90};
        std::copy(section, section + 4, doc->cropRect);
        content(kW, kH, kScrollX, kScrollY);
        host.clear();
    }
    // Window point of a panorama point given as fractions.
    static int wx(double fx) { return int(std::lround(fx * kW)) - kScrollX; }
    static int wy(double fy) { return int(std::lround(fy * kH)) - kScrollY; }
    cbl::_tFOVSection section() const { return {0, 360, -90, 90}; }

    // Window point of a point of a picture placed on the sphere by its own projection.
    cbl::_t2DR onWindow(cbl::InputImage* image, double px, double py)
    {
        cbl::_tFOVSection S = section();
        const QSize v = viewport();
        const cbl::VXRenderer::Mapper mapper(
            false, image->projection.getMapping(image->dimension(cbl::inputFull)),
            cbl::Renderer2D::getMapping(cbl::transSpherical, &view(), v.width(), v.height(), &S));
        cbl::_t2DR p{px, py, 0.0};
        mapper.transform(p);
        return p;
    }

    cbl::Hotspots::ImageHitHook savedHit = nullptr;
    cbl::Hotspots::ZoomStepHook savedZoom = nullptr;
};

} // namespace vxtest
