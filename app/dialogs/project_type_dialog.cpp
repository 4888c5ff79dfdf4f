#include "app/dialogs/project_type_dialog.h"

#include "app/shell/custom_events.h"
#include "app/shell/mainwindow/vexoraqt.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

ProjectTypeDialog* projTypeDialog = nullptr;

ProjectTypeDialog::ProjectTypeDialog(QWidget* parent) : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    for (int button = 0; button < 5; ++button) {
        auto* b = new QPushButton(this);
        layout->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, button] { choose(button); });
    }
}

void ProjectTypeDialog::choose(int button)
{
    static constexpr QEvent::Type kTypes[] = {cbl::events::singleRowChosen, cbl::events::documentChosen,
                                              cbl::events::multiRowChosen, cbl::events::importChosen,
                                              cbl::events::openChosen};
    if (button >= 0 && button < 5 && PanoMain)
        QCoreApplication::postEvent(PanoMain, new QEvent(kTypes[button]));
    accept();
}
