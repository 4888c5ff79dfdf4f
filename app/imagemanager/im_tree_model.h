#pragma once
// The model behind the image manager's tree: it shows the items' own values and lets the
// user toggle their check boxes; the items report their row changes to it themselves.
#include <QAbstractItemModel>
#include <QItemSelectionModel>

class IMTreeItem;

class IMTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The root item (whose values are the column captions) belongs to the model.
    explicit IMTreeModel(QObject* parent = nullptr);
    ~IMTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only check states are taken; it reports false even then (the dock listens to
    // checkStateChanged instead).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Deletes every row; the root and its captions stay.
    void clear();
    IMTreeItem* rootItem() const { return root_; }
    // The item of a valid index, else null.
    static IMTreeItem* itemOf(const QModelIndex& index);

Q_SIGNALS:
    void checkStateChanged(IMTreeItem* item, int column);

private:
    friend class IMTreeItem;
    // The index of item as the parent of its rows: invalid for the root.
    QModelIndex parentIndex(IMTreeItem* item) const;
    IMTreeItem* itemOrRoot(const QModelIndex& index) const;

    IMTreeItem* root_;
};

class IMSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

public Q_SLOTS:
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
};
