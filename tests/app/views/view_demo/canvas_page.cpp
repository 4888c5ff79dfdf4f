/*
 * Loads two photographs, aligns them and shows the first pair that has control points on two live
 * editor canvases, with the mask and crop canvases in a row below. Mouse events go from a canvas
 * viewport through MouseToRenderer to its EditorRenderer, which reports picks and drags to
 * demoCallback. The callback edits the pair held by the KeypointEditorMgr, which both renderers
 * share, so a change made on one side shows on the other. The pair must exist before the canvases
 * are built, and the canvases must drop their hosts before the renderers go away.
 */
#include "canvas_page.h"
#include "mask_crop_canvases.h"

#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/format_plugins.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/views/editor_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/registration/registration_config.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using cbl::EditorRenderer;
using cbl::VXMatching::MatchingImgPair;

// Null when the renderer has no manager or its pairIndex is negative; callers have to check.
MatchingImgPair* pairOf(EditorRenderer* r)
{
    return r->editorMgr && r->pairIndex >= 0 ? r->editorMgr->pairs[size_t(r->pairIndex)] : nullptr;
}

// Stands in for the editor dialog: records what the canvas reports and applies picks and drags.
int demoCallback(void* renderer, int code, void* record)
{
    auto* r = static_cast<EditorRenderer*>(renderer);
    std::fprintf(stderr, "canvas %s: code %d\n", r->leftSide ? "left" : "right", code);
    MatchingImgPair* pair = pairOf(r);
    auto* info = static_cast<cbl::_kp_event_info*>(record);
    if (!pair)
        return 0;
    // Bit 0 of flags is the pick and bit 1 the mark. Clearing just bit 0 on all points keeps the
    // marks, and doing it before a new pick leaves one picked point at most.
    if (code == cbl::kpClearSelection || code == cbl::kpPicked)
        for (int i = 0; i < pair->numInliers; ++i)
            pair->inliers[i].flags &= ~1;
    if (code == cbl::kpPicked && info)
        pair->inliers[info->index].flags |= 1;
    if (code == cbl::kpDragged && info) {
        cbl::VXMatching::_ControlPointPair& p = pair->inliers[info->index];
        // Decides which end of the point moves. For a pair 3-5, a drag on image 5 changes x2 and
        // y2. When both ends lie in the same image its number cannot tell them apart, so the
        // canvas side decides.
        const bool first = pair->img1 == pair->img2 ? info->leftSide != 0 : pair->img1 == info->image;
        (first ? p.x1 : p.x2) = info->x;
        (first ? p.y1 : p.y2) = info->y;
    }
    return 0;
}

// Hands a canvas's mouse to its renderer, as the dialog does.
class MouseToRenderer : public QObject {
public:
    // The viewport becomes the parent, so Qt deletes the filter together with it. The renderer is
    // not owned.
    MouseToRenderer(QWidget* viewport, EditorRenderer* r) : QObject(viewport), renderer(r) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* viewport = static_cast<QWidget*>(watched);
        auto* m = dynamic_cast<QMouseEvent*>(event);
        // Packs the modifiers and held buttons into bits: Shift 1, Ctrl 2, left 4, right 8.
        // Dragging with Shift and the left button gives 5. On a release, Qt no longer counts the
        // released button as held. Events that are not mouse events give 0.
        const int flags = m ? (m->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                                  (m->modifiers() & Qt::ControlModifier ? 2 : 0) |
                                  (m->buttons() & Qt::LeftButton ? 4 : 0) | (m->buttons() & Qt::RightButton ? 8 : 0)
                            : 0;
        // Filled by the renderer but not read here, since the viewports are repainted whole below.
        cbl::_trect redraw{-1, -1, -1, -1};
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            renderer->ButtonDown(m->x(), m->y(), &redraw, m->button() == Qt::LeftButton ? 1 : 2, flags);
            break;
        case QEvent::MouseMove: renderer->MouseMove(m->x(), m->y(), &redraw, flags); break;
        case QEvent::MouseButtonRelease: renderer->ButtonUp(m->x(), m->y(), &redraw, 1, flags); break;
        case QEvent::Leave: renderer->mouseInside = false; break;
        // Leaves before the update loop. Paint events pass through this filter too, and updating
        // on them would make each paint ask for the next one.
        default: return false;
        }
        // Both canvases show the pair's points.
        for (QWidget* w : viewport->window()->findChildren<QWidget*>(QStringLiteral("canvasViewport")))
            w->update();
        // The event is observed and not consumed, so the viewport still handles it as well.
        return false;
    }

private:
    EditorRenderer* renderer;
};

// The pixels of a photograph: the document's when it still holds them, else read again.
std::unique_ptr<cbl::PanoImage> pictureOf(const std::wstring& file)
{
    // Decodes the file on each call and returns null when it cannot be read.
    QImage q(QString::fromStdWString(file));
    if (q.isNull())
        return nullptr;
    q = q.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<cbl::PanoImage>(q.width(), q.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < q.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(q.constScanLine(y));
        // Copies row by row through the row pointers, because the padding at the end of a row may
        // differ between the two images.
        auto* out = reinterpret_cast<uint32_t*>(image->rows[y]);
        for (int x = 0; x < q.width(); ++x)
            out[x] = in[x] & 0xffffff; // transparency 0: opaque
    }
    return image;
}

} // namespace

int runCanvasPage(int argc, char** argv)
{
    // The folder comes from the last -canvas argument that has a value, else from a non-empty
    // environment variable, else from the path compiled in.
    const char* env = std::getenv("VX_TEST_DATA");
    std::string data = env && *env ? env : VX_TEST_DATA;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "-canvas")
            data = argv[i + 1];
    PanoApplication app(argc, argv);
    cbl::startup::setProcessFolders();
    cbl::host::fillHostCallbacks();
    cbl::host::setUnattended(true);
    cbl::startup::startEngine();
    std::string missing;
    if (!cbl::startup::loadFormatPlugins(missing))
        std::fprintf(stderr, "view_demo: format plug-in missing: %s\n", missing.c_str());
    cbl::globalConfig.setDefaults();
    // The stitch's temporary images go into a folder of their own, removed on exit.
    QTemporaryDir temporary;
    // QTemporaryDir gives the path without a final separator, so one is added. The folder object
    // is declared before the project and therefore outlives it.
    cbl::globalConfig.tempPath = temporary.path().toStdWString() + L'/';

    std::vector<std::wstring> files;
    for (int i = 1; i <= 2; ++i)
        files.push_back(QString::fromStdString(data + "/real/weir/weir_" + std::to_string(i) + ".jpg").toStdWString());
    auto project = std::make_unique<cbl::PanoramaProject>(L"canvas", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project->document);
    if (!doc->loadImages(files, false, nullptr, -1, true) || doc->images.size() != 2) {
        std::fprintf(stderr, "view_demo: the weir photographs could not be loaded from %s\n", data.c_str());
        return 1;
    }
    // A reference into the document's own options, so these settings are in place when
    // StitchMultirow runs.
    cbl::PanoramaOptions& o = *doc->options;
    o.presetsConfirmed = true;
    o.panoConfig.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = 1;
    o.panoConfig.focalMode = 0;
    o.panoConfig.focalTolerance = 15;
    doc->StitchMultirow(true, true, false, false);
    cbl::host::setUnattended(false);

    cbl::KeypointEditorMgr mgr(doc);
    if (doc->imageMatch)
        mgr.copyPairs(doc->imageMatch->pairs, mgr.pairs);
    int pairIndex = -1;
    // Takes the first pair that exists and has control points. If the alignment left no match
    // data, nothing was copied above and the index stays -1.
    for (size_t i = 0; i < mgr.pairs.size() && pairIndex < 0; ++i)
        if (mgr.pairs[i] && mgr.pairs[i]->numInliers > 0)
            pairIndex = int(i);
    if (pairIndex < 0) {
        std::fprintf(stderr, "view_demo: the weir photographs gave no control points\n");
        return 1;
    }
    MatchingImgPair& pair = *mgr.pairs[size_t(pairIndex)];
    std::fprintf(stderr, "canvas: pair %d-%d, %d control points\n", pair.img1, pair.img2, pair.numInliers);
    // One point picked (it gets the magnifier), a few marked.
    pair.inliers[pair.numInliers / 2].flags |= 1;
    // Marks are set on top of the pick and do not replace it. With 14 points, 0 and 7 are marked,
    // and 7, also the picked one, ends with both bits, value 3.
    for (int i = 0; i < pair.numInliers; i += 7)
        pair.inliers[i].flags |= 2;

    // Declared before the renderers, so the page and its canvases are destroyed after them; this
    // is why the hosts are cleared at the end.
    QWidget page;
    page.setWindowTitle(QStringLiteral("editor canvases"));
    auto* rows = new QVBoxLayout(&page);
    auto* layout = new QHBoxLayout;
    rows->addLayout(layout);
    std::unique_ptr<EditorRenderer> renderers[2];
    std::unique_ptr<cbl::PanoImage> pictures[2];
    const int shown[2] = {pair.img1, pair.img2};
    for (int side = 0; side < 2; ++side) {
        auto* canvas = new ScrollCanvasWidget(&page);
        canvas->viewport()->setObjectName(QStringLiteral("canvasViewport"));
        canvas->setMinimumSize(560, 420);
        layout->addWidget(canvas);
        renderers[side] = std::make_unique<EditorRenderer>(doc, canvas, &mgr, demoCallback, side == 0, 1.2);
        EditorRenderer& r = *renderers[side];
        // The pair's image numbers index both files and doc->images, which relies on the document
        // keeping the load order. The array keeps ownership of the pixels, and the renderer gets a
        // raw pointer.
        pictures[side] = pictureOf(files[size_t(shown[side])]);
        r.pairIndex = pairIndex;
        r.scale = 1.5;
        r.setImage(pictures[side].get(), doc->images[size_t(shown[side])], shown[side]);
        canvas->host = &r;
        canvas->viewport()->installEventFilter(new MouseToRenderer(canvas->viewport(), &r));
    }
    // The right canvas shows the area tool with a rectangle around the picked point.
    EditorRenderer& right = *renderers[1];
    right.areaTool = 1;
    const cbl::VXMatching::_ControlPointPair& picked = pair.inliers[pair.numInliers / 2];
    // Uses x2 and y2 because the right canvas shows the second image of the pair. A point at (300,
    // 200) gives the rectangle 240, 160 to 360, 240.
    right.area = {int(picked.x2) - 60, int(picked.y2) - 40, int(picked.x2) + 60, int(picked.y2) + 40};
    MaskCropCanvases maskCrop(doc, files);
    rows->addWidget(maskCrop.row(&page));
    page.show();
    // Runs once the event loop has started, after show(), when the canvases have their laid-out
    // sizes for the scroll ranges and centring. Capturing by reference works because app.exec()
    // runs inside this function.
    QTimer::singleShot(0, [&] {
        maskCrop.start();
        for (auto& r : renderers) {
            r->updateScrollBars();
            r->centerFocused();
            r->canvas->viewport()->update();
        }
    });
    const int status = app.exec();
    // The canvases live until the page is destroyed, later than the renderers, so they must not
    // keep pointers to them.
    for (auto& r : renderers)
        r->canvas->host = nullptr;
    cbl::startup::stopEngine();
    return status;
}
