/*
 * Copies plain record vectors cell by cell into the two item models and filters what may be
 * selected in the link list. Column 0 of each link row stores the record's index, which the
 * selection model reads back to look the record up, so model and vector must describe the same
 * rows. The first row survives a refill with its old roles, so the fill code overwrites or clears
 * each role it may have set before.
 */
#include "app/dialogs/keypoint_list_models.h"

#include <QStandardItemModel>
#include <QTableView>

namespace cbl::kplists {

namespace {

// Keeps the first row's items (they are overwritten) and sizes the model to count rows.
void resetRows(QStandardItemModel& model, int count)
{
    if (model.rowCount() > 1)
        model.removeRows(1, model.rowCount() - 1);
    // This adds the missing rows, or for a count of 0 drops the kept first row too: going from 5
    // rows to 3 removes rows 1 to 4, then appends two empty ones.
    model.setRowCount(count);
}

void setCell(QStandardItemModel& model, int row, int column, const QString& text)
{
    model.setData(model.index(row, column), text, Qt::DisplayRole);
}

} // namespace

void fillLinkModel(QStandardItemModel& model, QTableView& view, const std::vector<_link_record>& records,
                   const QFont& groupFont, bool darkTheme)
{
    resetRows(model, int(records.size()));
    // Spans belong to the view, not to the model's items, so a group in the surviving first row
    // would otherwise stay merged.
    view.clearSpans();
    for (int r = 0; r < int(records.size()); ++r) {
        const _link_record& rec = records[size_t(r)];
        const QModelIndex first = model.index(r, 0);
        model.setData(first, r, Qt::UserRole);
        model.setData(first, linkText(rec), Qt::DisplayRole);
        for (int c = 1; c < 3; ++c) {
            model.setData(model.index(r, c), QVariant(), Qt::DisplayRole);
            // Links with an error of 0 or less set no colour below, so an old one must go here.
            model.setData(model.index(r, c), QVariant(), Qt::ForegroundRole);
        }
        if (!rec.isLink) {
            model.setData(first, groupFont, Qt::FontRole);
            model.setData(first, QColor(darkTheme ? Qt::darkGray : Qt::gray), Qt::BackgroundRole);
            view.setSpan(r, 0, 1, 3);
            continue;
        }
        // An invalid QVariant resets the role, in case this row was a group before.
        model.setData(first, QVariant(), Qt::FontRole);
        model.setData(first, QVariant(), Qt::BackgroundRole);
        setCell(model, r, 1, QString::number(rec.numPoints));
        setCell(model, r, 2, deviationText(rec.error, false));
        // Uncomputed links hold -1, which deviationColour would paint green, so they keep the
        // default text colour.
        if (rec.error > 0.0)
            model.setData(model.index(r, 2), deviationColour(rec.error), Qt::ForegroundRole);
    }
    view.resizeColumnsToContents();
}

void setPointCells(QStandardItemModel& model, const _kp_key_info& rec, int row, bool reversed)
{
    const QString a = positionText(rec.xA, rec.yA), b = positionText(rec.xB, rec.yB);
    setCell(model, row, 1, reversed ? b : a);
    setCell(model, row, 2, reversed ? a : b);
    setCell(model, row, 3, deviationText(rec.error, true));
    model.setData(model.index(row, 3), deviationColour(rec.error), Qt::ForegroundRole);
}

int fillPointModel(QStandardItemModel& model, QTableView& view, const std::vector<_kp_key_info>& records,
                   bool reversed)
{
    resetRows(model, int(records.size()));
    int focusedRow = -1;
    for (int i = 0; i < int(records.size()); ++i) {
        const _kp_key_info& rec = records[size_t(i)];
        // After sorting, the row number no longer equals the point index, so the index is stored
        // with the row.
        model.setData(model.index(i, 0), rec.pointIndex, Qt::UserRole);
        setCell(model, i, 0, QString::number(rec.pointIndex + 1));
        setPointCells(model, rec, i, reversed);
        if (rec.focused)
            focusedRow = i;
    }
    view.resizeColumnsToContents();
    return focusedRow;
}

} // namespace cbl::kplists

LinkSelectionModel::LinkSelectionModel(QAbstractItemModel* model, const std::vector<_link_record>* records,
                                       QObject* parent)
    : QItemSelectionModel(model, parent), records_(records)
{
}

// Splits the selection into single cells: link cells get the caller's command, group cells are
// deselected. The base class is named in each call because a plain select would enter this
// override again.
void LinkSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    const QModelIndexList indexes = selection.indexes();
    // With no cells the loop would do nothing, so a pure clear command is handed on here.
    if (indexes.isEmpty()) {
        QItemSelectionModel::select(selection, command);
        return;
    }
    for (const QModelIndex& index : indexes) {
        bool ok = false;
        const int record = model()->index(index.row(), 0).data(Qt::UserRole).toInt(&ok);
        // The index is checked against the vector before it is used, and cells without a valid one
        // count as group cells.
        const bool link = ok && records_ && record >= 0 && record < int(records_->size()) &&
                          (*records_)[size_t(record)].isLink;
        QItemSelectionModel::select(QItemSelection(index, index), link ? command : QItemSelectionModel::Deselect);
    }
}

void LinkSelectionModel::select(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::Select);
}
