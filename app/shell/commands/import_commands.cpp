// The main window's commands that bring images into a document: source images before the
// alignment, and one finished panorama image as a document of its own; and the name proposal
// and size checks the save commands use.
#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/pano_import_dialog.h"
#include "app/shell/commands/command_frame.h"
#include "app/shell/custom_events.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_properties.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/preview_renderer.h"
#include "common/path_utils.h"
#include "common/pixel_types.h"
#include "common/widgets/drop_shadow.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QChildEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

#include <cmath>

using cbl::globalConfig;
using namespace cbl::refresh;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Two to the power of 31, as a double, so it compares directly with the size estimate, which is
// computed in double to avoid integer overflow.
constexpr double kTwoGigabytes = 2147483648.0;

// What every imported panorama starts as: half a circle with the horizon in the middle.
void markImported(cbl::singlerow::PanoramaSingleRow& doc)
{
    doc.imported = true;
    doc.importedFov = 180.0;
    doc.importedHorizon = 0.5;
    doc.options->panoConfig.full360 = false;
}

// Takes the properties as the document's extent and horizon; false when the document's
// recomputed tilts do not agree with them (the user then gives the values by hand).
bool applyProperties(cbl::singlerow::PanoramaSingleRow& doc, const cbl::PanoProperties& p)
{
    cbl::_panoconfig& c = doc.options->panoConfig;
    // Angles are in degrees; the extent is the full horizontal angle, for example 360 for -180 to
    // 180.
    const double extent = p.maxPan - p.minPan;
    c.full360 = std::fabs(extent - 360.0) < 0.0001;
    // The single-row views and field of view read the projection from the row setting.
    c.horizonFlag = p.spherical;
    doc.options->cylindricalOutput = p.spherical ? 0 : 1;
    doc.cropRect[0] = 0.0;
    doc.cropRect[1] = extent;
    doc.cropRect[2] = p.minTilt;
    doc.cropRect[3] = p.maxTilt;
    // The horizon is its height as a fraction of the tilt range, measured from the lower edge:
    // tilts of -30 to 60 give 30 / 90, about 0.333. Equal tilts would divide by zero and so take
    // one of the other branches.
    if (p.spherical && p.maxTilt != p.minTilt) {
        c.horizonPos = -p.minTilt / (p.maxTilt - p.minTilt);
    } else if (p.minTilt == 0.0) {
        c.horizonPos = 0.0;
    } else {
        // On a cylinder, height grows with the tangent of the tilt. Width divided by the extent in
        // radians is the radius in pixels, and dividing by the height makes a fraction. With 180
        // degrees, 3142 by 1000 pixels and a lower tilt of -26.57, the result is tan 26.57 * 3.142
        // / 3.1416, about 0.5. A zero height gives 0.
        const std::pair<int32_t, int32_t> size = doc.SizeUpdate();
        double h = size.second > 0 ? std::tan(-p.minTilt * kPi / 180.0) * size.first / size.second : 0.0;
        // Skipped for a zero or negative extent, which would make the division meaningless.
        if (extent > 0.0)
            h /= extent * kPi / 180.0;
        c.horizonPos = h;
    }
    doc.imported = true;
    // These replace the half-circle defaults of markImported and are set before CalcFOV runs.
    doc.importedFov = extent;
    doc.importedHorizon = c.horizonPos;
    c.full360 = extent >= 359.9999;
    doc.CalcFOV(cbl::tPanoEditMode(0));
    // CalcFOV comes first, so this compares the document's crop tilts after that call with the
    // given ones, allowing less than 2 degrees. On false, the values already written stay in the
    // document.
    return std::fabs(doc.cropRect[2] - p.minTilt) < 2.0 && std::fabs(doc.cropRect[3] - p.maxTilt) < 2.0;
}

// Restores the shared open dialog's title and multi-selection when the import ends.
class SingleFileDialog {
public:
    // The old title is copied in the initialiser list, before the body overwrites it. The dialog
    // is held by reference and must outlive this object.
    SingleFileDialog(IOpenDialog& dialog, const QString& title) : dialog_(dialog), title_(dialog.title)
    {
        dialog_.multiSelect = false;
        dialog_.title = title;
    }
    ~SingleFileDialog()
    {
        // Set to true rather than to a remembered value: multi-selection is the state the other
        // commands find the shared dialog in.
        dialog_.multiSelect = true;
        dialog_.title = title_;
    }
    // A copy would reset the dialog a second time when destroyed.
    SingleFileDialog(const SingleFileDialog&) = delete;
    SingleFileDialog& operator=(const SingleFileDialog&) = delete;

private:
    IOpenDialog& dialog_;
    QString title_;
};

} // namespace

// Adds the chosen source files to the document already open in the active window.
void VexoraQT::on_actionImportImages_triggered()
{
    if (QApplication::activeModalWidget() || !OpenDialog)
        return;
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document)
        return;
    cbl::PanoramaProject* project = window->project;
    // Images join only before the alignment.
    if (project->status.stitchState > 1)
        return;
    OpenDialog->directory = QString::fromStdWString(globalConfig.importDir);
    if (!OpenDialog->Execute(this))
        return;
    const cbl::CommandWaitCursor wait;
    Progress::Show(0, this);
    std::vector<std::wstring> files;
    const std::wstring filesFolder = OpenDialog->GetFileNames(files);
    if (!filesFolder.empty())
        globalConfig.importDir = filesFolder;
    project->document->loadImages(files, globalConfig.exifAutoRotate, nullptr, globalConfig.mpsr, false);
    Progress::Close();
    zoomAsConfigured(activeWindow());
    // Checked after loading; at stage 1 the editor goes to mode 1 with no image current.
    if (project->status.stitchState == 1 && project->editor) {
        project->editor->mode = cbl::tPanoEditMode(1);
        project->editor->current = -1;
    }
    window->EditMode(1);
    updateViews(window);
    UpdateControls();
    repaintView(window);
    window->rearrangeImageManager();
}

// Loads one finished panorama into an empty single-row document. If its metadata describes the
// angles it is stitched and rendered at once; otherwise the import dialog opens for the user to
// enter them.
void VexoraQT::importPanoImage(bool fromTypeDialog)
{
    MDIChildWin* window = activeWindow();
    if (!window || !window->project || !window->project->document || !OpenDialog)
        return;
    // The document must be empty, since this command fills it with a single image and resets its
    // settings.
    if (window->project->status.stitchState >= 2 || !window->project->document->images.empty())
        return;
    modeIndexChanged(1); // a single-row document; the project may be a new one now
    window->removeImageManager(); // an imported panorama has none
    // Read again after modeIndexChanged; a project or document pointer taken before that call may
    // be out of date.
    cbl::PanoramaProject* project = window->project;
    auto* doc = project ? dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(project->document) : nullptr;
    if (!doc)
        return;

    OpenDialog->directory = QString::fromStdWString(globalConfig.importDir);
    // Declared after the checks and alive until the function ends, so every later return restores
    // the title and multi-selection.
    const SingleFileDialog single(*OpenDialog, QObject::tr("Panoramabild importieren..."));
    if (!OpenDialog->Execute(this)) {
        showHelpOverlay(window);
        return;
    }
    const cbl::CommandWaitCursor wait;
    Progress::Show(0, this);
    const std::wstring file = OpenDialog->GetFileName();
    markImported(*doc);
    std::vector<std::wstring> files{file};
    doc->loadImages(files, false, nullptr, -1, false);
    globalConfig.importDir = QFileInfo(QString::fromStdWString(file)).absolutePath().toStdWString();
    Progress::Close();
    zoomAsConfigured(activeWindow());

    if (doc->images.empty()) {
        // The posted event must be on the heap, because Qt deletes it after delivery. It carries
        // the window, and the handler runs only after control returns to the event loop.
        if (fromTypeDialog)
            QCoreApplication::postEvent(this, new QChildEvent(cbl::events::askProjectType, window));
        else
            showHelpOverlay(window);
    } else {
        if (project->status.stitchState == 1 && project->editor) {
            project->editor->mode = cbl::tPanoEditMode(1);
            project->editor->current = -1;
        }
        window->EditMode(1);
        // Set a second time so the defaults hold whatever loading did to them; applyProperties may
        // then replace them.
        markImported(*doc);
        cbl::InputImage* image = doc->images.front();
        // Eight bytes per pixel mean 16-bit work; a missing image or full copy means 8-bit.
        doc->workIn16Bit = image && image->fullImage && image->fullImage->bytesPerPixel == 8;
        // The automatic exposure and white balance corrections are switched off before the stitch
        // in either branch, so it runs without them.
        doc->options->panoConfig.exposureAutoMatch = false;
        doc->options->panoConfig.exposureAutoCorrect = false;
        doc->options->whiteBalanceAutoCorrect = false;

        const std::string xmp = Formats ? Formats->readXMPData(file) : std::string();
        cbl::PanoProperties properties;
        // applyProperties runs only if the metadata could be read. Its failure leads to the dialog
        // just as missing metadata does.
        const bool found = cbl::readPanoProperties(xmp, properties) && applyProperties(*doc, properties);
        if (found) {
            cbl::engineSteps::steps.stitchSingleRow(*doc, doc->options->panoConfig.full360);
            enterMode(window, 0, 0);
            updateViews(window);
            UpdateControls();
            repaintView(window);
            on_actionRender_triggered();
        } else {
            if (image)
                image->metadata.text = xmp;
            // Built once and kept for later imports, with the main window as parent; only the
            // document is set anew each time.
            if (!panoImportDialog) {
                panoImportDialog = new PanoImportDialog(this);
                panoImportDialog->setupUi(panoImportDialog);
                panoImportDialog->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                                                 Qt::WindowCloseButtonHint);
                panoImportDialog->projectionBox->addItem(QObject::tr("Zylindrisch"));
                panoImportDialog->projectionBox->addItem(QObject::tr("Sphärisch"));
                dpiScale(panoImportDialog, false);
                addDropShadow(panoImportDialog->textLabel);
            }
            panoImportDialog->setDocument(window, doc);
            if (project->editor)
                project->editor->enterEditMode(cbl::tPanoEditMode(2), 0);
            // The window holds one handler through this pointer, so the old one is deleted before
            // the horizon handler takes its place.
            delete window->mouseHandler;
            window->mouseHandler =
                new cbl::HorizonMouseHandler(window->displayProps, window->renderer, project, doc, window);
            cbl::engineSteps::steps.stitchSingleRow(*doc, false);
            // Shown without blocking, so the function goes on to the refresh below and the wait
            // cursor ends while the dialog is open.
            panoImportDialog->show();
        }
    }
    updateViews(window);
    UpdateControls();
    repaintView(window);
}

// Takes the first image's file name without folder and extension: "DSC01.jpg" becomes
// "DSC01_pano". Without a usable first image the result is just "_pano".
std::wstring VexoraQT::SuggestNameFromSource(cbl::PanoramaBase* document)
{
    if (!document || document->images.empty() || !document->images.front() || !document->images.front()->fullImage)
        return L"_pano";
    std::wstring name =
        QFileInfo(QString::fromStdWString(document->images.front()->fullImage->fileInfo.fileName)).fileName().toStdWString();
    const std::wstring extension = getFileExtension(name);
    // The extra 1 removes the dot, which the extension does not include. A name without an
    // extension is kept whole.
    if (!extension.empty())
        name.resize(name.size() - extension.size() - 1);
    return name + L"_pano";
}

void VexoraQT::FormatLimitMessage()
{
    if (!globalConfig.formatsMessage)
        return;
    // A true answer clears the setting, so later calls return at the top without a message.
    if (cbl::prompts::note(this, QObject::tr("Hinweis"),
                           QObject::tr("Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!\nDaher "
                                       "stehen nicht alle Formate für die Ausgabe zur Verfügung."),
                           QObject::tr("Diesen Hinweis nicht mehr anzeigen")))
        globalConfig.formatsMessage = 0;
}

// Estimates the size of the layered file and shows a message if it is above 2 GB. True means the
// export may go on; a missing document gives false without a message.
bool VexoraQT::checkPSD_TIFF_Limit(cbl::PanoramaBase* document, bool psd)
{
    if (!document)
        return false;
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(document);
    const double n = double(multi ? multi->connectedImages.size() : document->images.size());
    // Four bytes per pixel and layer, with 20 percent added for PSD and 5 for TIFF; PSD also
    // counts one layer more than there are images. Ten images at 10000 by 2000 give 11 * 20
    // million * 4 * 1.2, about 1.06 billion bytes, which passes.
    double size = (psd ? n + 1.0 : n) * double(document->docWidth) * double(document->docHeight) * 4.0 *
                  (psd ? 1.2 : 1.05);
    if (auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(document)) {
        if (single->workIn16Bit)
            size *= 2.0;
    } else if (multi && document->options) {
        const int bpp = getBpp(document->options->pixelType);
        // The estimate already holds four bytes per pixel, so larger formats scale by a quarter of
        // their size: 8 bytes double it. Four or fewer leave it unchanged.
        if (bpp >= 5)
            size *= bpp * 0.25;
    }
    if (size <= kTwoGigabytes)
        return true;
    const QString text =
        psd ? QObject::tr("Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche "
                          "PSD-Dateien!\nGeben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.")
            : QObject::tr("Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche "
                          "TIFF-Dateien!\nGeben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.");
    cbl::prompts::box(this, QMessageBox::Critical, QObject::tr("Hinweis"), text, QMessageBox::Ok, QMessageBox::Ok);
    return false;
}
