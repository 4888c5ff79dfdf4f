/*
 * Runs one modal dialog over a temporary main window and turns its outcome into an exit status.
 * showFileDialogDemo owns the window and publishes it as PanoMain, and runDialog then relies on
 * that pointer and on the shared objects that exist once the window has been shown.
 */
#include "file_dialog_demo.h"

#include "app/dialogs/raw_settings_dialog.h"
#include "app/dialogs/save_dialog.h"
#include "app/shell/format_plugins.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"

#include <QFileInfo>

namespace {

int runDialog(const std::string& kind, const std::wstring& file)
{
    if (kind == "raw") {
        RawSettingsDialog dialog(PanoMain, file);
        return dialog.exec() == QDialog::Accepted ? 0 : 1;
    }
    // Without the shared objects a save falls through to status 2, the same as an unknown kind.
    if (kind == "save" && SaveDialog && Formats && Saving) {
        // A 4000 x 2000 RGB panorama, JPEG preselected.
        Formats->saveWidth = 4000;
        Formats->saveHeight = 2000;
        Formats->saveBytesPerPixel = 3;
        Saving->SetupSaveFilter(*Formats, false, false, false, false);
        SaveDialog->SetFilterIndex(Saving->saveIndex(*Formats, 4000, 2000, 3, Formats->jpegId));
        const QFileInfo info(QString::fromStdWString(file));
        SaveDialog->directory = info.absolutePath();
        SaveDialog->fileName = info.fileName();
        return SaveDialog->Execute() ? 0 : 1;
    }
    return 2;
}

} // namespace

int showFileDialogDemo(const std::string& kind, const std::wstring& file)
{
    int status = 0;
    {
        VexoraQT window; // its first show loads the format plug-ins and makes the shared dialogs
        PanoMain = &window;
        window.show();
        cbl::host::setUnattended(false);
        status = runDialog(kind, file);
        // Cleared before the block ends and destroys the window, so that the global never points
        // at a dead object.
        PanoMain = nullptr;
    }
    return status;
}
