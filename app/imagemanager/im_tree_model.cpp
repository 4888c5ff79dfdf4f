/*
 * Maps Qt's model indexes onto the item tree: each valid index carries its item as the internal
 * pointer, and an invalid index stands for the hidden root. Reads go straight to the item's stored
 * values, and the root's values serve as the header. Check states are the only values written
 * through the model. Row changes come from the items themselves, except in clear(), which resets
 * the model as a whole.
 */
#include "app/imagemanager/im_tree_model.h"

#include "app/imagemanager/im_tree_item.h"

IMTreeModel::IMTreeModel(QObject* parent) : QAbstractItemModel(parent), root_(new IMTreeItem(false, nullptr, 0)) {}

IMTreeModel::~IMTreeModel()
{
    // The rows go first, under a model reset. The root's view is then cleared so that its
    // destructor does not ask the view for a model.
    clear();
    root_->view = nullptr;
    delete root_;
}

IMTreeItem* IMTreeModel::itemOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<IMTreeItem*>(index.internalPointer()) : nullptr;
}

IMTreeItem* IMTreeModel::itemOrRoot(const QModelIndex& index) const
{
    IMTreeItem* item = itemOf(index);
    return item ? item : root_;
}

QModelIndex IMTreeModel::parentIndex(IMTreeItem* item) const
{
    if (!item || item == root_)
        return QModelIndex();
    // Parent indexes are made in column 0, the only column that reports children.
    return createIndex(item->row(), 0, item);
}

QModelIndex IMTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount(parent))
        return QModelIndex();
    // A row past the end gives a null child and so an invalid index.
    IMTreeItem* child = itemOrRoot(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex IMTreeModel::parent(const QModelIndex& index) const
{
    IMTreeItem* item = itemOf(index);
    // Top-level items have a null parent, so they report the invisible root as theirs.
    if (!item || item == root_ || !item->parent || item->parent == root_)
        return QModelIndex();
    return createIndex(item->parent->row(), 0, item->parent);
}

int IMTreeModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : itemOrRoot(parent)->childCount();
}

// The count comes from the parent item's own value columns, so it can differ between the root and
// a group.
int IMTreeModel::columnCount(const QModelIndex& parent) const { return itemOrRoot(parent)->columnEntries(); }

QVariant IMTreeModel::data(const QModelIndex& index, int role) const
{
    IMTreeItem* item = itemOf(index);
    return item ? item->data(index.column(), role) : QVariant();
}

bool IMTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    IMTreeItem* item = itemOf(index);
    if (!item || role != Qt::CheckStateRole)
        return false;
    const int column = index.column();
    const int before = item->data(column, Qt::CheckStateRole).toInt();
    const int after = value.toInt();
    item->setData(column, Qt::CheckStateRole, value);
    // The empty role list tells views that any role may have changed. This goes out even for an
    // unchanged state, whereas checkStateChanged needs a real difference: 0 to 2 emits it, 2 to 2
    // does not.
    emit dataChanged(index, index, QVector<int>());
    if (after != before)
        emit checkStateChanged(item, column);
    return false;
}

QVariant IMTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= root_->columnEntries())
        return QVariant();
    return root_->data(section, Qt::DisplayRole);
}

Qt::ItemFlags IMTreeModel::flags(const QModelIndex& index) const
{
    IMTreeItem* item = itemOf(index);
    if (!item)
        return Qt::NoItemFlags;
    // Group rows are enabled but can be neither selected nor checked by the user.
    if (item->isImage)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled;
}

void IMTreeModel::clear()
{
    beginResetModel();
    // The list is emptied and each view cleared before the deletes; otherwise the items'
    // destructors would report single row removals in the middle of the reset.
    const QList<IMTreeItem*> rows = root_->children;
    root_->children.clear();
    for (IMTreeItem* item : rows) {
        item->view = nullptr;
        item->parent = nullptr;
        delete item;
    }
    endResetModel();
}

void IMSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    QItemSelectionModel::select(selection, command);
}
