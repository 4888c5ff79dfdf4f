/*
 * Carries out the two export commands on state kept in the global viewerProps. showDialog gets the
 * page path, from the user or in an unattended run from the record, splits it into folders and a
 * base name, and marks the export as accepted. executeSave uses up that mark, writes the files and
 * hands the page path and start view back through the record. Each save therefore needs a
 * successful showDialog before it. In an attended run a summary of the written files follows, with
 * an offer to open the page.
 */
#include "viewerexport/export_driver.h"

#include "common/file_utils.h"
#include "common/path_utils.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/export_hooks.h"
#include "viewerexport/main_dlg.h"
#include "viewerexport/output_files.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <cwchar>

namespace cbl {

namespace {

// The record's path buffers hold 1024 characters.
constexpr size_t kRecordPathChars = 1024;

std::unique_ptr<ExportDialog> realDialog(QWidget* parent, wchar_t* initialPath,
                                         ViewerProperties& props)
{
    return std::make_unique<MainDlg>(parent, initialPath, props);
}

// The static is made at first use, so it is ready however early it is asked for. The reference
// lets setExportDialogFactory replace it in place.
ExportDialogFactory& dialogFactory()
{
    static ExportDialogFactory factory = realDialog;
    return factory;
}

void emptyBuffer(wchar_t* buffer)
{
    if (buffer)
        buffer[0] = L'\0';
}

// A path that does not fit is not cut: a shorter path would name another file.
void storePath(wchar_t* buffer, const std::wstring& path)
{
    if (!buffer)
        return;
    // The terminator needs a place too: 1023 characters fit, 1024 leave the buffer empty.
    if (path.size() >= kRecordPathChars) {
        buffer[0] = L'\0';
        return;
    }
    std::copy(path.begin(), path.end(), buffer);
    buffer[path.size()] = L'\0';
}

// Rounds down to whole KB, so 2047 bytes show as 1 and 1023 as 0.
QString sizeLine(int64_t bytes)
{
    return filledMessage(QCoreApplication::translate("QObject", "            (%d KB)\n"),
                         {QString::number(bytes / 1024)});
}

// The total is kept in bytes so that rounding does not add up: two files of 1536 bytes are listed
// with 1 KB each, yet total 3 KB.
void addEntry(SaveSummary& summary, const QString& name, int64_t bytes)
{
    summary.list += name + sizeLine(bytes);
    summary.totalBytes += bytes;
}

} // namespace

void setExportDialogFactory(ExportDialogFactory factory)
{
    dialogFactory() = factory ? std::move(factory) : ExportDialogFactory(realDialog);
}

// Returns 0 on every path. The outcome shows in dialogAccepted and in the record: success fills
// htmlPath, and with a record initPath is emptied either way.
int showDialog(_VXAQTVRRecord* record)
{
    ViewerProperties& p = viewerProps;
    const UnattendedMessages unattended(record && record->noDialog != 0);
    Settings::init(record);
    // Cleared before the first return, so that a cancelled dialog or a null record cannot leave an
    // earlier acceptance standing for executeSave.
    p.dialogAccepted = false;
    p.panoWidth = record ? record->width : 0;
    p.panoHeight = record ? record->height : 0;
    p.flatZoomOutput = 0;
    p.tileSetBlock = {};
    if (!record)
        return 0;

    std::wstring path;
    std::unique_ptr<ExportDialog> dialog;
    if (record->noDialog != 0) {
        // The buffer holds 1024 characters, terminated or not.
        if (record->initPath)
            path.assign(record->initPath, wcsnlen(record->initPath, kRecordPathChars));
    } else {
        dialog = dialogFactory()(record->parent, record->initPath, p);
        // A factory that returns no dialog counts as a cancel.
        if (!dialog || dialog->exec() != 1) {
            emptyBuffer(record->initPath);
            return 0;
        }
        path = dialog->outputPath();
    }
    // Without a page path the files would land wherever the process happens to be.
    if (path.empty()) {
        emptyBuffer(record->initPath);
        return 0;
    }

    p.outputPath = path;
    std::wstring folder = getPath(path);
    // The folders must end in a separator because file names are appended to them directly, as in
    // pageFolder + page.
    addSeparator(folder);
    p.imageFolder = folder;
    p.resourceFolder = folder;
    p.pageFolder = folder;
    // The page's name without folder and with an empty file type; createFileNames later builds the
    // names of the page, parameter and controls files from it.
    p.baseName = changeFileType(removePath(path), std::wstring());
    p.paramsPrefix.clear();
    p.tilesPrefix.clear();
    p.dialogAccepted = true;

    storePath(record->htmlPath, path);
    emptyBuffer(record->initPath);
    return 0;
}

// Reads the sizes from disk, so it has to run after the files are written.
SaveSummary saveSummary(const std::wstring& outputFolder, const std::wstring& page,
                        const std::wstring& params, const std::wstring& controls)
{
    const _ViewerSettings& s = Settings::aconfig;
    SaveSummary summary;
    // Every file of the set by its name, so that the list can be checked against the folder.
    addEntry(summary, QStringLiteral("vexoViewer.js"), fileSize(outputFolder + L"vexoViewer.js"));
    // Page and parameter file count as at least 1 KB, in the list and in the total.
    addEntry(summary, QString::fromStdWString(page),
             std::max<int64_t>(fileSize(outputFolder + page), 1024));
    addEntry(summary, QString::fromStdWString(params),
             std::max<int64_t>(fileSize(outputFolder + params), 1024));
    addEntry(summary, QString::fromStdWString(controls), fileSize(outputFolder + controls));
    if (s.AddGallery || s.AddMap)
        addEntry(summary, QString::fromStdWString(galleryFileName()),
                 fileSize(outputFolder + galleryFileName()));
    // Only what was copied: a refused or failed copy has no name.
    if (!s.LogoImage.empty() && !s.logoFileName.empty())
        addEntry(summary, QString::fromStdWString(s.logoFileName), fileSize(s.LogoImage));
    // Listed under soundFileName but measured at the path held in the settings; the logo is
    // treated the same way.
    if (!s.Sound.empty() && !s.soundFileName.empty())
        addEntry(summary, QString::fromStdWString(s.soundFileName), fileSize(s.Sound));
    // The tiles appear as one line with the size of their whole folder.
    const std::wstring tiles = getTileFolderName(outputFolder.c_str(), params.c_str());
    addEntry(summary, QCoreApplication::translate("QObject", "Bilddaten: "),
             sizeOfFilesInDirectory(tiles.c_str()));
    return summary;
}

int executeSave(_VXAQTVRRecord* record)
{
    ViewerProperties& p = viewerProps;
    if (!p.dialogAccepted || !record)
        return 0;
    const UnattendedMessages unattended(record->noDialog != 0);
    // Used up before any check that can fail, so after a failed save showDialog must run again
    // before the next attempt.
    p.dialogAccepted = false;

    if (!FileExists(getVexoViewerJSPath()))
        return 5;
    std::wstring outputFolder = ExtractFilePath(p.outputPath);
    addSeparator(outputFolder);
    const std::wstring extension = Settings::aconfig.ExtensionJSON ? L".json" : L".js";
    std::wstring page, params, controls;
    createFileNames(p.baseName.c_str(), page, params, controls, extension);
    // Tested before createAppletFiles, so a page that cannot be written ends the save before that
    // call writes the set.
    if (!isWritable(p.pageFolder + page, record->parent))
        return 1;
    // A field of view of 0 counts as not set yet. It is filled in before the files are made, and
    // the record gets the same values further down.
    if (Settings::fovconfig.HFov == 0)
        Settings::initFov();

    const std::wstring paramsRef = p.paramsPrefix + params;
    if (createAppletFiles(p.imageFolder.c_str(), p.pageFolder.c_str(), p.resourceFolder.c_str(),
                          page.c_str(), params.c_str(), controls.c_str(), p.tilesPrefix.c_str(),
                          paramsRef.c_str()) != 0)
        return 2;

    const std::wstring pagePath = outputFolder + page;
    // Both buffers receive the page built from the base name, which can differ from the path first
    // chosen. This point is reached only after a successful write, so a failed save leaves the
    // record's view fields alone.
    storePath(record->htmlPath, pagePath);
    storePath(record->initPath, pagePath);
    const _FovSettings& f = Settings::fovconfig;
    record->viewFovMin = f.HFovMin;
    record->viewFovMax = f.HFovMax;
    record->viewHFov = f.HFov;
    record->viewPan = f.Pan;
    record->viewTilt = f.Tilt;

    // An unattended run ends here, with no summary, question or browser.
    if (record->noDialog != 0)
        return 0;
    const SaveSummary summary = saveSummary(outputFolder, page, params, controls);
    // The placeholders are filled strictly by position: folder, list, total. A translation must
    // keep them in this order.
    const QString message = filledMessage(
        QCoreApplication::translate(
            "QObject",
            "Die Dateien für das interaktive Panorama/Zoom-Bild wurden erfolgreich gespeichert!\n"
            "Im Ordner %ls wurden folgende Dateien erstellt:\n%lsGesamtgröße der Dateien: %d KB\n\n"
            "Jetzt im Browser anzeigen?"),
        {QString::fromStdWString(outputFolder), summary.list,
         QString::number(summary.totalBytes / 1024)});
    if (showMessage(MessageKind::question, record->parent,
                    QCoreApplication::translate("QObject", "Hinweis"), message) == QMessageBox::Yes)
        openInBrowser(QUrl::fromLocalFile(QString::fromStdWString(pagePath)));
    return 0;
}

} // namespace cbl
