// The control-point editor's link and point lists as dialog operations, and the focus and
// selection marks of the shown pair's points.
#include "app/dialogs/keypoint_editor_dialog.h"

#include "app/dialogs/keypoint_list_models.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/editor_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"

#include <QHeaderView>
#include <QShortcut>
#include <QStandardItemModel>

namespace kp = cbl::kplists;
using cbl::VXMatching::MatchingImgPair;

namespace {

// Keeps the link and point lists in step with the working copy and carries each point's focus and
// selection between view, record and control point. Records are rebuilt from the pairs, sorted and
// written into the models, where Qt::UserRole in column 0 leads back: to a record index for links,
// to a point index for points. After linkRecords is rebuilt or sorted, the model must be refilled
// before a row is read, or its indices name other records. Marks live both in kpRecords and in the
// inliers' flags, 1 for focus and 2 for selection. Selecting rows in the point view triggers slots
// that call the mark functions again.
QStandardItemModel* listModel(QDialog* dialog, QTableView* view, const QStringList& labels)
{
    auto* model = new QStandardItemModel(1, labels.size(), dialog);
    model->setHorizontalHeaderLabels(labels);
    view->setModel(model);
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // This runs before setUpLists connects sortIndicatorChanged, so it starts no sort. forwardOf
    // counts descending as forward, so both lists begin in forward order of their first column.
    header->setSortIndicator(0, Qt::DescendingOrder);
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return model;
}

bool forwardOf(const QTableView* view) { return view->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder; }

} // namespace

void KeypointEditorDialog::setUpLists()
{
    // The mask drops the alpha byte that rgb() includes, and the width of 6 keeps leading zeros:
    // 0xFF000080 becomes 000080, where an unpadded 80 would not be a valid style sheet colour.
    const QString hex =
        QStringLiteral("%1").arg(palette().color(QPalette::Highlight).rgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    const QString style =
        QStringLiteral("QTableView {selection-background-color: #%1; selection-color: white; }").arg(hex.toUpper());
    ui.kpView->setStyleSheet(style);
    ui.linkView->setStyleSheet(style);
    ui.keypointNumberLabel->setText(
        QObject::tr("<font color='red'>Eine Verknüpfung sollte aus mindestens 3 Kontrollpunkten bestehen!</font>"));

    linkModel = listModel(this, ui.linkView,
                          {QObject::tr("Verknüpfungen"), QObject::tr("Kontrollpunkte"), QObject::tr("Abweichung")});
    // setModel gives a view a new selection model, so this one has to be installed after
    // listModel. It keeps a pointer to linkRecords, so that vector may change its contents but
    // must remain the same object.
    linkSelection = new LinkSelectionModel(linkModel, &linkRecords, this);
    ui.linkView->setSelectionModel(linkSelection);
    // Clicks select nothing in this view; the highlighted row is set from code through
    // linkSelection.
    ui.linkView->setSelectionMode(QAbstractItemView::NoSelection);
    connect(ui.linkView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &KeypointEditorDialog::onlinkView_sortIndicatorChanged);

    kpModel = listModel(this, ui.kpView,
                        {QObject::tr("Index"), QObject::tr("Position links"), QObject::tr("Position rechts"),
                         QObject::tr("Abweichung")});
    ui.kpView->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ui.kpView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &KeypointEditorDialog::onkpView_sortIndicatorChanged);
    // The selection model belongs to the model set just above; giving the view another model later
    // would lose these two connections.
    connect(ui.kpView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KeypointEditorDialog::onkpView_selectionChanged);
    connect(ui.kpView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &KeypointEditorDialog::onkpView_currentChanged);
    auto* remove = new QShortcut(QKeySequence::Delete, ui.kpView);
    // Window scope lets the Delete key work while the focus is elsewhere in the dialog, not just
    // in the point list.
    remove->setContext(Qt::WindowShortcut);
    connect(remove, &QShortcut::activated, this, &KeypointEditorDialog::onkpView_DEL);

    currentLink = selectedLink = curPair = leftImage = rightImage = requestedLeft = requestedRight = -1;
    pairReversed = false;
    ui.delLinkButton->setEnabled(false);
}

MatchingImgPair* KeypointEditorDialog::shownPair() const
{
    // Null once the dialog has closed or when the two images share no pair. The pointer leads into
    // the working copy, so it should be fetched anew after the pairs change.
    return manager && curPair >= 0 && curPair < int(manager->pairs.size()) ? manager->pairs[size_t(curPair)]
                                                                           : nullptr;
}

void KeypointEditorDialog::RebuildLinkRecord()
{
    linkRecords = manager ? kp::rebuildLinks(int(document ? document->images.size() : 0), manager->pairs)
                          : std::vector<_link_record>();
}

void KeypointEditorDialog::UpdateLinkView()
{
    kp::fillLinkModel(*linkModel, *ui.linkView, linkRecords, groupFont, cbl::globalConfig.darkPalette);
}

bool KeypointEditorDialog::selectShownLink()
{
    for (int row = 0; row < linkModel->rowCount(); ++row) {
        const int r = linkModel->index(row, 0).data(Qt::UserRole).toInt();
        if (r < 0 || r >= int(linkRecords.size()))
            continue;
        const _link_record& link = linkRecords[size_t(r)];
        // The direction must match as well as the pair. With image 5 on the left and 2 on the
        // right, a record from 2 to 5 is passed over and one from 5 to 2 is taken.
        if (link.isLink && link.pairIndex == curPair && link.image == leftImage && link.otherImage == rightImage) {
            currentLink = selectedLink = r;
            LinkViewSelectRow(row);
            return true;
        }
    }
    // Only selectedLink is reset, which on_linkView_doubleClicked uses to notice that no row was
    // found; currentLink keeps its value.
    selectedLink = -1;
    linkSelection->clear();
    return false;
}

void KeypointEditorDialog::LinkViewSortChange()
{
    const QHeaderView* header = ui.linkView->horizontalHeader();
    // Sorting moves records to new indices, so the model is refilled and currentLink and
    // selectedLink are looked up again through the shown pair.
    kp::sortLinks(linkRecords, header->sortIndicatorSection(), forwardOf(ui.linkView));
    UpdateLinkView();
    selectShownLink();
}

void KeypointEditorDialog::LinkViewSelectRow(int row)
{
    linkSelection->clear();
    if (row < 0 || row >= linkModel->rowCount())
        return;
    const QModelIndex index = linkModel->index(row, 0);
    linkSelection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell without touching the selection made in the line above.
    linkSelection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void KeypointEditorDialog::clearMarks()
{
    for (cbl::_kp_key_info& rec : kpRecords) {
        // Only points still listed can be cleared, so this has to run before kpRecords is rebuilt
        // for another pair. Each record brings its own pairIndex, which makes the result
        // independent of curPair.
        if (!rec.focused && !rec.selected)
            continue;
        rec.focused = rec.selected = 0;
        MatchingImgPair* pair = manager && rec.pairIndex >= 0 && rec.pairIndex < int(manager->pairs.size())
                                    ? manager->pairs[size_t(rec.pairIndex)]
                                    : nullptr;
        // Removes the focus and selection bits and keeps the others: flags of 7 become 4.
        if (pair && pair->inliers && rec.pointIndex >= 0 && rec.pointIndex < pair->numInliers)
            pair->inliers[rec.pointIndex].flags &= ~3u;
    }
}

void KeypointEditorDialog::on_linkView_doubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= linkModel->rowCount())
        return;
    const int r = linkModel->index(index.row(), 0).data(Qt::UserRole).toInt();
    if (r < 0 || r >= int(linkRecords.size()) || !linkRecords[size_t(r)].isLink)
        return;
    // The row number is saved because refilling the model below can make the index passed in
    // invalid.
    const int row = index.row();
    clearMarks();
    // The search rectangles belong to the link shown before, so they are dropped when another one
    // opens and kept when the same one is double-clicked again.
    if (r != currentLink) {
        leftRenderer->area = rightRenderer->area = cbl::_trect{-1, -1, -1, -1};
    }
    currentLink = selectedLink = r;
    requestedLeft = linkRecords[size_t(r)].image;
    requestedRight = linkRecords[size_t(r)].otherImage;
    ChangeImages();
    LinkViewSortChange();
    repaintCanvases();
    ui.delLinkButton->setEnabled(curPair >= 0);
    // The sort may have moved the clicked link to another row: it selected the shown link's.
    if (selectedLink < 0)
        LinkViewSelectRow(row);
}

void KeypointEditorDialog::RebuildKPRecord()
{
    kp::PointRows rows = manager ? kp::rebuildPoints(manager->pairs, leftImage, rightImage) : kp::PointRows();
    kpRecords = std::move(rows.records);
    // The lookup that lists the points also finds the pair, so curPair and pairReversed change
    // together with the records and are valid for the images now shown.
    curPair = rows.curPair;
    pairReversed = rows.reversed;
}

void KeypointEditorDialog::UpdateKPView()
{
    const int focusedRow = kp::fillPointModel(*kpModel, *ui.kpView, kpRecords, pairReversed);
    // Both branches can change the selection and so reach onkpView_selectionChanged, which updates
    // the marks.
    if (focusedRow >= 0)
        ui.kpView->selectRow(focusedRow);
    else
        ui.kpView->clearSelection();
    ui.keypointNumberLabel->setVisible(kpRecords.size() < 3);
    ui.delCPButton->setEnabled(std::any_of(kpRecords.begin(), kpRecords.end(),
                                           [](const cbl::_kp_key_info& r) { return r.selected != 0; }));
}

void KeypointEditorDialog::KPViewSortChange()
{
    const QHeaderView* header = ui.kpView->horizontalHeader();
    kp::sortPoints(kpRecords, header->sortIndicatorSection(), forwardOf(ui.kpView), pairReversed);
    if (kpRecords.empty()) {
        UpdateKPView();
        return;
    }
    // The focused point is noted before UpdateKPView, whose selection changes can alter the marks,
    // and is focused again afterwards in its new row.
    int focused = -1;
    for (const cbl::_kp_key_info& rec : kpRecords)
        if (rec.focused)
            focused = rec.pointIndex;
    UpdateKPView();
    if (focused >= 0)
        FocusKeypoint_(focused, true, cbl::kpCenterBoth, true);
}

void KeypointEditorDialog::onlinkView_sortIndicatorChanged(int, Qt::SortOrder) { LinkViewSortChange(); }
void KeypointEditorDialog::onkpView_sortIndicatorChanged(int, Qt::SortOrder) { KPViewSortChange(); }

int KeypointEditorDialog::pointIndexOfRow(int row) const
{
    bool ok = false;
    // toInt yields 0 for a cell without data, which would pass for point 0. The ok flag turns that
    // case into -1, which the mark functions reject.
    const int p = kpModel->index(row, 0).data(Qt::UserRole).toInt(&ok);
    return ok ? p : -1;
}

void KeypointEditorDialog::FocusKeypoint_(int index, bool focus, cbl::kpCenter centre, bool selectRow)
{
    if (index < 0 || index >= int(kpRecords.size()))
        return;
    MatchingImgPair* pair = shownPair();
    // Remembers the point that had the focus bit. A list click can reach this function from both
    // the selection and the current-row slot; the second call finds the same point and does not
    // centre the canvases again.
    int before = -1;
    if (pair && pair->inliers)
        for (int k = 0; k < pair->numInliers && before < 0; ++k)
            if (pair->inliers[k].flags & 1u)
                before = k;
    for (cbl::_kp_key_info& rec : kpRecords) {
        if (rec.pointIndex != index)
            continue;
        rec.focused = focus ? 1 : 0;
        if (!pair || !pair->inliers || index >= pair->numInliers)
            continue;
        if (focus) {
            // At most one point of the pair carries the focus bit, so it is removed everywhere
            // before being set. The former point's record is not changed here; its focused field
            // is cleared when its row is deselected.
            for (int k = 0; k < pair->numInliers; ++k)
                pair->inliers[k].flags &= ~1u;
            pair->inliers[index].flags |= 1u;
        } else {
            pair->inliers[index].flags &= ~1u;
        }
    }
    if (centre != cbl::kpCenterNone && index != before) {
        if (centre & cbl::kpCenterLeft)
            leftRenderer->centerFocused();
        if (centre & cbl::kpCenterRight)
            rightRenderer->centerFocused();
    }
    repaintCanvases();
    if (!selectRow)
        return;
    QItemSelectionModel* selection = ui.kpView->selectionModel();
    bool firstRow = true;
    for (int row = 0; row < kpModel->rowCount(); ++row) {
        if (pointIndexOfRow(row) != index)
            continue;
        const QModelIndex cell = kpModel->index(row, 0);
        // The first matching row replaces the old selection and further ones are added to it. The
        // slots triggered here call back with selectRow false, which ends the recursion.
        selection->select(cell, (firstRow ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) |
                                    QItemSelectionModel::Rows);
        selection->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        firstRow = false;
    }
}

void KeypointEditorDialog::SelectKeypoint(int index, bool select)
{
    if (index < 0 || index >= int(kpRecords.size()))
        return;
    MatchingImgPair* pair = shownPair();
    for (cbl::_kp_key_info& rec : kpRecords) {
        if (rec.pointIndex != index)
            continue;
        // Unlike focus, selection may cover several points, so the others are left alone. Record
        // and control point change together, as the delete button reads the record.
        rec.selected = select ? 1 : 0;
        if (pair && pair->inliers && index < pair->numInliers) {
            if (select)
                pair->inliers[index].flags |= 2u;
            else
                pair->inliers[index].flags &= ~2u;
        }
    }
    repaintCanvases();
}

void KeypointEditorDialog::onkpView_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Deselected rows come first so that the focus set for a new row is the last word. The lists
    // hold one index per cell, and testing for column 0 handles each row once instead of four
    // times.
    for (const QModelIndex& index : deselected.indexes()) {
        if (index.column() != 0)
            continue;
        const int p = pointIndexOfRow(index.row());
        SelectKeypoint(p, false);
        FocusKeypoint_(p, false, cbl::kpCenterNone, false);
    }
    const QModelIndex current = ui.kpView->currentIndex();
    for (const QModelIndex& index : selected.indexes()) {
        if (index.column() != 0)
            continue;
        const int p = pointIndexOfRow(index.row());
        SelectKeypoint(p, true);
        // When several rows are selected at once, only the current one takes the focus and centres
        // the canvases.
        if (current.isValid() && pointIndexOfRow(current.row()) == p)
            FocusKeypoint_(p, true, cbl::kpCenterBoth, false);
    }
    ui.delCPButton->setEnabled(std::any_of(kpRecords.begin(), kpRecords.end(),
                                           [](const cbl::_kp_key_info& r) { return r.selected != 0; }));
}

void KeypointEditorDialog::onkpView_currentChanged(const QModelIndex& current, const QModelIndex&)
{
    if (kpViewSlotsDisabled)
        return;
    if (!current.isValid()) {
        FocusKeypoint_(0, false, cbl::kpCenterNone, false);
        return;
    }
    FocusKeypoint_(pointIndexOfRow(current.row()), true, cbl::kpCenterBoth, false);
    // Choosing a point in the list leaves the area tool. setChecked emits no clicked signal, so
    // the remembered choice, both renderers' tool and their rectangles are reset by hand.
    if (ui.areaButton->isChecked()) {
        ui.areaButton->setChecked(false);
        ui.pointButton->setChecked(true);
        areaButtonChecked = false;
        leftRenderer->areaTool = rightRenderer->areaTool = 0;
        leftRenderer->area = rightRenderer->area = cbl::_trect{-1, -1, -1, -1};
        repaintCanvases();
    }
}
