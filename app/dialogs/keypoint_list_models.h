#pragma once
// The control-point editor's two list models filled from their rows, and the link list's
// selection model, which never lets a group row become selected.
#include "app/dialogs/keypoint_lists.h"

#include <QFont>
#include <QItemSelectionModel>

#include <vector>

class QStandardItemModel;
class QTableView;

namespace cbl::kplists {

// Column 0 of every row holds the record index (user role); group rows span the three columns
// in the group font on grey (dark grey for the dark theme).
void fillLinkModel(QStandardItemModel& model, QTableView& view, const std::vector<_link_record>& records,
                   const QFont& groupFont, bool darkTheme);
// Column 0 holds the point index (user role) and shows it 1-based. The row of the last
// focused point, -1 when none is focused.
int fillPointModel(QStandardItemModel& model, QTableView& view, const std::vector<_kp_key_info>& records,
                   bool reversed);
// Columns 1 to 3 of one point row: left and right position ((xB, yB) on the left when
// reversed) and the deviation, always in its colour.
void setPointCells(QStandardItemModel& model, const _kp_key_info& record, int row, bool reversed);

} // namespace cbl::kplists

class LinkSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    // records: the link rows the model's column 0 indexes (not owned).
    LinkSelectionModel(QAbstractItemModel* model, const std::vector<_link_record>* records, QObject* parent = nullptr);
    using QItemSelectionModel::select;

public slots:
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
    void select(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    const std::vector<_link_record>* records_;
};
