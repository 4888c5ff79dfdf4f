#include "app/shell/format_plugins.h"

#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/save_dialog.h"
#include "app/shell/startup.h"
#include "common/version.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"

#include <QString>
#include <memory>

ImageSaving* Saving = nullptr;

namespace cbl::startup {

bool loadFormatPlugins(std::string& missing)
{
    if (::Formats)
        return true;
    auto host = std::make_unique<ImageFormats>();
    ImageFormats::programName = cbl::version::programName;
    host->appDataDir = AppDataDir;
    // Every loadable format adds its filter to the open dialog; the save list is set below.
    host->openDialog = OpenDialog;
    host->saveDialog = SaveDialog;
    const std::wstring folder = ExeDir + L"io/";
    const int standard = host->AddFormat(0, folder + L"stdformats.fmx");
    const int raw = host->AddFormat(standard, folder + L"rawformats.fmx");
    host->formatCount = standard + raw;
    if (host->formatCount == 0) {
        missing = QString::fromStdWString(folder + L"stdformats.fmx").toStdString();
        return false;
    }
    if (!host->lookupRememberedIds(&missing))
        return false;
    ::Formats = host.release(); // the main window deletes it, and Saving with it
    if (!::Saving)
        ::Saving = new ImageSaving;
    ::Saving->SetupSaveFilter(*::Formats, false, false, false, false);
    return true;
}

} // namespace cbl::startup
