// The control-point editor's canvases: their input fed to the renderers, the renderers'
// reports, the two tools, moving, adding, marking and deleting points.
#include "app/dialogs/keypoint_editor_dialog.h"

#include "app/dialogs/keypoint_list_models.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/progress.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/editor_renderer.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/debug_message.h"

#include <memory>

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using cbl::VXMatching::MatchingImgPair;

namespace {

// Both tests ask for at least 2 pixels in whole numbers. The all-zero rectangle that eventFilter
// starts with therefore causes no repaint unless the renderer fills it in.
bool needsRepaint(const cbl::_trect& r) { return r.right - r.left > 1 || r.bottom - r.top >= 2; }

int buttonCode(Qt::MouseButton button) { return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0; }

// Packs modifiers and held buttons into bits: Shift 1, Ctrl 2, left 4, right 8. A left drag with
// Ctrl gives 6. It reads buttons(), because a move event names no single button.
int moveFlags(const QMouseEvent* e)
{
    return (e->modifiers() & Qt::ShiftModifier ? 1 : 0) | (e->modifiers() & Qt::ControlModifier ? 2 : 0) |
           (e->buttons() & Qt::LeftButton ? 4 : 0) | (e->buttons() & Qt::RightButton ? 8 : 0);
}

// Marks "no area drawn"; hasArea rejects a rectangle with any negative edge.
const cbl::_trect kNoArea{-1, -1, -1, -1};

} // namespace

// Feeds canvas input to the renderer of its side. Keys are watched on the scroll panels and mouse
// events on their viewports, hence the separate comparisons. Most branches return false so that
// the widget still handles the event itself; the renderers answer through editor_renderer_cb.
bool KeypointEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool left = watched == ui.leftImgPanel->viewport();
    const bool right = watched == ui.rightImgPanel->viewport();
    if ((watched == ui.leftImgPanel || watched == ui.rightImgPanel) && event->type() == QEvent::KeyPress) {
        arrowKey(watched == ui.leftImgPanel, static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    if (!left && !right)
        return QDialog::eventFilter(watched, event);
    cbl::EditorRenderer* renderer = left ? leftRenderer.get() : rightRenderer.get();
    QWidget* viewport = static_cast<QWidget*>(watched);
    cbl::_trect redraw{0, 0, 0, 0};
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        renderer->ButtonDown(e->pos().x(), e->pos().y(), &redraw, buttonCode(e->button()), 0);
        ui.tabWidget->setCurrentWidget(ui.keypointSheet);
        if (needsRepaint(redraw))
            viewport->repaint();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        renderer->ButtonUp(e->pos().x(), e->pos().y(), &redraw, buttonCode(e->button()), 0);
        return false;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (left)
            cbl::debug_message("Mouse Move %d %d lws (%.1f %.1f | %.1f %.1f | %.1f %.1f)", e->pos().x(), e->pos().y(),
                               e->localPos().x(), e->localPos().y(), e->windowPos().x(), e->windowPos().y(),
                               e->screenPos().x(), e->screenPos().y());
        renderer->MouseMove(e->pos().x(), e->pos().y(), &redraw, moveFlags(e));
        if (needsRepaint(redraw))
            viewport->repaint();
        return false;
    }
    case QEvent::Leave:
        renderer->mouseInside = false;
        if (viewport->width() > 1 || viewport->height() > 1)
            viewport->repaint();
        return false;
    case QEvent::Resize:
        UpdateZoom();
        return false;
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        // No zooming while a button is held, so a drag in progress keeps its scale.
        if (e->buttons() & (Qt::LeftButton | Qt::RightButton))
            return false;
        // Fine-grained wheels send small steps, so they are summed until a full notch of 120.
        // Three steps of 50 give 50, 100, 150: one zoom, with the surplus 30 dropped. A single
        // step of 240 also zooms once. Both canvases share the sum.
        wheelDelta += e->angleDelta().y();
        if (wheelDelta >= 120) {
            wheelDelta = 0;
            on_zoomInButton_clicked();
        } else if (wheelDelta <= -120) {
            wheelDelta = 0;
            on_zoomOutButton_clicked();
        }
        // Consumed even when no zoom happened yet, so the canvas does not scroll as well.
        return true;
    }
    default:
        return false;
    }
}

// Moves the focused point of the shown link by one image pixel, or, when none has the focus, the
// new point still waiting on that canvas. Other keys leave both untouched.
void KeypointEditorDialog::arrowKey(bool leftCanvas, int key)
{
    MatchingImgPair* pair = shownPair();
    if (!pair)
        return;
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return;
    }
    cbl::EditorRenderer* renderer = leftCanvas ? leftRenderer.get() : rightRenderer.get();
    int focused = -1;
    // Bit 1 of a point's flags marks the focus; the first point carrying it ends the search. A
    // pair without an inlier array simply yields no focus.
    for (int k = 0; pair->inliers && k < pair->numInliers && focused < 0; ++k)
        if (pair->inliers[k].flags & 1u)
            focused = k;
    if (focused >= 0) {
        const int t = leftCanvas ? leftImage : rightImage;
        if (t < 0 || (t != pair->img1 && t != pair->img2))
            return;
        const cbl::VXMatching::_ControlPointPair& p = pair->inliers[focused];
        // A pair of an image with itself: each canvas moves its own position, as MoveKeypoint
        // writes it; taking the first position on the right would drop the point onto the left one.
        const bool firstPosition = t == pair->img1 && (pair->img1 != pair->img2 || leftCanvas);
        const double x = (firstPosition ? p.x1 : p.x2) + dx, y = (firstPosition ? p.y1 : p.y2) + dy;
        MoveKeypoint(focused, t, x, y, leftCanvas);
        // Asked for after the move, so the mouse pointer lands on the point's new window position.
        const cbl::_tpointd at = renderer->getKeypointWinPos(focused);
        ScrollCanvasWidget* canvas = leftCanvas ? ui.leftImgPanel : ui.rightImgPanel;
        QCursor::setPos(canvas->viewport()->mapToGlobal(QPoint(int(std::lround(at.x)), int(std::lround(at.y)))));
        return;
    }
    const cbl::PanoImage* picture = renderer->image;
    cbl::_tpointd& p = renderer->newPoint;
    // Negative coordinates mean that no new point is pending; addPendingPoint resets to -1 for
    // this.
    if (!picture || p.x < 0 || p.y < 0)
        return;
    // A step is taken only from inside the picture: at a width of 100, x goes from 98 to 99 and
    // stays there.
    if ((dx < 0 && p.x > 0) || (dx > 0 && p.x < picture->width - 1))
        p.x += dx;
    if ((dy < 0 && p.y > 0) || (dy > 0 && p.y < picture->height - 1))
        p.y += dy;
    (leftCanvas ? ui.leftImgPanel : ui.rightImgPanel)->viewport()->update();
}

void KeypointEditorDialog::on_areaButton_clicked()
{
    const bool area = ui.areaButton->isChecked();
    leftRenderer->areaTool = rightRenderer->areaTool = area ? 1 : 0;
    areaButtonChecked = area;
    // Keeps the other button from signalling while its state follows, so the tool is switched only
    // once.
    const QSignalBlocker blocker(ui.pointButton);
    ui.pointButton->setChecked(!area);
    repaintCanvases();
}

// Mirror of on_areaButton_clicked: unchecking this button turns the area tool on, so one of the
// two tools is active after either click.
void KeypointEditorDialog::on_pointButton_clicked()
{
    const bool point = ui.pointButton->isChecked();
    leftRenderer->areaTool = rightRenderer->areaTool = point ? 0 : 1;
    areaButtonChecked = !point;
    const QSignalBlocker blocker(ui.areaButton);
    ui.areaButton->setChecked(!point);
    repaintCanvases();
}

// Writes a point's new position on one side to the list record and to the pair itself, which must
// stay equal because the list reads the one and the stitching the other. An index without a record
// or outside the pair changes nothing and only repaints the canvas.
void KeypointEditorDialog::MoveKeypoint(int index, int image, double x, double y, bool left)
{
    auto rec = std::find_if(kpRecords.begin(), kpRecords.end(),
                            [&](const cbl::_kp_key_info& r) { return r.pointIndex == index; });
    MatchingImgPair* pair = rec == kpRecords.end() ? nullptr : manager->pairs[size_t(rec->pairIndex)];
    if (!pair || !pair->inliers || index >= pair->numInliers) {
        (image == leftImage ? ui.leftImgPanel : ui.rightImgPanel)->viewport()->update();
        return;
    }
    const bool self = pair->img1 == pair->img2;
    // In a pair of an image with itself the image number fits both positions, so the canvas
    // decides.
    const bool firstPosition = self ? left : image == pair->img1;
    if (firstPosition)
        rec->xA = x, rec->yA = y;
    else
        rec->xB = x, rec->yB = y;
    // The point's error and the pair's rms were measured at the old position, so both are set to
    // -1 along with the move.
    rec->error = -1.0;
    cbl::VXMatching::_ControlPointPair& p = pair->inliers[index];
    p.x1 = rec->xA, p.y1 = rec->yA, p.x2 = rec->xB, p.y2 = rec->yB;
    p.error = -1.0;
    pair->rms = -1.0;
    manager->changed = true;
    cbl::kplists::setPointCells(*kpModel, *rec, int(rec - kpRecords.begin()), pairReversed);
    const bool leftCanvas = self ? left : image == leftImage;
    (leftCanvas ? ui.leftImgPanel : ui.rightImgPanel)->viewport()->update();
}

// A control point needs a position on both canvases, so nothing happens until each has one. The
// pending positions are cleared only after they have been copied into the point; otherwise the
// next event would add it again.
void KeypointEditorDialog::addPendingPoint()
{
    if (leftRenderer->newPoint.x < 0 || rightRenderer->newPoint.x < 0)
        return;
    cbl::_kp_key_info point{leftRenderer->newPoint.x, leftRenderer->newPoint.y, rightRenderer->newPoint.x,
                            rightRenderer->newPoint.y, leftImage, rightImage};
    manager->addKeypoint(&point, true, true);
    leftRenderer->newPoint = rightRenderer->newPoint = cbl::_tpointd{-1.0, -1.0};
    RebuildKPRecord();
    KPViewSortChange();
    leftRenderer->pairIndex = rightRenderer->pairIndex = curPair;
}

// Marks the points of the shown link that lie inside a rectangle dragged on one image, and mirrors
// the marks in the record, the pair's flags and the list selection.
void KeypointEditorDialog::selectInArea(int image, const cbl::_trect& area)
{
    MatchingImgPair* pair = shownPair();
    if (kpRecords.empty() || !pair)
        return;
    // A drag may run in any direction: left 80 and right 20 become the range 20 to 80, with both
    // edges included.
    const int x0 = std::min(area.left, area.right), x1 = std::max(area.left, area.right);
    const int y0 = std::min(area.top, area.bottom), y1 = std::max(area.top, area.bottom);
    auto inside = [&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    QItemSelection rows;
    for (int row = 0; row < int(kpRecords.size()); ++row) {
        cbl::_kp_key_info& rec = kpRecords[size_t(row)];
        bool selected = image == pair->img1 && inside(rec.xA, rec.yA);
        // For a pair of an image with itself both tests apply, so a point is marked when either of
        // its positions lies inside.
        if (!selected && image == pair->img2)
            selected = inside(rec.xB, rec.yB);
        rec.selected = selected ? 1 : 0;
        if (pair->inliers && rec.pointIndex >= 0 && rec.pointIndex < pair->numInliers) {
            uint8_t& flags = pair->inliers[rec.pointIndex].flags;
            // Bit 2 is the mark and bit 1 the focus. Only these bits are touched, and the focus is
            // dropped so that arrowKey does not go on moving that point.
            flags = selected ? (flags | 2u) : (flags & ~2u);
            if (rec.focused)
                flags &= ~1u;
        }
    }
    for (int row = 0; row < kpModel->rowCount(); ++row) {
        const int p = pointIndexOfRow(row);
        // List rows are matched to records through the point index, so the selection does not
        // depend on the two having the same order.
        const auto rec = std::find_if(kpRecords.begin(), kpRecords.end(),
                                      [&](const cbl::_kp_key_info& r) { return r.pointIndex == p; });
        if (rec != kpRecords.end() && rec->selected)
            rows.select(kpModel->index(row, 0), kpModel->index(row, kpModel->columnCount() - 1));
    }
    {
        // The marks are set above; the list's own slots would move the focus as its rows change.
        const QSignalBlocker blocker(ui.kpView->selectionModel());
        ui.kpView->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    ui.kpView->viewport()->update();
    ui.delCPButton->setEnabled(!rows.isEmpty());
    repaintCanvases();
}

void KeypointEditorDialog::on_delCPButton_clicked() { onkpView_DEL(); }

// Deletes the selected points from the pair, removes a link left without points, then rebuilds the
// list and selects a neighbouring row.
void KeypointEditorDialog::onkpView_DEL()
{
    const QModelIndexList selectedRows = ui.kpView->selectionModel()->selectedRows();
    // Taken as a plain number now, because the rebuild below replaces the rows these model indexes
    // refer to.
    const int lastRow = selectedRows.isEmpty() ? -1 : selectedRows.last().row();
    std::vector<int> indices;
    for (const QModelIndex& row : selectedRows)
        indices.push_back(pointIndexOfRow(row.row()));
    std::sort(indices.begin(), indices.end());
    // Highest index first: with points 2 and 5 selected, deleting 5 leaves 2 where it is, while
    // the other order could renumber 5 before its turn. The records stay as they were until the
    // loop is over, so lookups still use the old numbers.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        const auto rec = std::find_if(kpRecords.begin(), kpRecords.end(),
                                      [&](const cbl::_kp_key_info& r) { return r.pointIndex == *it; });
        if (rec == kpRecords.end() || rec->pairIndex < 0 || rec->pairIndex >= int(manager->pairs.size()))
            continue;
        MatchingImgPair* pair = manager->pairs[size_t(rec->pairIndex)];
        if (!pair || *it < 0 || *it >= pair->numInliers)
            continue;
        pair->deleteInlier(*it);
        pair->rms = -1.0;
        manager->changed = true;
    }
    MatchingImgPair* pair = shownPair();
    if (!pair || pair->numInliers == 0) {
        if (pair) {
            // A link without points is removed from the list as well as freed, so no dangling
            // pointer remains. The renderers' pair index is then reset along with curPair.
            delete pair;
            manager->pairs.erase(manager->pairs.begin() + curPair);
            manager->changed = true;
        }
        curPair = currentLink = -1;
        leftRenderer->pairIndex = rightRenderer->pairIndex = -1;
    }
    RebuildKPRecord();
    ui.kpView->setEnabled(false);
    // Rebuilding changes rows and selection; this flag is up meanwhile so that the list's slots
    // can tell these changes from the user's.
    kpViewSlotsDisabled = true;
    KPViewSortChange();
    kpViewSlotsDisabled = false;
    ui.kpView->setEnabled(true);
    ui.kpView->clearSelection();
    repaintCanvases();
    const bool areaTool = ui.areaButton->isChecked();
    if (areaTool)
        leftRenderer->area = rightRenderer->area = kNoArea;
    if (!selectedRows.isEmpty() && lastRow >= 0 && !areaTool) {
        // Selects the row that moved up into the gap, or the new last one: deleting row 9 of 10
        // leaves 9 records and selects row 8. Repeated deletes can thus walk through the list.
        if (kpModel->rowCount() > 0 && !kpRecords.empty())
            ui.kpView->selectRow(std::min(lastRow, int(kpRecords.size()) - 1));
        else
            repaintCanvases();
    } else if (areaTool) {
        repaintCanvases();
    }
}

namespace {

bool hasArea(const cbl::_trect& r) { return r.left >= 0 && r.top >= 0 && r.right >= 0 && r.bottom >= 0; }

cbl::_trect ordered(const cbl::_trect& r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

} // namespace

// Looks for further control points between the two drawn areas and adds those not yet present to
// the working copy. It runs after each finished area but does nothing until both canvases have
// one.
void KeypointEditorDialog::searchInAreas()
{
    namespace steps = cbl::engineSteps;
    if (!hasArea(leftRenderer->area) || !hasArea(rightRenderer->area) || !document)
        return;
    // The corners are sorted into local copies before the search, since the renderers keep them in
    // the direction of the drag.
    cbl::_trect left = ordered(leftRenderer->area), right = ordered(rightRenderer->area);
    // An image is not searched against itself; the areas are just cleared.
    if (leftImage == rightImage) {
        leftRenderer->area = rightRenderer->area = kNoArea;
        repaintCanvases();
        return;
    }
    cbl::InputImage* a = leftImage >= 0 && leftImage < int(document->images.size()) ? document->images[size_t(leftImage)]
                                                                                    : nullptr;
    cbl::InputImage* b = rightImage >= 0 && rightImage < int(document->images.size())
                             ? document->images[size_t(rightImage)]
                             : nullptr;
    // The pair below takes its sizes from the full images, so both must be loaded.
    if (!a || !b || !a->fullImage || !b->fullImage)
        return;
    Progress::Show(0, this);
    const steps::SetInfo set = steps::steps.largestSet(*document);
    const bool trusted = set.count >= 1 && set.rms < 1.5;
    // The search needs features on both images; when either has none, extraction runs for the
    // document first.
    if (a->features.empty() || b->features.empty())
        steps::steps.featureExtraction(*document);
    cbl::debug_message("RMSER: %.2f", set.count >= 0 ? set.rms : -1.0);
    cbl::debug_message("Areas: [%d %d], [%d %d]  --  [%d %d], [%d %d]", left.left, left.top, left.right, left.bottom,
                       right.left, right.top, right.right, right.bottom);
    std::unique_ptr<MatchingImgPair> found;
    if (trusted) {
        // With reliable geometry, a temporary pair is searched with the help of the present
        // alignment. It only carries results: its points are copied one by one below and it is
        // then freed.
        found = std::make_unique<MatchingImgPair>(
            document->images, leftImage, rightImage, cbl::tpoint{a->fullImage->width, a->fullImage->height},
            cbl::tpoint{b->fullImage->width, b->fullImage->height}, cbl::PanoramaMultiRow::focalPixels(a),
            cbl::PanoramaMultiRow::focalPixels(b), 0, a->projection.distortion, b->projection.distortion, false);
        if (!steps::steps.rematchInAreas(*document, found.get(), &left, &right, 0.02))
            found.reset();
    }
    // Fallback for unreliable geometry and for a rematch that failed. The unique_ptr takes over
    // the returned pair; a null one makes the loop below add nothing.
    if (!found)
        found.reset(steps::steps.matchInAreas(*document, leftImage, rightImage, &left, &right));

    // Snapshot of the points present before the search. The new points are compared with it, not
    // with each other.
    const cbl::kplists::PointRows existing = cbl::kplists::rebuildPoints(manager->pairs, leftImage, rightImage);
    curPair = existing.curPair;
    for (int k = 0; found && found->inliers && k < found->numInliers; ++k) {
        const cbl::VXMatching::_ControlPointPair& q = found->inliers[k];
        // Whole pixels in the existing pair's order: its first image may be the right one.
        auto same = [](double u, double v) { return int(u) == int(v); };
        // One matching side is enough. An old left position of (100.2, 50.9) and a new one of
        // (100.8, 50.1) both truncate to (100, 50), so the new point is dropped even if the right
        // positions differ.
        const bool duplicate =
            curPair >= 0 && std::any_of(existing.records.begin(), existing.records.end(), [&](const cbl::_kp_key_info& r) {
                // A reversed pair stores the right image first, so its coordinates are swapped to
                // compare left with left.
                const double lx = existing.reversed ? r.xB : r.xA, ly = existing.reversed ? r.yB : r.yA;
                const double rx = existing.reversed ? r.xA : r.xB, ry = existing.reversed ? r.yA : r.yB;
                return (same(lx, q.x1) && same(ly, q.y1)) || (same(rx, q.x2) && same(ry, q.y2));
            });
        if (duplicate)
            continue;
        cbl::_kp_key_info point{q.x1, q.y1, q.x2, q.y2, leftImage, rightImage};
        manager->addKeypoint(&point, false, false);
    }
    found.reset();
    Progress::Close();

    // Both areas are cleared, so the next search waits for two new ones.
    leftRenderer->area = rightRenderer->area = kNoArea;
    RebuildLinkRecord();
    UpdateLinkView();
    RebuildKPRecord();
    KPViewSortChange();
    leftRenderer->pairIndex = rightRenderer->pairIndex = curPair;
    ui.kpView->clearSelection();
    repaintCanvases();
    manager->changed = true;
}

// Entry point for the renderers' reports, which finds the dialog through kp_dlg and not through
// its first argument. Reports are dropped while there is no dialog or no manager, as during a
// re-alignment. Codes that need data are ignored when it is null.
int editor_renderer_cb(void*, int code, void* data)
{
    KeypointEditorDialog* d = kp_dlg;
    if (!d || !d->manager)
        return 0;
    auto* info = static_cast<cbl::_kp_event_info*>(data);
    switch (code) {
    case cbl::kpPicked:
        if (info)
            d->FocusKeypoint_(info->index, info->select != 0, info->center, true);
        break;
    case cbl::kpDragged:
        if (info)
            d->MoveKeypoint(info->index, info->image, info->x, info->y, info->leftSide != 0);
        break;
    case cbl::kpNewPointDone:
        d->addPendingPoint();
        break;
    case cbl::kpClearSelection:
        d->clearMarks();
        d->ui.kpView->clearSelection();
        break;
    // Marks the points inside the area as it changes; the search for new points waits for
    // kpAreaDone.
    case cbl::kpAreaChanged:
        if (info)
            d->selectInArea(info->image, info->area);
        break;
    case cbl::kpAreaDone:
        d->searchInAreas();
        break;
    default:
        break;
    }
    return 0;
}
