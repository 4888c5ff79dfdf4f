#pragma once
// The image manager's tree view: it owns its model and delegate and turns the index-based
// selection and current-item notifications into item-based ones.
#include "app/imagemanager/im_tree_item.h"
#include "app/imagemanager/im_tree_model.h"

#include <QString>
#include <QTreeView>

class IMPropsDelegate;

class IMTreeWidget : public QTreeView {
    Q_OBJECT
public:
    explicit IMTreeWidget(QWidget* parent = nullptr);
    ~IMTreeWidget() override;

    IMTreeModel* treeModel() const { return treeModel_; }
    IMPropsDelegate* propsDelegate() const { return propsDelegate_; }
    // Expands every group row.
    void expandAllGroups();
    // The width a column's cells need, as resizing it to its contents reckons them.
    int cellsWidth(int column) const { return sizeHintForColumn(column); }

Q_SIGNALS:
    void currentItemChanged(IMTreeItem* current, IMTreeItem* previous);
    void itemSelectionChanged();
    void itemLinkActivated(const QModelIndex& index, const QString& link);

public Q_SLOTS:
    void im_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void im_emitCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    IMTreeModel* treeModel_ = nullptr;
    IMPropsDelegate* propsDelegate_ = nullptr;
};
