#pragma once
// The image manager's tree: a view over a model of lens groups and their images. Stand-in:
// an item model with the manager's columns and the signals the dock connects to; the items
// come with the image manager panel.
#include <QStandardItemModel>
#include <QString>
#include <QTreeView>

// One group or image row of the tree; its columns come with the panel.
class IMTreeItem {
public:
    virtual ~IMTreeItem() = default;
};

class IMTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit IMTreeModel(QObject* parent = nullptr) : QStandardItemModel(0, 4, parent) {}

Q_SIGNALS:
    void checkStateChanged(IMTreeItem* item, int column);
};

class IMTreeWidget : public QTreeView {
    Q_OBJECT
public:
    explicit IMTreeWidget(QWidget* parent = nullptr) : QTreeView(parent), model_(new IMTreeModel(this))
    {
        setModel(model_);
    }
    IMTreeModel* treeModel() const { return model_; }

Q_SIGNALS:
    void itemLinkActivated(const QModelIndex& index, const QString& link);

private:
    IMTreeModel* model_;
};
