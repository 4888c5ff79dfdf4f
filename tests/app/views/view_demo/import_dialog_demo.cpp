/*
 * Builds a real main window, answers the import command's file question with the given path, and
 * then runs one dialog or export form on the imported document. The result starts as 2 and changes
 * only once the document holds an image, so a failed import reports the same value as an unknown
 * kind.
 */
#include "import_dialog_demo.h"

#include "app/dialogs/pano_info_dialog.h"
#include "app/dialogs/pano_import_dialog.h"
#include "app/dialogs/pic_info_dialog.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/prompts.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>

int showImportDemo(const std::string& kind, const std::wstring& file)
{
    if (kind != "import" && kind != "picinfo" && kind != "panoinfo" && kind != "saveimage" && kind != "savelayers")
        return 2;
    int status = 2;
    {
        VexoraQT window;
        PanoMain = &window;
        window.resize(1200, 800);
        window.show();
        MDIChildWin* child = window.createMDIChild(L"Neues Panorama 1");
        window.mdiArea->setActiveSubWindow(child);
        // Static, so that the lambda below can read it without a capture.
        static QString chosen;
        chosen = QString::fromStdWString(file);
        cbl::prompts::openFiles = [](QWidget*, const QString&, const QString&, const QString&, bool, QString*) {
            return QStringList{chosen};
        };
        window.importPanoImage(false);
        cbl::PanoramaBase* doc = child->project ? child->project->document : nullptr;
        if (doc && !doc->images.empty()) {
            // The import has already run by now; only the dialogs and forms below run attended.
            cbl::host::setUnattended(false);
            if (kind == "import") {
                status = QApplication::exec();
            } else if (kind == "picinfo") {
                PicInfoDialog dialog(&window);
                dialog.image = doc->images.front();
                dialog.document = doc;
                status = dialog.exec();
            } else if (kind == "panoinfo") {
                PanoInfoDialog dialog(&window);
                status = dialog.exec();
            } else {
                // The import finished into render mode, the panorama as its rendered image.
                window.panoImportDialog->close();
                // A panorama image the document already has is kept; otherwise one is made from
                // the first image's work picture.
                if (!doc->panoImage && doc->images.front()->workImage)
                    doc->panoImage = new cbl::PanoImage(doc->images.front()->workImage);
                if (kind == "saveimage")
                    window.on_actionSaveAsImage_triggered();
                else
                    window.on_action_exportPSDLayers_triggered();
                status = 0;
            }
        }
        // Until this call, file questions would still be answered with the chosen path. PanoMain
        // is cleared while the window still exists, so it does not point at a destroyed one.
        cbl::prompts::useQtDialogs();
        PanoMain = nullptr;
    }
    return status;
}
