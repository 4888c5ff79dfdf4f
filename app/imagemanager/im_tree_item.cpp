/*
 * Keeps the rows of the image tree: each item owns its children, its cell documents and its
 * tooltip picture, and stores values as role lists per column. An item finds its model through its
 * view pointer, and only then wraps insertions and removals in the model's begin and end calls.
 * Top-level items have a null parent although they stand in the root's child list, so the view
 * pointer is their only way to that list. Tooltip texts are stored with their markers and get the
 * picture each time they are read.
 */
#include "app/imagemanager/im_tree_item.h"

#include "app/imagemanager/im_tree_model.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QTextDocument>

namespace {

const QString kThumbPlaceholder = QStringLiteral("\x0bth\x0b");
const QString kWidthMarker = QStringLiteral("width=\"%1\"");

} // namespace

QString fillTooltipPicture(const QString& tooltip, const QPixmap& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString tag =
        QStringLiteral("<img src=\"data:image/png;base64,") + QString::fromLatin1(png.toBase64()) + QStringLiteral("\"/>");
    QString text = tooltip;
    // Only the builder's own marker: file names and EXIF texts may hold % markers of their own.
    const int at = text.indexOf(kWidthMarker);
    // Only the first marker is replaced, and a tooltip without one is left as it is. A picture 200
    // pixels wide gives width="208".
    if (at >= 0)
        text.replace(at, kWidthMarker.size(), QStringLiteral("width=\"%1\"").arg(picture.width() + 8));
    text.replace(kThumbPlaceholder, tag, Qt::CaseSensitive);
    return text;
}

// Storing the image in column 0 and the check state in column 4 already makes five column entries;
// the sixth appears once column 5 gets a value. The image pointer is only kept, never deleted
// here.
IMTreeItem::IMTreeItem(bool isImage_, cbl::InputImage* image, int groupId_)
    : isImage(isImage_), groupId(groupId_), anchors(kColumns)
{
    values.reserve(kColumns);
    setData(0, kImageRole, QVariant::fromValue(static_cast<void*>(image)));
    setData(4, Qt::CheckStateRole, 0);
    for (DocumentAnchorData& a : anchors) {
        a.document = new QTextDocument();
        QFont font = a.document->defaultFont();
        font.setPointSize(10);
        a.document->setDefaultFont(font);
    }
}

// Deleting an attached item takes it out of the model first, while its own children are still in
// place. The root is in no child list, so row() gives -1 for it and no removal is reported.
IMTreeItem::~IMTreeItem()
{
    if (IMTreeModel* model = treeModel()) {
        const int r = row();
        if (parent && r >= 0) {
            model->beginRemoveRows(model->parentIndex(parent), r, r);
            parent->children.removeAt(r);
            model->endRemoveRows();
        } else if (!parent && r >= 0) {
            model->beginRemoveRows(QModelIndex(), r, r);
            model->rootItem()->children.removeAt(r);
            model->endRemoveRows();
        }
    } else if (parent) {
        parent->children.removeAll(this);
    }
    // The loop runs over a copy because the member list is emptied first. With view and parent
    // cleared, a child's destructor finds neither a model to tell nor a list to leave; it then
    // does the same for its own children.
    const QList<IMTreeItem*> own = children;
    children.clear();
    for (IMTreeItem* c : own) {
        // Cleared first, so that the child does not report itself again.
        c->view = nullptr;
        c->parent = nullptr;
        delete c;
    }
    for (DocumentAnchorData& a : anchors)
        delete a.document;
    delete tooltipPixmap;
}

IMTreeModel* IMTreeItem::treeModel() const { return view ? qobject_cast<IMTreeModel*>(view->model()) : nullptr; }

IMTreeItem* IMTreeItem::child(int index) const
{
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int IMTreeItem::row() const
{
    const QList<IMTreeItem*>* list = nullptr;
    if (parent)
        list = &parent->children;
    else if (IMTreeModel* model = treeModel())
        list = &model->rootItem()->children;
    if (!list)
        return cachedRow = -1;
    // The cached row is only a hint and is checked against the list before use. An item cached at
    // row 2 fails the check once a row above it is gone, and the search then finds it at 1.
    if (cachedRow >= 0 && cachedRow < list->size() && list->at(cachedRow) == this)
        return cachedRow;
    return cachedRow = list->lastIndexOf(const_cast<IMTreeItem*>(this));
}

bool IMTreeItem::holds(int column, int role) const
{
    if (column < 0 || column >= int(values.size()))
        return false;
    for (const IMTreeItemData& d : values[size_t(column)])
        if (d.role == role)
            return true;
    return false;
}

DocumentAnchorData* IMTreeItem::anchor(int column)
{
    return column >= 0 && column < int(anchors.size()) && anchors[size_t(column)].document ? &anchors[size_t(column)]
                                                                                          : nullptr;
}

// Yields null for an item made without an image, as the lens groups and the root can be.
cbl::InputImage* IMTreeItem::image() const { return static_cast<cbl::InputImage*>(data(0, kImageRole).value<void*>()); }

void IMTreeItem::setData(int column, int role, const QVariant& value)
{
    if (column < 0)
        return;
    if (column >= int(values.size()))
        values.resize(size_t(column) + 1);
    std::vector<IMTreeItemData>& entry = values[size_t(column)];
    for (IMTreeItemData& d : entry) {
        if (d.role == role) {
            if (d.value != value)
                d.value = value;
            return;
        }
    }
    // Reached only when the role is new to this column, so a column holds at most one entry per
    // role.
    entry.push_back({role, value});
}

QVariant IMTreeItem::data(int column, int role) const
{
    if (column < 0 || column >= int(values.size()))
        return QVariant();
    for (const IMTreeItemData& d : values[size_t(column)]) {
        if (d.role != role)
            continue;
        if (role != Qt::ToolTipRole)
            return d.value;
        // The picture is filled into a copy, so the stored text keeps its markers and a later
        // change of the pixmap shows at the next read.
        const QString text = d.value.toString();
        return tooltipPixmap ? fillTooltipPicture(text, *tooltipPixmap) : text;
    }
    return QVariant();
}

void IMTreeItem::setViewOfSubtree(QAbstractItemView* v, int reserveColumns)
{
    view = v;
    if (reserveColumns > 0)
        values.reserve(size_t(reserveColumns));
    for (IMTreeItem* c : children)
        c->setViewOfSubtree(v, reserveColumns);
}

void IMTreeItem::insertChild(int index, IMTreeItem* child)
{
    // Both pointers are tested because an attached top-level item has a null parent and shows its
    // attachment only by its view.
    if (!child || index < 0 || index > children.size() || child->view || child->parent)
        return;
    // An item cannot go below itself: the tree would hold a loop.
    for (const IMTreeItem* up = this; up; up = up->parent)
        if (up == child)
            return;
    IMTreeModel* model = treeModel();
    // Outside a view the child is simply linked. Its view stays null until the whole branch is
    // inserted into a tree that has a model.
    if (!model) {
        child->parent = this;
        children.insert(index, child);
        return;
    }
    // A null parent marks a top-level row; row() then looks in the root's list instead.
    child->parent = this == model->rootItem() ? nullptr : this;
    model->beginInsertRows(model->parentIndex(this), index, index);
    // The view has to be set before endInsertRows(): listeners may ask for the new row's index at
    // once, and a top-level item's row() reaches the root's list only through its view.
    child->setViewOfSubtree(view, model->columnCount(QModelIndex()));
    children.insert(index, child);
    model->endInsertRows();
}

IMTreeItem* IMTreeItem::takeChild(int index)
{
    if (index < 0 || index >= children.size())
        return nullptr;
    IMTreeModel* model = treeModel();
    // The removal is announced while the child is still in the list, as Qt requires.
    if (model)
        model->beginRemoveRows(model->parentIndex(this), index, index);
    IMTreeItem* child = children.takeAt(index);
    child->parent = nullptr;
    // The null view goes to the whole branch, so later changes inside the detached rows are no
    // longer reported to the model.
    child->setViewOfSubtree(nullptr, 0);
    if (model)
        model->endRemoveRows();
    return child;
}
