/*
 * Copies focal, lens and grid settings out of a project and writes them back on request. take
 * fills the fields and remembers window and project; restore refuses unless the same window still
 * shows that same project. The two methods list the same fields in the same order, so a setting
 * added to one belongs in the other too. The grid part has its own flag, gridTaken, because it is
 * optional.
 */
#include "app/toolbox/focal_snapshot.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"

#include <algorithm>

void FocalSnapshot::take(MDIChildWin* window, bool withGrid)
{
    window_ = window;
    project_ = window ? window->project : nullptr;
    // Cleared before the first return, so that a snapshot object used again cannot restore the
    // grid of an earlier take.
    gridTaken = false;
    angles.clear();
    connected.clear();
    if (!project_)
        return;
    const cbl::PanoramaOptions& o = project_->options;
    const cbl::_panoconfig& c = o.panoConfig;
    focalLength = c.focalLength;
    manualFocalLength = c.manualFocalLength;
    sensorWidth = c.sensorWidth;
    sensorHeight = c.sensorHeight;
    horizonPos = c.horizonPos;
    focalMode = c.focalMode;
    focalTolerance = c.focalTolerance;
    sensorFormat = c.sensorFormat;
    detection = c.detection;
    vignettingMode = c.vignettingMode;
    vignettingStrength = c.vignettingStrength;
    vignettingCurve = c.vignettingCurve;
    lensKind = c.lensKind;
    distortionValue = c.distortionValue;
    horizonFlag = c.horizonFlag;
    horizonEnabled = c.horizonEnabled;
    useExif = o.useExif;
    cropFactorSet = o.cropFactorSet;
    autoOptimize = o.autoOptimize;
    exifFocalLength = o.exifFocalLength;
    cropFactor = o.cropFactor;
    focalSearchChosen = o.focalSearchChosen;
    lensKindMultiRow = o.lensKind;
    exposureMode = o.exposureMode;
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(project_->document);
    if (!multi)
        return;
    // Taken for a multi-row document even without the grid, as restore puts it back before it
    // looks at gridTaken.
    sphericalLayout = multi->sphericalLayout;
    const cbl::GridAlign& grid = multi->grid;
    if (!withGrid || !grid.imageList || !grid.connectedList)
        return;
    grid.writeProjectRecord(gridRecord);
    for (const cbl::InputImage* image : *grid.imageList) {
        // An empty slot still gets an entry, because restore pairs angles and images by index.
        if (image)
            angles.push_back(
                {image->projection.yaw, image->projection.pitch, image->projection.roll, image->projection.hFov});
        else
            angles.push_back({0, 0, 0, 0});
    }
    connected = *grid.connectedList;
    // Set last, when record, angles and connected list are all filled.
    gridTaken = true;
}

bool FocalSnapshot::restore(MDIChildWin* window) const
{
    // window_ turns null when its window is destroyed, and project_ is a plain pointer that may
    // outlive its project. It is therefore only compared with the window's current project here
    // and followed after they have matched.
    if (!window || window != window_.data() || !project_ || window->project != project_)
        return false;
    cbl::PanoramaOptions& o = project_->options;
    cbl::_panoconfig& c = o.panoConfig;
    c.focalLength = focalLength;
    c.manualFocalLength = manualFocalLength;
    c.sensorWidth = sensorWidth;
    c.sensorHeight = sensorHeight;
    c.horizonPos = horizonPos;
    c.focalMode = focalMode;
    c.focalTolerance = focalTolerance;
    c.sensorFormat = sensorFormat;
    c.detection = detection;
    c.vignettingMode = vignettingMode;
    c.vignettingStrength = vignettingStrength;
    c.vignettingCurve = vignettingCurve;
    c.lensKind = lensKind;
    c.distortionValue = distortionValue;
    c.horizonFlag = horizonFlag;
    c.horizonEnabled = horizonEnabled;
    o.useExif = useExif;
    o.cropFactorSet = cropFactorSet;
    o.autoOptimize = autoOptimize;
    o.exifFocalLength = exifFocalLength;
    o.cropFactor = cropFactor;
    o.focalSearchChosen = focalSearchChosen;
    o.lensKind = lensKindMultiRow;
    o.exposureMode = exposureMode;
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(project_->document);
    if (!multi)
        return true;
    multi->sphericalLayout = sphericalLayout;
    cbl::GridAlign& grid = multi->grid;
    if (!gridTaken || !grid.imageList || !grid.connectedList)
        return true;
    grid.readProjectRecord(gridRecord);
    cbl::InputImages& images = *grid.imageList;
    // The angles fit only while the image count is unchanged. With 12 taken and 13 present now,
    // the images keep their current angles, but the grid record and the connected list are still
    // restored.
    if (!images.empty() && angles.size() == images.size()) {
        for (size_t i = 0; i < images.size(); ++i) {
            if (!images[i])
                continue;
            images[i]->projection.yaw = angles[i].yaw;
            images[i]->projection.pitch = angles[i].pitch;
            images[i]->projection.roll = angles[i].roll;
            images[i]->projection.hFov = angles[i].hFov;
        }
    }
    // Only images the document still holds come back into the list.
    grid.connectedList->clear();
    // The remembered pointers may belong to images deleted since, so they are looked up by address
    // and not followed. The list keeps the order it was taken in.
    for (cbl::InputImage* image : connected)
        if (std::find(images.begin(), images.end(), image) != images.end())
            grid.connectedList->push_back(image);
    return true;
}
