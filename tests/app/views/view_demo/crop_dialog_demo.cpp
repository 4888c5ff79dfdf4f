/*
 * Opens the crop dialog on a synthetic fisheye document, in the language named after -cropdialog
 * if its translation file loads.
 */
#include "crop_dialog_demo.h"

#include "app/dialogs/crop_dialog.h"
#include "app/shell/pano_application.h"
#include "engine/document/global_config.h"
#include "support/fisheye_document.h"

#include <QCoreApplication>
#include <QTranslator>

#include <string>

int runCropDialogDemo(int argc, char** argv)
{
    std::string language;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "-cropdialog")
            language = argv[i + 1];
    PanoApplication app(argc, argv);
    Q_INIT_RESOURCE(vexora);
    cbl::globalConfig.setDefaults();
    QTranslator translator;
    // Installed before the dialog is built, since its texts are looked up during construction. If
    // the file cannot be loaded, the source texts remain.
    if (!language.empty()
        && translator.load(QStringLiteral("vexora_%1").arg(QString::fromStdString(language)),
                           QCoreApplication::applicationDirPath()))
        QCoreApplication::installTranslator(&translator);
    auto project = vxtest::fisheyeDocument();
    CropDialog dialog(nullptr, project->document);
    return dialog.exec();
}
