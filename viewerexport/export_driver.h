#pragma once
// The dialog command (the user picks the page and the settings) and the save command (the
// viewer files are written), two calls of the program with only dialogAccepted between them.
#include "viewerexport/export_dialog.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace cbl {

struct _VXAQTVRRecord;

using ExportDialogFactory = std::function<std::unique_ptr<ExportDialog>(
    QWidget* parent, wchar_t* initialPath, ViewerProperties& props)>;
// The one place the export dialog is made; an empty factory restores the real dialog.
void setExportDialogFactory(ExportDialogFactory factory);

int showDialog(_VXAQTVRRecord* record);
// 0 written (or nothing to write), 1 page not writable, 2 writing failed, 5 no viewer script.
int executeSave(_VXAQTVRRecord* record);

// One line of the summary per written file, and the total in bytes.
struct SaveSummary {
    QString list;
    int64_t totalBytes = 0;
};
SaveSummary saveSummary(const std::wstring& outputFolder, const std::wstring& page,
                        const std::wstring& params, const std::wstring& controls);

} // namespace cbl
