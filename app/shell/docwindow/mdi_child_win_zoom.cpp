// The document window's zoom steps and scroll positions: zoom about the centre, fit the
// height, fit the whole document (or the covered section of a multi-row view) and scroll to
// an overlap.
#include "app/shell/docwindow/mdi_child_win.h"

#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/image_distortion.h"
#include "engine/render/renderer.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Document sizes and scroll values from real-valued formulas; a huge tangent must not wrap.
int toInt(double v)
{
    if (!(v == v))
        return 0;
    return static_cast<int>(std::max<double>(INT_MIN, std::min<double>(INT_MAX, v)));
}

double tanDegrees(double degrees)
{
    // Latitudes reach ±90 on a flat view that is not equirectangular: keep the tangent finite.
    return std::tan(std::max(-89.0, std::min(89.0, degrees)) * cbl::kDegToRad);
}

// The pixels of a full turn at the resolution of the first connected image, as the document's
// flat view measures it (its own measure is not reachable from here).
double fullTurn(cbl::PanoramaMultiRow* doc)
{
    const cbl::InputImage* first = doc->connectedImages.empty() ? nullptr : doc->connectedImages.front();
    const double w0 = first ? first->dimension(cbl::inputFull).width : 0;
    if (w0 <= 0)
        return 10.0;
    const double f = first->projection.hFov;
    const cbl::VXRegistration::ImageDistortion* lens = first->projection.distortion;
    const bool fisheye = first->projection.type == 4 ||
                         (lens && (lens->lensType == cbl::VXRegistration::lensFullFrameFisheye || lens->lensType == cbl::VXRegistration::lensCircularFisheye));
    const double c = fisheye ? 2 * cbl::kPi * w0 / (f * cbl::kPi / 180) : 2 * cbl::kPi * w0 / (2 * std::tan(f * cbl::kPi / 360));
    return std::isfinite(c) && c > 0 ? c : 10.0;
}

// The covered section of a multi-row document and the size it is shown at.
struct SectionFit {
    double c = 10.0;
    int ci = 10;
    cbl::_tFOVSection section;
    bool equirectangular = true;
    int width = 0;
    int height = 0;
};

SectionFit sectionFit(cbl::PanoramaMultiRow* doc)
{
    SectionFit fit;
    fit.c = fullTurn(doc);
    fit.ci = toInt(fit.c);
    const bool cylindrical = doc->options && doc->options->cylindricalOutput != 0;
    const double limit = cylindrical ? 70.0 : 90.0;
    fit.section = {0.0, 360.0, -limit, limit};
    cbl::Renderer::getValidSection(doc->images, cbl::inputWorking, &fit.section);
    fit.equirectangular = doc->sphericalLayout;
    const cbl::_tFOVSection& s = fit.section;
    fit.width = toInt((s.panMax - s.panMin + 4) / 360 * fit.ci);
    if (fit.equirectangular)
        fit.height = toInt((s.tiltMax - s.tiltMin + 4) / 360 * fit.ci);
    else
        fit.height = toInt(tanDegrees(s.tiltMax + 2) * fit.c / (2 * cbl::kPi) -
                           tanDegrees(s.tiltMin - 2) * fit.c / (2 * cbl::kPi));
    return fit;
}

// The document row of latitude phi in the flat view; H is the document's height.
int sectionRow(const SectionFit& fit, double phi, int H)
{
    if (fit.equirectangular)
        return toInt((90 - phi) / 360 * fit.ci);
    const int y = toInt(tanDegrees(70) * fit.c / (2 * cbl::kPi) - tanDegrees(phi) * fit.c / (2 * cbl::kPi) - 0.5);
    return std::max(0, std::min(std::max(0, H - 1), y));
}

// The scroll value after a whole-document fit to step z from the value before.
int rescaledScroll(int value, int z)
{
    long long v = value;
    if (z >= 0) {
        v *= z + 2;
        if (z > 0)
            v /= z + 1;
    } else if (z == -1) {
        v *= 2;
    } else {
        v = v / -z * (1 - z);
    }
    return toInt(double(v));
}

int fitStep(int length, int room)
{
    return room < length ? std::min(cbl::DisplayProps::kMaxZoom, length / room) : 0;
}

} // namespace

int MDIChildWin::scrollValue(bool horizontal) const { return canvas->scrollBars(horizontal, 1, 0); }

void MDIChildWin::scrollTo(int x, int y)
{
    canvas->scrollBars(true, 0, x);
    canvas->scrollBars(false, 0, y);
}

void MDIChildWin::setZoomBox(int step)
{
    if (!PanoMain || !PanoMain->viewComboBox)
        return;
    // Showing the step is not choosing one.
    const QSignalBlocker blocker(PanoMain->viewComboBox);
    PanoMain->viewComboBox->setCurrentIndex(14 - step);
}

void MDIChildWin::zoomShown(int step)
{
    if (renderer)
        renderer->setInvalid();
    setZoomBox(step);
    UpdateTitle();
    // This change is announced below once; the paint need not announce the new scroll values.
    lastScrollX = scrollValue(true);
    lastScrollY = scrollValue(false);
    canvas->viewport()->repaint();
    notifyMain(1710);
}

void MDIChildWin::ZoomTo(int z)
{
    if (z < cbl::DisplayProps::kMinZoom || z > cbl::DisplayProps::kMaxZoom || !displayProps || !canvas)
        return;
    const int vw = canvas->viewport()->width();
    const int vh = canvas->viewport()->height();
    const int cx = displayProps->toDocument(scrollValue(true) + vw / 2);
    const int cy = displayProps->toDocument(scrollValue(false) + vh / 2);
    displayProps->zoomStep = z;
    displayProps->UpdateScrollBars();
    scrollTo(displayProps->toView(cx) - vw / 2, displayProps->toView(cy) - vh / 2);
    zoomShown(z);
}

void MDIChildWin::ZoomFullHeight()
{
    if (!displayProps || !canvas || !project || !project->document)
        return;
    cbl::PanoramaBase* doc = project->document;
    if (doc->images.empty()) {
        setZoomBox(displayProps->zoomStep);
        return;
    }
    const int ch = canvas->height();
    const int vw = canvas->viewport()->width();
    // A canvas not laid out yet (or minimised) has no height to fit.
    if (ch <= 0)
        return;
    const int H = doc->SizeUpdate().second;
    const int z = fitStep(H, ch);
    if (z == displayProps->zoomStep)
        return;
    const int cx = displayProps->toDocument(scrollValue(true) + vw / 2);
    const int cy = displayProps->toDocument(scrollValue(false) + ch / 2);
    displayProps->zoomStep = z;
    displayProps->UpdateScrollBars();
    scrollTo(displayProps->toView(cx) - vw / 2, displayProps->toView(cy) - ch / 2);
    zoomShown(z);
}

void MDIChildWin::ZoomFullView() { zoomFull(false); }

void MDIChildWin::ZoomCoveredSection() { zoomFull(true); }

void MDIChildWin::zoomFull(bool coveredSection)
{
    if (!displayProps || !canvas || !project || !project->document)
        return;
    cbl::PanoramaBase* doc = project->document;
    if (doc->images.empty()) {
        setZoomBox(displayProps->zoomStep);
        return;
    }
    const int vw = canvas->viewport()->width();
    const int vh = canvas->viewport()->height();
    if (vw <= 0 || vh <= 0)
        return;
    const auto [docW, docH] = doc->SizeUpdate();
    int W = docW, H = docH;
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc);
    // The view mode shows the covered section of the sphere's flat view; the other modes fit the
    // whole document unless the caller asks for the section. An alignment leaves the image-order
    // mode set while the flat view shows its result: fitted to the full turn it was a small strip.
    const int mode = project->editor ? int(project->editor->mode) : -1;
    const bool flatView = project->status.mainView == 2;
    const bool viewMode = mode == cbl::editNone || (mode == cbl::editImageOrder && flatView);
    const bool section = multi && isMultiRow() && (viewMode || coveredSection) && stage() <= 11;
    SectionFit fit;
    if (section) {
        fit = sectionFit(multi);
        W = fit.width;
        H = fit.height;
    }
    const int z = (vw < W || vh < H) ? std::max(fitStep(W, vw), fitStep(H, vh)) : 0;
    if (z == displayProps->zoomStep && !section)
        return;
    displayProps->zoomStep = z;
    const int sx = scrollValue(true);
    const int sy = scrollValue(false);
    displayProps->UpdateScrollBars();
    if (!section) {
        scrollTo(rescaledScroll(sx, z), rescaledScroll(sy, z));
    } else {
        const int x1 = toInt(fit.section.panMin / 360 * fit.ci);
        const int x2 = toInt(fit.section.panMax / 360 * fit.ci);
        const int cx = x1 + (x2 - x1) / 2;
        const int top = sectionRow(fit, fit.section.tiltMax, docH);
        const int bottom = sectionRow(fit, fit.section.tiltMin, docH);
        const int cy = top + (bottom - top) / 2;
        scrollTo(displayProps->toView(cx) - vw / 2, displayProps->toView(cy) - vh / 2);
    }
    zoomShown(z);
}

void MDIChildWin::ScrollToOverlap(int n)
{
    if (!displayProps || !canvas || !project || !project->document)
        return;
    const auto& images = project->document->images;
    if (n < 0 || n >= int(images.size()) - 1)
        return;
    const cbl::InputImage* next = images[size_t(n) + 1];
    const cbl::PanoImage* work = next ? next->workImage : nullptr;
    if (!work)
        return;
    const int x = displayProps->toView(work->positionX);
    canvas->scrollBars(false, 0, 0);
    canvas->scrollBars(true, 0, x - canvas->viewport()->width() / 10);
}
