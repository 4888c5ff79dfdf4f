#pragma once
// Multi-row documents of solid-coloured posed images shown by the sphere renderer, with a
// window whose scroll model the recording host keeps, and pixel helpers.
#include "app/views/renderer_3d.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "flat_view_fixture.h"
#include "support/view_documents.h"
#include "view_pixels.h"

#include <memory>

namespace vxtest {

constexpr uint32_t kRed = 0xFF0000u, kGreen = 0x00FF00u, kBlue = 0x0000FFu, kYellow = 0xFFFF00u;

// The colour the renderers mark a selected image with.
inline uint32_t selectionColour() { return cbl::EditorColors::img_selected ? 0xFF2A00u : 0xFF0000u; }

inline int countColour(const QImage& image, uint32_t rgb)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += pixelAt(image, x, y) == (rgb & 0xFFFFFFu);
    return n;
}

inline void paintSolid(cbl::InputImage* image, uint32_t rgb)
{
    cbl::PanoImage* work = image->workImage;
    for (int y = 0; y < work->height; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(work->rows[y]), work->width, rgb & 0xFFFFFFu);
}

class SphereView : public FlatView {
protected:
    // The renderer sets the process's label fonts up; a test leaves them as it found them.
    void SetUp() override
    {
        FlatView::SetUp();
        saved = {cbl::Renderer3D::qtext_font, cbl::Renderer3D::qfat_font, cbl::Renderer3D::fatFontLineSpacing,
                 cbl::Renderer3D::fontsInitialized, cbl::Renderer3D::showImgNumber};
    }
    void TearDown() override
    {
        renderer.reset();
        cbl::Renderer3D::qtext_font = saved.text;
        cbl::Renderer3D::qfat_font = saved.fat;
        cbl::Renderer3D::fatFontLineSpacing = saved.spacing;
        cbl::Renderer3D::fontsInitialized = saved.initialized;
        cbl::Renderer3D::showImgNumber = saved.numbers;
    }
    // Images of 64 x 48 at the poses, all connected, painted in the colours (0xRRGGBB).
    void show(const std::vector<Pose>& poses, const std::vector<uint32_t>& colours, int stage = 5)
    {
        project = multiRowDocument(poses, 64, 48, stage);
        doc = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
        ASSERT_NE(doc, nullptr);
        for (size_t k = 0; k < doc->images.size(); ++k) {
            paintSolid(doc->images[k], k < colours.size() ? colours[k] : 0x808080u);
            doc->connectedImages.push_back(doc->images[k]);
        }
        start();
    }
    void start()
    {
        props.project = project.get();
        props.document = project->document;
        project->status.mainView = 1;
        renderer = std::make_unique<cbl::Renderer3D>(project.get(), nullptr);
        // The renderer smooths its lines; these tests pin where outlines lie, pixel for pixel,
        // so they draw them plain (the smoothing itself is the line drawer's test).
        renderer->lineDrawer->antiAlias = false;
        renderer->tooltip.active = false;
        renderer->onMap = [this](const cbl::_trect& area) { mapped.push_back(area); };
    }
    void paint(int w = 200, int h = 100, QRect dirty = QRect(0, 0, 10000, 10000))
    {
        if (image.width() != w || image.height() != h)
            image = QImage(w, h, QImage::Format_RGB32);
        image.fill(0xFF123456u);
        renderer->render(project->document, &props, image, dirty);
    }
    void mode(int m) { project->editor->mode = cbl::tPanoEditMode(m); }

    std::unique_ptr<cbl::PanoramaProject> project;
    cbl::PanoramaMultiRow* doc = nullptr;
    std::unique_ptr<cbl::Renderer3D> renderer;
    std::vector<cbl::_trect> mapped;
    QImage image;

private:
    struct Statics {
        QFont text, fat;
        int spacing = 0;
        bool initialized = false, numbers = false;
    } saved;
};

} // namespace vxtest
