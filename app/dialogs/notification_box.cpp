/*
 * Shows a modal information box and reports its check box, which is fitted into the message box's
 * own grid by moving the button row down one row.
 */
#include "app/dialogs/notification_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QMessageBox>

void NotificationBox::placeCheckBox(QMessageBox& box, QCheckBox* check)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!grid || !buttons)
        return;
    const int index = grid->indexOf(buttons);
    // The buttons may sit outside this grid, and then there is no cell to take over.
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // takeAt removes the item without deleting it, so it can be added again one row lower.
    QLayoutItem* item = grid->takeAt(index);
    grid->addWidget(check, row, column, rowSpan, columnSpan, Qt::AlignLeft | Qt::AlignTop);
    grid->addItem(item, row + 1, column, rowSpan, columnSpan);
}

bool NotificationBox::show(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // As a child of the box it is freed with it, so its state is read before show returns.
    auto* check = new QCheckBox(QCoreApplication::translate("NotificationBox", "Diesen Hinweis nicht mehr anzeigen"),
                                &box);
    placeCheckBox(box, check);
    box.exec();
    return check->isChecked();
}
