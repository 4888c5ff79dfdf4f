#pragma once
// A tree view with lens groups and image rows made the way the dock makes them: every
// column of a row carries its text alignment, the image rows their texts and check boxes.
#include "app/imagemanager/im_tree_widget.h"
#include "engine/document/input_image.h"

#include <deque>

class ImageTreeFixture {
public:
    IMTreeWidget tree;
    std::deque<cbl::InputImage> images;

    IMTreeModel* model() { return tree.treeModel(); }
    IMTreeItem* root() { return model()->rootItem(); }

    static IMTreeItem* makeGroup(int group, const QString& html = QString())
    {
        auto* item = new IMTreeItem(false, nullptr, group);
        for (int c = 0; c < IMTreeItem::kColumns; ++c)
            item->setData(c, Qt::TextAlignmentRole, 36);
        item->setData(0, Qt::DisplayRole, html.isEmpty() ? QStringLiteral("<b>Gruppe %1</b>").arg(group) : html);
        item->setData(0, Qt::ToolTipRole, QString());
        return item;
    }
    // With checkBoxes false only the viewpoint column has one, as the item starts.
    IMTreeItem* makeImage(const QString& name, bool checkBoxes = true)
    {
        images.emplace_back();
        auto* item = new IMTreeItem(true, &images.back(), 0);
        for (int c = 1; c < IMTreeItem::kColumns; ++c) {
            item->setData(c, Qt::TextAlignmentRole, 36);
            item->setData(c, Qt::DisplayRole, QStringLiteral("<table><tr><td>%1 %2</td></tr></table>").arg(name).arg(c));
        }
        if (checkBoxes)
            for (int c : {3, 4, 5})
                item->setData(c, Qt::CheckStateRole, 2);
        return item;
    }
    // Appends a group to the tree and images to it; returns the group.
    IMTreeItem* addGroup(int group, const QStringList& names)
    {
        IMTreeItem* g = makeGroup(group);
        root()->insertChild(root()->childCount(), g);
        for (const QString& name : names)
            g->insertChild(g->childCount(), makeImage(name));
        return g;
    }
    QModelIndex indexOf(IMTreeItem* item, int column = 0)
    {
        const QModelIndex parent = item->parent ? indexOf(item->parent) : QModelIndex();
        return model()->index(item->row(), column, parent);
    }
};
