// The command line's alignment and render settings.
#include "app/shell/cmdline/cmdline.h"

#include "app/shell/cmdline/cmdline_windows.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/progress.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"

#include <QTabWidget>

#include <algorithm>
#include <cstring>

namespace {

// The EXIF focal length the document took from its first image, for the 35 mm frame the
// alignment assumes: the 35 mm value as it is, else the lens's own value through the crop factor.
double exifFocalFor35mm(const cbl::PanoramaMultiRow& document, const cbl::PanoramaOptions& o)
{
    const cbl::PanoramaMetadata* m = document.metadata;
    if (!m)
        return 0.0;
    if (m->focalLength35 > 0.0)
        return m->focalLength35;
    if (m->focalLength > 0.0 && o.cropFactorSet && o.cropFactor != 0)
        return m->focalLength * o.cropFactor / 1000.0;
    return m->focalLength > 0.0 ? m->focalLength : 0.0;
}

void showAllWindows(bool enabled)
{
    if (!PanoMain)
        return;
    if (enabled)
        PanoMain->EnableAll();
    else
        PanoMain->DisableAll();
    PanoMain->repaint();
}

// The aligned document in its window: the flat view of the result, the overview mode, and
// the image manager (when the window has one) with the alignment's figures.
void showAligned(MDIChildWin* window)
{
    window->EditMode(0);
    if (window->renderer)
        window->renderer->setInvalid();
    window->refreshImageManager();
    window->DisplayModeTab->setCurrentWidget(window->View2DTab);
    cbl::cmdline::refreshViews(window);
}

} // namespace

void CmdLineProcessor::alignOptions(const cmdParameters& params, cbl::PanoramaMultiRow& document)
{
    cbl::PanoramaOptions& o = *document.options;
    cbl::_panoconfig& p = o.panoConfig;
    p.detection = params.quality;
    SetRegistrationQuality(&o.registration, params.quality);

    // A given focal length is searched around; the search starts from it, not the default.
    p.focalMode = params.focal != 0 ? 1 : 0;
    o.focalCheckAnswered = true;
    o.useExif = params.focal == 0;
    o.lensKind = params.lens == 1 ? 3 : params.lens == 2 ? 4 : 1;
    o.presetsConfirmed = true;
    p.manualFocalLength = params.focal != 0 ? params.focal : 40.0;
    o.focalSearchChosen = params.focal != 0 ? 1 : 0;

    const double exif = params.focal == 0 ? exifFocalFor35mm(document, o) : 0.0;
    if (exif > 0.0) {
        o.exifFocalLength = p.manualFocalLength = exif;
        p.focalMode = o.focalSearchChosen = 1;
        p.focalTolerance = exif < 13 ? 50 : exif < 20 ? 30 : 15;
    }
    o.horizonSwitch = params.fixedOrientation;
}

void CmdLineProcessor::cmdAlign(cmdParameters& params, MDIChildWin* window, cbl::PanoramaMultiRow* document)
{
    if (!document)
        return;
    document->restoreStarted();
    cbl::PanoramaStatus& s = *document->status;
    s.stitchState = 1;
    s.mainView = 0;
    s.alignmentChanged = false;
    s.rendered = false;
    std::memset(s.renderInfo, 0, sizeof s.renderInfo);
    alignOptions(params, *document);

    Progress::Show(0);
    showAllWindows(false);
    const int kind = document->options->lensKind;
    document->StitchMultirow(true, true, kind == 3 || kind == 4, false);
    showAllWindows(true);
    Progress::Close();
    if (PanoMain)
        PanoMain->UpdateControls();
    if (window)
        showAligned(window);
}

CmdRenderSize CmdLineProcessor::renderSettings(const cmdParameters& params, cbl::PanoramaMultiRow& document,
                                               int sideLimit)
{
    cbl::PanoramaOptions& o = *document.options;
    cbl::_panoconfig& p = o.panoConfig;
    cbl::globalConfig.stitch.interpolation = params.interp;
    p.interpolation = static_cast<uint8_t>(params.interp);
    p.adaptive = params.adaptive;
    cbl::globalConfig.stitch.fillGaps = p.fillGaps = params.fill ? 2 : 0;
    o.pixelType = cbl::tPixelType::pixRGBA8;
    o.cylindricalOutput = 0;
    p.renderScale = params.scale;
    document.calcCrop(false);
    if (params.full360)
        document.section = {0.0, 360.0, -90.0, 90.0};

    CmdRenderSize size;
    document.projectedRenderSize(size.width, size.height, nullptr);
    size.limitedWidth = size.width;
    size.limitedHeight = size.height;
    // Rounding in the render size can leave a side one pixel over: shrink again until it fits.
    for (int pass = 0; pass < 4; ++pass) {
        const int larger = std::max(size.limitedWidth, size.limitedHeight);
        if (larger <= sideLimit)
            break;
        const double target = pass == 0 ? sideLimit : sideLimit - 0.5 * pass;
        p.renderScale *= target / larger;
        document.projectedRenderSize(size.limitedWidth, size.limitedHeight, nullptr);
    }
    return size;
}
