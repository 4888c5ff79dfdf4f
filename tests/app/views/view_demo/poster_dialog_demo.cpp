/*
 * Opens the poster print dialog on a sample panorama, with the printer functions replaced so that
 * output goes to a PDF file. The replacements are installed before the dialog is built, and the
 * picture is owned here and outlives it. A photograph that cannot be loaded ends the run with 2.
 */
#include "poster_dialog_demo.h"

#include "app/dialogs/print_poster_dialog.h"
#include "app/dialogs/printer_factory.h"
#include "app/shell/pano_application.h"
#include "engine/document/global_config.h"
#include "engine/imaging/editing/pano_image.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

int runPosterDialogDemo(int argc, char** argv)
{
    int pages = 3;
    bool settingsTab = false, print = false;
    for (int i = 1; i < argc; ++i) {
        // Text that is not a number gives 0 pages, as atoi does.
        if (std::string(argv[i]) == "-posterdialog" && i + 1 < argc)
            pages = std::atoi(argv[i + 1]);
        settingsTab = settingsTab || std::string(argv[i]) == "settings";
        print = print || std::string(argv[i]) == "print";
    }
    PanoApplication app(argc, argv);
    Q_INIT_RESOURCE(vexora);
    cbl::globalConfig.setDefaults();
    cbl::printers::availableNames = [] { return QStringList{QStringLiteral("PDF")}; };
    cbl::printers::defaultName = [] { return QStringLiteral("PDF"); };
    // Builds the same A4 PDF printer whatever name is asked for.
    cbl::printers::create = [](const QString&) {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setOutputFileName(QDir::temp().filePath(QStringLiteral("poster_demo.pdf")));
        return p;
    };
    QImage photo(QStringLiteral(VX_TEST_DATA "/equirect/examplepano.jpg"));
    if (photo.isNull())
        return 2;
    photo = photo.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<cbl::PanoImage>(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    // RGB32 has four bytes per pixel, matching the target. Rows are copied one at a time because
    // the two images may pad their lines differently.
    for (int y = 0; y < photo.height(); ++y)
        std::memcpy(image->row<uint8_t>(y), photo.constScanLine(y), size_t(photo.width()) * 4);
    PrintPosterDialog dialog(nullptr, image.get(), pages, nullptr, nullptr, 0);
    dialog.resize(1100, 640);
    if (settingsTab)
        dialog.pageControl1->setCurrentIndex(1);
    // Runs once exec() has started the event loop; reject() then ends that loop, so the dialog's
    // result is Rejected.
    if (print)
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.fillEdit->setValue(2.0);
            dialog.on_printAction_triggered();
            dialog.reject();
        });
    return dialog.exec();
}
