#pragma once
// One row of the image manager's tree: a lens group or one of its images. The item keeps its
// own values per column and role and tells the model about its row insertions and removals
// itself, as long as it sits in a view.
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <vector>

class QAbstractItemView;
class QTextDocument;
class IMTreeModel;
namespace cbl {
class InputImage;
}

struct IMTreeItemData {
    int role = 0;
    QVariant value;
};

// What the delegate keeps of one cell: its laid-out text, where that was painted last and the
// link under the mouse.
struct DocumentAnchorData {
    int originX = -1;
    int originY = -1;
    QString href;
    QTextDocument* document = nullptr; // owned by the item, made with it
};

class IMTreeItem {
public:
    static constexpr int kColumns = 6;
    static constexpr int kImageRole = 256;

    IMTreeItem(bool isImage, cbl::InputImage* image, int groupId);
    ~IMTreeItem();
    IMTreeItem(const IMTreeItem&) = delete;
    IMTreeItem& operator=(const IMTreeItem&) = delete;

    // Stores a value without telling the model; a negative column is ignored.
    void setData(int column, int role, const QVariant& value);
    // The stored value; a tooltip gets the tooltip picture filled in.
    QVariant data(int column, int role) const;
    // Inserts an unattached child at 0..childCount(); anything else is ignored.
    void insertChild(int index, IMTreeItem* child);
    // Detaches and returns the child at index (the caller owns it); null outside the list.
    IMTreeItem* takeChild(int index);

    int childCount() const { return int(children.size()); }
    IMTreeItem* child(int index) const;
    // This item's position among its siblings (the root's children without a parent), or -1.
    int row() const;
    int columnEntries() const { return int(values.size()); }
    bool holds(int column, int role) const;
    DocumentAnchorData* anchor(int column);
    cbl::InputImage* image() const;

    bool isImage = false;
    int groupId = 0;
    bool vignLinkHovered = false;
    bool lensLinkHovered = false;
    std::vector<DocumentAnchorData> anchors;
    QList<IMTreeItem*> children;
    IMTreeItem* parent = nullptr;
    QAbstractItemView* view = nullptr;
    int anchorCount = kColumns;
    std::vector<std::vector<IMTreeItemData>> values;
    mutable int cachedRow = -1;
    QPixmap* tooltipPixmap = nullptr; // owned
    bool selected = false;

private:
    // The model of the view the item sits in, or null.
    IMTreeModel* treeModel() const;
    void setViewOfSubtree(QAbstractItemView* v, int reserveColumns);
};

Q_DECLARE_METATYPE(IMTreeItem*)

// The text of a tooltip with its picture: the builder's own width="%1" gets the picture's
// width + 8, the thumbnail placeholder the picture as an inline PNG. Nothing else is touched.
QString fillTooltipPicture(const QString& tooltip, const QPixmap& picture);
