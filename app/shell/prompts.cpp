/*
 * Answers each prompt with a Qt dialog or one of the program's own, reached through replaceable
 * function pointers. A call through a pointer lands in the matching qt function, which asks
 * host::unattended() first and builds a widget only in an attended run. Unattended, the file,
 * folder and colour functions return the same empty value as a cancelled dialog, so callers need
 * one path for both; box, choice and note also write their text to stderr. The pointers are the
 * shared state here, plain variables without a lock, and useQtDialogs resets them together.
 */
#include "app/shell/prompts.h"

#include "app/dialogs/notification_box.h"

#include "app/shell/host_callbacks.h"
#include "common/printable_text.h"
#include "common/widgets/file_dialog.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QPushButton>
#include <QFileDialog>

#include <cstdio>

namespace cbl::prompts {
namespace {

// An unattended box: one line on stderr, nothing in it that could drive a terminal.
void toStderr(const QString& title, const QString& text)
{
    // Title and text are joined before printableText runs, so both pass through it: "Save" and
    // "Disk full" go in as "Save: Disk full" and a newline.
    const QByteArray line = printableText(title + QStringLiteral(": ") + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

QString qtOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                   QString* selectedFilter)
{
    if (host::unattended())
        return QString();
    return TFileDialog::getOpenFileName(parent, caption, folder, filters, selectedFilter);
}

QStringList qtOpenFiles(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                        bool multiple, QString* selectedFilter)
{
    if (host::unattended())
        return {};
    if (!multiple) {
        const QString one = TFileDialog::getOpenFileName(parent, caption, folder, filters, selectedFilter);
        // A cancelled dialog gives an empty name. Wrapped as it is, it would make a list of one
        // empty string, and a caller testing for an empty list would take it for a file.
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    TFileDialog dialog(parent, caption, folder, filters);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

QString qtSaveFile(QWidget* parent, const QString& caption, const QString& proposal, const QString& filters,
                   QString* selectedFilter)
{
    if (host::unattended())
        return QString();
    return QFileDialog::getSaveFileName(parent, caption, proposal, filters, selectedFilter);
}

QString qtFolder(QWidget* parent, const QString& caption, const QString& start)
{
    if (host::unattended())
        return QString();
    return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

QMessageBox::StandardButton qtBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    if (host::unattended()) {
        toStderr(title, text);
        // No wins over the default: with Yes and No offered and Yes as default, the unattended
        // answer is still No. A box without No returns its default, so the caller's default must
        // be an answer it can act on with nobody present.
        return (buttons & QMessageBox::No) ? QMessageBox::No : defaultButton;
    }
    QMessageBox message(icon, title, text, buttons, parent);
    message.setTextFormat(Qt::PlainText); // paths and names show as typed, "<" included
    message.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(message.exec());
}

int qtChoice(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
             const QVector<ChoiceButton>& buttons)
{
    if (host::unattended()) {
        toStderr(title, text);
        return -1;
    }
    QMessageBox message(icon, title, text, QMessageBox::NoButton, parent);
    message.setTextFormat(Qt::PlainText);
    QVector<QAbstractButton*> added;
    for (const ChoiceButton& b : buttons)
        added.push_back(message.addButton(b.text, b.role));
    message.exec();
    // The list added runs parallel to buttons, so its index is the caller's: the last of three
    // clicked gives 2. A close without a clicked button gives null, which is not in the list,
    // hence -1.
    return added.indexOf(message.clickedButton());
}

bool qtNote(QWidget* parent, const QString& title, const QString& text, const QString&)
{
    if (host::unattended()) {
        toStderr(title, text);
        return false;
    }
    return NotificationBox::show(parent, title, text);
}

QColor qtColor(QWidget* parent, const QColor& initial, const QString& title)
{
    if (host::unattended())
        return QColor();
    return QColorDialog::getColor(initial, parent, title);
}

} // namespace

// Function addresses are constant initialisers, so the pointers are set before any static object's
// constructor runs, and useQtDialogs need not be called first.
QString (*openFile)(QWidget*, const QString&, const QString&, const QString&, QString*) = qtOpenFile;
QStringList (*openFiles)(QWidget*, const QString&, const QString&, const QString&, bool, QString*) = qtOpenFiles;
QString (*saveFile)(QWidget*, const QString&, const QString&, const QString&, QString*) = qtSaveFile;
QString (*folder)(QWidget*, const QString&, const QString&) = qtFolder;
QMessageBox::StandardButton (*box)(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                   QMessageBox::StandardButtons, QMessageBox::StandardButton) = qtBox;
int (*choice)(QWidget*, QMessageBox::Icon, const QString&, const QString&, const QVector<ChoiceButton>&) = qtChoice;
bool (*note)(QWidget*, const QString&, const QString&, const QString&) = qtNote;
QColor (*color)(QWidget*, const QColor&, const QString&) = qtColor;

// A prompt added above needs its line here too, or a replacement installed for it would stay in
// force after the reset.
void useQtDialogs()
{
    openFile = qtOpenFile;
    openFiles = qtOpenFiles;
    saveFile = qtSaveFile;
    folder = qtFolder;
    box = qtBox;
    choice = qtChoice;
    note = qtNote;
    color = qtColor;
}

} // namespace cbl::prompts
