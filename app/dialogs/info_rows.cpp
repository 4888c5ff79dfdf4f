/*
 * Helpers that fill and style a two-column list of label and value rows. A caller applies
 * setUpList to the view once, writes each row with setRow and then passes heading rows to
 * markHeading. All state lives in the view and model handed in.
 */
#include "app/dialogs/info_rows.h"

#include "engine/document/global_config.h"
#include "engine/document/input_image.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QFont>
#include <QStandardItemModel>
#include <QTreeView>

namespace cbl::info {

const PanoImage* sourceImage(const InputImage* image)
{
    if (!image)
        return nullptr;
    return image->fullImage ? image->fullImage : image->workImage;
}

void setUpList(QTreeView* view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTextElideMode(Qt::ElideLeft);
    view->setIndentation(0);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setHeaderHidden(true);
}

void setRow(QStandardItemModel* model, int row, const QString& label, const QString& value)
{
    model->setData(model->index(row, 0), label, Qt::EditRole);
    model->setData(model->index(row, 1), value, Qt::EditRole);
}

void markHeading(QStandardItemModel* model, int row, bool boldValue)
{
    // The palette is read at the call and the brush stored in the model, so rows already marked
    // keep their grey if darkPalette changes later.
    const QBrush shade(globalConfig.darkPalette ? Qt::darkGray : Qt::lightGray, Qt::SolidPattern);
    for (int column = 0; column < 2; ++column) {
        const QModelIndex cell = model->index(row, column);
        model->setData(cell, shade, Qt::BackgroundRole);
        if (column == 1 && !boldValue)
            continue;
        // Starting from the cell's own font changes only its weight.
        QFont font = model->data(cell, Qt::FontRole).value<QFont>();
        font.setWeight(75);
        model->setData(cell, font, Qt::FontRole);
    }
}

} // namespace cbl::info
