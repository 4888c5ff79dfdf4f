/*
 * Sets up the tree view with its header, model, selection model and a single delegate shared by
 * all columns, and takes them apart again in the destructor. Qt's selection and current-item
 * signals arrive here with indexes and leave as signals about items. On the way the selected flag
 * of each item concerned is brought up to date, so that code holding only an item can read it.
 */
#include "app/imagemanager/im_tree_widget.h"

#include "app/imagemanager/im_header_view.h"
#include "app/imagemanager/im_props_delegate.h"

#include <QCoreApplication>
#include <QPalette>

#include <mutex>

namespace {

// The column captions, in the context "QObject".
const char* const kCaptions[IMTreeItem::kColumns] = {
    QT_TRANSLATE_NOOP("QObject", "Bild/Gruppe"),
    QT_TRANSLATE_NOOP("QObject", "Datei"),
    QT_TRANSLATE_NOOP("QObject", "Bildeigenschaften"),
    QT_TRANSLATE_NOOP("QObject", "Ausrichtung (yaw|pitch|roll)"),
    QT_TRANSLATE_NOOP("QObject", "Viewpoint-Korrektur"),
    QT_TRANSLATE_NOOP("QObject", "Belichtungs-Korrektur"),
};

// The hover rules only replace the picture; the border setting comes from the plain rules above
// them. The closed and open states each need two selectors, for the last sibling and for the
// others.
const char* const kBranchStyle =
    "QTreeView::branch:has-children:!has-siblings:closed,"
    "QTreeView::branch:closed:has-children:has-siblings"
    " { border-image: none; image: url(:/treeBranch/BMPS/png/branchClosed.png); }\n"
    "QTreeView::branch:open:has-children:!has-siblings,"
    "QTreeView::branch:open:has-children:has-siblings"
    " { border-image: none; image: url(:/treeBranch/BMPS/png/branchOpen.png); }\n"
    "QTreeView::branch:has-children:!has-siblings:closed:hover,"
    "QTreeView::branch:closed:has-children:has-siblings:hover"
    " { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }\n"
    "QTreeView::branch:open:has-children:!has-siblings:hover,"
    "QTreeView::branch:open:has-children:has-siblings:hover"
    " { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }\n";

} // namespace

IMTreeWidget::IMTreeWidget(QWidget* parent) : QTreeView(parent)
{
    // The branch pictures live in the program's resources.
    static std::once_flag resources;
    std::call_once(resources, [] { Q_INIT_RESOURCE(vexora); });
    // Registering the pointer type by name lets it travel as an argument of queued signals.
    qRegisterMetaType<IMTreeItem*>("IMTreeItem*");

    setHeader(new IMHeaderView(this));
    auto* model = new IMTreeModel(this);
    IMTreeItem* root = model->rootItem();
    // Items find the model through their view, so without this the root would take rows without
    // telling the model. The captions are stored before setModel() because the root's value
    // columns are the model's column count.
    root->view = this;
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        root->setData(c, Qt::DisplayRole, QCoreApplication::translate("QObject", kCaptions[c]));
    treeModel_ = model;
    setModel(model);
    // Made over the model and freed with it: setModel(nullptr) in the destructor leaves the
    // view a selection model of its own.
    setSelectionModel(new IMSelectionModel(model, model));

    // Setting a column delegate does not hand over ownership, so the destructor deletes this one
    // object itself.
    propsDelegate_ = new IMPropsDelegate(this);
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        setItemDelegateForColumn(c, propsDelegate_);

    // Connected only now because setModel() and setSelectionModel() each replace the selection
    // model; a connection made earlier would hang on the old one.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &IMTreeWidget::im_emitCurrentItemChanged);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &IMTreeWidget::im_selectionChanged);

    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base, QColor(0x30, 0x30, 0x30));
    pal.setBrush(QPalette::All, QPalette::Highlight, QColor(0x33, 0x99, 0xff));
    setPalette(pal);

    // Cells are laid-out texts of differing heights, so the view must measure each row and not
    // reuse the height of the first.
    setUniformRowHeights(false);
    setExpandsOnDoubleClick(false);
    setStyleSheet(QString::fromLatin1(kBranchStyle));
}

IMTreeWidget::~IMTreeWidget()
{
    // The view lets go of the model before it is deleted, and of the delegate in each column
    // before that is deleted, so it never holds a dangling pointer. Deleting the model here also
    // removes it from this widget's QObject children, so it is not freed twice.
    setModel(nullptr);
    delete treeModel_;
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        setItemDelegateForColumn(c, nullptr);
    delete propsDelegate_;
}

void IMTreeWidget::expandAllGroups()
{
    IMTreeItem* root = treeModel_->rootItem();
    // The count is read again each time: expanding may make the dock change the rows.
    for (int i = 0; i < root->childCount(); ++i)
        expand(treeModel_->index(root->child(i)->row(), 0));
}

void IMTreeWidget::im_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The selection lists one index per cell, so the same item can come up once for each selected
    // column. The signal follows after both loops, when listeners can already rely on the flags.
    for (const QModelIndex& index : selected.indexes())
        if (IMTreeItem* item = IMTreeModel::itemOf(index))
            item->selected = true;
    for (const QModelIndex& index : deselected.indexes())
        if (IMTreeItem* item = IMTreeModel::itemOf(index))
            item->selected = false;
    emit itemSelectionChanged();
}

void IMTreeWidget::im_emitCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // An invalid index becomes a null item, for instance the previous one when nothing was current
    // before.
    emit currentItemChanged(IMTreeModel::itemOf(current), IMTreeModel::itemOf(previous));
}
