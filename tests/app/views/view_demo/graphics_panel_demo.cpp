#include "graphics_panel_demo.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/toolbox/toolbox_dialog.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QComboBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include <cstdio>

bool graphicsPanelDemo(MDIChildWin* window, const QString& file, bool spatial)
{
    if (!window || !Toolbox || !window->project || !window->project->document)
        return false;
    // The editor in the graphics mode too, so that the view outlines the selected layer: the
    // demo's finished panorama lacks the stitch state the editor asks for before the mode.
    if (window->project->editor)
        window->project->editor->mode = cbl::editGraphics;
    // The demo's finished panorama carries no section: a whole sphere, as an imported 360-degree
    // panorama has.
    cbl::PanoramaBase* doc = window->project->document;
    if (doc->cropRect[1] <= doc->cropRect[0]) {
        const double sphere[4] = {0, 360, -90, 90};
        std::copy(sphere, sphere + 4, doc->cropRect);
        if (doc->options)
            doc->options->panoConfig.full360 = true;
    }
    Toolbox->show();
    // Beside the main window, so that the layer in the view's centre shows.
    if (QWidget* main = window->window()) {
        const QRect screen = main->screen() ? main->screen()->availableGeometry() : QRect();
        int x = main->frameGeometry().right() + 8;
        if (screen.isValid())
            x = std::min(x, screen.right() - Toolbox->frameGeometry().width());
        Toolbox->move(x, main->frameGeometry().top());
    }
    Toolbox->graphicsTool->addLayerFile(file.toStdWString());
    cbl::LayerImages* layers = window->project->document->layerImages;
    if (!layers || layers->list.empty()) {
        std::printf("no layer\n");
        std::fflush(stdout);
        return false;
    }
    if (spatial)
        Toolbox->graphicsTool->ui.typeBox->setCurrentIndex(1);
    const cbl::_LayerImage& l = layers->list.back();
    if (l.is3D && l.image)
        std::printf("layer pan %.2f tilt %.2f size %.2f\n", l.image->projection.yaw, l.image->projection.pitch,
                    l.image->projection.hFov);
    else
        std::printf("layer x %.4f y %.4f size %.4f\n", l.x, l.y, l.size);
    std::fflush(stdout);
    return true;
}
