/*
 * Opens the preferences from a real main window, with a short camera list in place of the
 * program's own. A hook sets the requested page and tabs and runs the dialog, whose result becomes
 * the return value. The global camera pointer and the engine are put back or stopped only after
 * the window is gone.
 */
#include "prefs_dialog_demo.h"

#include "app/dialogs/prefs_dialog.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/shell/translator.h"
#include "engine/document/global_config.h"
#include "engine/imaging/metadata/camera_database.h"

#include <QGroupBox>
#include <QListWidget>
#include <QTabWidget>

#include <cstdlib>
#include <string>

int runPrefsDialogDemo(int argc, char** argv)
{
    int page = 0;
    bool notices = false, singleRow = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "-prefs" && i + 1 < argc)
            page = std::atoi(argv[i + 1]);
        notices = notices || std::string(argv[i]) == "notices";
        singleRow = singleRow || std::string(argv[i]) == "single";
    }
    PanoApplication app(argc, argv);
    Q_INIT_RESOURCE(vexora);
    cbl::startup::setProcessFolders();
    cbl::host::fillHostCallbacks();
    cbl::host::setUnattended(true);
    cbl::startup::startEngine();
    tTranslator::buildLanguageList();
    cbl::CamDB cameras;
    // The columns are make, model, and then the make and model as written in EXIF data: a Sony
    // RX100 appears there as DSC-RX100.
    const char* const list[][4] = {{"Canon", "EOS 5D Mark II", "Canon", "Canon EOS 5D Mark II"},
                                   {"Nikon", "D750", "NIKON CORPORATION", "NIKON D750"},
                                   {"Sony", "RX100", "SONY", "DSC-RX100"}};
    for (const auto& c : list) {
        cbl::_digicam camera;
        camera.make = c[0];
        camera.model = c[1];
        camera.exifMake = c[2];
        camera.exifModel = c[3];
        cameras.cameras.push_back(camera);
    }
    // Remembered because the replacement is a local object and the global pointer must not outlast
    // it.
    cbl::CamDB* programCameras = cbl::Digicams;
    cbl::Digicams = &cameras; // no file paths: OK writes nothing
    int status = 0;
    {
        VexoraQT window;
        PanoMain = &window;
        window.show();
        cbl::host::setUnattended(false);
        // The hook works on the dialog it is handed, before it is shown, and keeps the result in
        // status, which the function returns at the end.
        PrefsDialog::runHook = [&](PrefsDialog& d) {
            d.catList->setCurrentRow(page);
            d.showDialogsBox->setChecked(notices);
            d.stitchTab->setCurrentIndex(singleRow ? 1 : 0);
            status = d.exec();
            return status;
        };
        window.showPrefsDlg(false);
        PanoMain = nullptr;
    }
    cbl::Digicams = programCameras;
    cbl::startup::stopEngine();
    return status;
}
