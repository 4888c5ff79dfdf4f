// The toolbox's Load and Save buttons: focal-length presets of the focal panel.
#include "app/dialogs/focal_settings_dialog.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "app/toolbox/focal_fields.h"
#include "app/toolbox/focal_presets.h"
#include "app/toolbox/toolbox_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

namespace {

// The preset's "UseExif" as a click on the panel's EXIF switch.
void applyExifSwitch(bool on)
{
    // Passed to loadPreset as a plain function, so it has to reach the panel through the global
    // window, which may not exist.
    if (!Toolbox || !Toolbox->focalTool)
        return;
    // setChecked does not emit clicked(), so the panel's reaction is called explicitly, and only
    // after the new state is set.
    Toolbox->focalTool->ui.exifButton->setChecked(on);
    Toolbox->focalTool->exifButtonClicked();
}

} // namespace

void ToolboxDialog::on_LoadButton_clicked()
{
    QWidget* page = focalTool->getWidget();
    auto* dialog = new FocalSettingsDialog(page);
    // Accepting the dialog is not enough; a row must also be selected, as the list may be empty.
    const bool chosen = dialog->run() == QDialog::Accepted && dialog->settings->currentRow() != -1 &&
                        dialog->settings->currentItem();
    // The name is copied before the dialog is deleted, because the list item is destroyed with it.
    const QString name = chosen ? dialog->settings->currentItem()->text() : QString();
    delete dialog;
    cbl::PanoramaProject* project = vxfocal::activeProject();
    if (!chosen || !project || AppDataDir.empty())
        return;
    try {
        // If loading throws, the form refresh in the next line is skipped as well.
        vxpresets::loadPreset(*project, vxpresets::presetFile(name), applyExifSwitch);
        focalTool->parentFormUpdate();
    } catch (...) {
        // A broken preset leaves what was read so far; nothing to tell.
    }
}

void ToolboxDialog::on_SaveButton_clicked()
{
    if (AppDataDir.empty())
        return;
    QWidget* page = focalTool->getWidget();
    QString name = vxpresets::askName(page);
    if (name.isEmpty())
        return;
    // The name becomes part of a file path, so separators are replaced to keep it from pointing
    // into another folder: "24/70" is stored as "24_70".
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const std::wstring file = vxpresets::presetFile(name);
    // The test looks for the preset's path with a "q" appended, not for the path itself. Yes is
    // the default button, so pressing Enter overwrites; any other answer ends without saving.
    if (QFileInfo::exists(QString::fromStdWString(file) + QLatin1Char('q')) &&
        cbl::prompts::box(page, QMessageBox::Question, QObject::tr("Hinweis"),
                          QObject::tr("Eine Einstellung mit dieser Bezeichnung existiert bereits!\nÜberschreiben?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // Stays false for a missing project, a folder that cannot be created, a failed write and an
    // exception, so all of them end in the one error message below.
    bool saved = false;
    if (cbl::PanoramaProject* project = vxfocal::activeProject()) {
        const QString folder = FocalSettingsDialog::folder();
        const QFileInfo info(folder);
        bool ready = info.isDir();
        if (!ready) {
            // A plain file with the folder's name would make mkpath fail, so it is removed first.
            if (info.exists())
                QFile::remove(folder);
            ready = QDir().mkpath(folder);
        }
        try {
            saved = ready && vxpresets::savePreset(*project, file);
        } catch (...) {
            saved = false;
        }
    }
    if (!saved)
        cbl::prompts::box(page, QMessageBox::Critical, QObject::tr("Fehler"),
                          QObject::tr("Einstellung konnte nicht gespeichert werden!\nDie Bezeichnung enthielt möglicherweise "
                              "ein ungültiges Zeichen."),
                          QMessageBox::Ok, QMessageBox::Ok);
}
