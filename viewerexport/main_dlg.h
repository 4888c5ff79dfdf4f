#pragma once
// The export dialog as far as it exists yet: it asks only for the page path, so the viewer
// settings stay as the project's blobs (or the defaults) left them.
#include "viewerexport/export_dialog.h"

#include <QString>

namespace cbl {

class MainDlg : public ExportDialog {
public:
    // initialPath, when given, is proposed with ".html" appended when it lacks it.
    MainDlg(QWidget* parent, wchar_t* initialPath, ViewerProperties& props);

    int exec() override;
    std::wstring outputPath() const override { return outputPath_; }

private:
    QWidget* parent_;
    ViewerProperties& properties_;
    QString proposed_;
    std::wstring outputPath_;
};

} // namespace cbl
