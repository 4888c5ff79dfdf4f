/*
 * Shows a file dialog that returns to its given folder at each show, and wraps it in a blocking
 * call that yields one path.
 */
#include "common/widgets/file_dialog.h"

#include <QShowEvent>

TFileDialog::TFileDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
    : QFileDialog(parent, caption, folder, filter), directory(folder)
{
}

TFileDialog::~TFileDialog() = default;

void TFileDialog::showEvent(QShowEvent* event)
{
    // Applied again once the dialog is built: the platform dialog may start elsewhere.
    setDirectory(directory);
    QFileDialog::showEvent(event);
}

QString TFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter, QString* chosenFilter)
{
    TFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An empty string states no preference, so the dialog keeps the filter it starts with.
    if (chosenFilter && !chosenFilter->isEmpty())
        dialog.selectNameFilter(*chosenFilter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog without a selection gives the same empty string as a cancelled one.
    return files.isEmpty() ? QString() : files.front();
}
