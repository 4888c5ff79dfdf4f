#pragma once
// What the dialog command needs of the export dialog: a modal run and the chosen page path.
#include <string>

class QWidget;

namespace cbl {

struct ViewerProperties;

class ExportDialog {
public:
    virtual ~ExportDialog() = default;
    // 1 when the user accepted; the settings, the start view and the record's page fields
    // then hold the user's choice.
    virtual int exec() = 0;
    // The page path as chosen; read only after an accepted exec.
    virtual std::wstring outputPath() const = 0;
};

} // namespace cbl
