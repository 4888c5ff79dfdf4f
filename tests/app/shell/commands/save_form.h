#pragma once
// Answers the program's own save form from a test: through its file button and Save, or Cancel.
#include "app/shell/prompts.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/support/modal_watch.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace vxtest {

// The save form answered: the path chosen through its file button and Save, or Cancel for an
// empty path; proposed receives the path the form showed first.
inline void answerSaveForm(const QString& path, QString* proposed = nullptr)
{
    Prompts::saveFile = [path](const QString&, const QString&) { return path; };
    whenModal<QDialog>([path, proposed](QDialog* form) {
        if (proposed)
            *proposed = form->findChild<QLineEdit*>(QStringLiteral("filenameEdit"))->text();
        auto* buttons = form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (path.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        form->findChild<QPushButton*>(QStringLiteral("saveFileButton"))->click();
        buttons->button(QDialogButtonBox::Save)->click();
    });
}

} // namespace vxtest
