// The four views last rendered at full size, kept in the configuration across runs.
#include "app/dialogs/rectilinear_dialog.h"

#include "common/placeholders.h"
#include "engine/document/global_config.h"

#include <QLocale>

using cbl::ProjectionSettings;

namespace {

ProjectionSettings* records() { return cbl::globalConfig.projectionLastUsed; }

// Moves the first record in use from positions from.. 3 into position to.
void pullForward(int to, int from)
{
    // Clearing the flag of the source turns the copy into a move, so no view is listed twice. If
    // no later record is in use, nothing changes.
    ProjectionSettings* r = records();
    for (int i = from; i < 4; ++i)
        if (r[i].valid) {
            r[to] = r[i];
            r[i].valid = 0;
            return;
        }
}

QString degrees(double value) { return QLocale().toString(value, 'f', 0); }

} // namespace

bool RectilinearDialog::matches(const ProjectionSettings& r, const ProjectionSettings& s)
{
    // A little planet view is told apart by tilt and zoom, a planar one by pitch and fov. The
    // fields of the other kind are ignored, so leftovers in them do not make two equal views
    // differ.
    if (r.kind != s.kind)
        return false;
    if (r.kind == cbl::transLittlePlanet) {
        if (r.littlePlanetTilt != s.littlePlanetTilt || r.zoom != s.zoom)
            return false;
    } else if (r.pitch != s.pitch || r.fov != s.fov) {
        return false;
    }
    return r.yaw == s.yaw && r.width == s.width && r.height == s.height && r.interpolation == s.interpolation;
}

void RectilinearDialog::orderLastUsed()
{
    // Closes gaps from the front, which keeps the order of the used records. With used flags
    // 0,1,0,1 the first step gives 1,0,0,1 and the second 1,1,0,0.
    ProjectionSettings* r = records();
    if (!r[0].valid)
        pullForward(0, 1);
    if (!r[1].valid)
        pullForward(1, 2);
    if (!r[2].valid && r[3].valid)
        pullForward(2, 3);
}

void RectilinearDialog::recordView(const ProjectionSettings& settings)
{
    ProjectionSettings* r = records();
    // A view already in the list keeps its place; it is not moved to the front.
    for (int i = 0; i < 4; ++i)
        if (matches(r[i], settings))
            return;
    // Copying runs from the back so that no record is overwritten before it has moved on. The
    // record at position 3 drops out.
    for (int i = 3; i > 0; --i)
        r[i] = r[i - 1];
    r[0] = settings;
    r[0].valid = 1;
    orderLastUsed();
}

void RectilinearDialog::populateLastUsedBox()
{
    // clear() and addItem() change the current index; the flag keeps the slot from applying a
    // record meanwhile.
    locked = true;
    lastUsedBox->clear();
    const ProjectionSettings* r = records();
    // Item i must stand for record i, since the slot uses the item's index to look up the record.
    for (int i = 0; i < 4 && r[i].valid; ++i) {
        const ProjectionSettings& v = r[i];
        QString text;
        if (v.kind == cbl::transLittlePlanet)
            text = QStringLiteral("LittlePlanet, %1°/%2°, Zoom: %3")
                       .arg(degrees(v.yaw), degrees(v.littlePlanetTilt), degrees(v.zoom));
        else
            text = QStringLiteral("Planar, %1°/%2°, FoV: %3°").arg(degrees(v.yaw), degrees(v.pitch), degrees(v.fov));
        lastUsedBox->addItem(text);
        lastUsedBox->setItemData(i,
                                 text + tr(", %1x%2 Pixel").arg(v.width).arg(v.height),
                                 Qt::ToolTipRole);
    }
    // With no entry current, picking the first one is also a change and reaches the slot.
    lastUsedBox->setCurrentIndex(-1);
    locked = false;
}

void RectilinearDialog::on_lastUsedBox_currentIndexChanged(int idx)
{
    if (locked || idx < 0 || idx > 3 || !records()[idx].valid)
        return;
    projectionSettings = records()[idx];
    testConstraints();
    renderPreview();
}
