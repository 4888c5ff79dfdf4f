/*
 * Lets render-panel tests run without drawing a panorama, opening a dialog or writing a file. The
 * fixture opens a window, swaps in a document whose output size is full size times render scale,
 * and enterRender switches it to finish mode before clearing its call log. Independently, an
 * OutputRecorder redirects four static function pointers of ToolboxRender to lambdas that log what
 * the panel asked for and return answers preset by the test. The lambdas find the recorder through
 * a static pointer, so it must live as long as the panel actions under test, and two must not
 * overlap.
 */
#pragma once
// Documents whose full output size the test sets, which record the renders and crops asked of
// them, and recorders for the render panel's dialog, viewer export and render-to-disk seams.
#include "toolbox_fixture.h"

#include "app/dialogs/save_dialog.h"
#include "app/toolbox/toolbox_render.h"
#include "engine/imaging/formats/image_formats.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace vxtest {

// The base is a template parameter, so its members are reached through this->; without it the
// names would not be looked up in the base.
template <class Base> struct Sized : Base {
    using Base::Base;
    int fullWidth = 4000, fullHeight = 2000;
    void projectedRenderSize(int& w, int& h, cbl::_tmapping*) override
    {
        // The scale applies to each side and int() cuts the fraction: 4000 x 2000 at 0.5 gives
        // 2000 x 1000, a quarter of the pixels.
        const double s = this->options->panoConfig.renderScale;
        w = int(fullWidth * s);
        h = int(fullHeight * s);
    }
    void renderedSize(int& w, int& h) override { projectedRenderSize(w, h, nullptr); }
    bool render() override
    {
        // Reports success after logging, so code that goes on after a render can be tested without
        // pixels.
        this->calls.push_back("render");
        return true;
    }
    void calcCrop(bool) override { this->calls.push_back("calcCrop"); }
    int count(const std::string& call) const { return int(std::count(this->calls.begin(), this->calls.end(), call)); }
};
using SizedMultiRow = Sized<RecordingMultiRow>;
using SizedSingleRow = Sized<RecordingSingleRow>;

// What the panel handed to the save dialog and the export, and what they answered.
struct OutputRecorder {
    struct DiskRender {
        std::wstring path;
        int id;
        bool withMetadata;
    };
    // The hooks are plain function pointers, so their lambdas cannot capture and reach the
    // recorder through this pointer. It is null outside a recorder's lifetime.
    static inline OutputRecorder* current = nullptr;

    // Declines until a test installs its own answer, which gets the dialog by reference and may
    // fill it in before returning true.
    std::function<bool(ISaveDialog&)> answerSave = [](ISaveDialog&) { return false; };
    int saveRuns = 0;
    QStringList offeredTypes; // of the last run
    QString proposedName, proposedFolder;
    std::wstring viewerAnswer;
    std::vector<DiskRender> diskRenders;
    std::vector<int> viewerSaves; // kinds
    // Set to false, the disk render reports success but leaves the completion callback uncalled.
    bool callAfterRender = true;

    bool (*savedRun)(ISaveDialog&);
    std::wstring (*savedViewerDialog)(cbl::PanoramaBase*, int, int, const std::wstring&);
    int (*savedViewerSave)(cbl::PanoramaBase*, void*, int);
    bool (*savedRender)(cbl::PanoramaBase*, cbl::ImgMetadata*, const std::wstring&, int, void (*)(void*, int));

    // The initialisers save the hooks before the body replaces them. A second recorder created
    // meanwhile would save this one's lambdas, and its destructor would clear current under them.
    OutputRecorder()
        : savedRun(ToolboxRender::runSaveDialog), savedViewerDialog(ToolboxRender::showViewerDialog),
          savedViewerSave(ToolboxRender::saveViewer), savedRender(ToolboxRender::renderIntoFiles)
    {
        current = this;
        ToolboxRender::runSaveDialog = [](ISaveDialog& d) {
            OutputRecorder& r = *current;
            // The proposal is copied before answerSave runs, because the answer may change the
            // dialog's name and folder.
            ++r.saveRuns;
            r.offeredTypes = d.nameFilters;
            r.proposedName = d.fileName;
            r.proposedFolder = d.directory;
            return r.answerSave(d);
        };
        ToolboxRender::showViewerDialog = [](cbl::PanoramaBase*, int, int, const std::wstring&) {
            return current->viewerAnswer;
        };
        ToolboxRender::saveViewer = [](cbl::PanoramaBase*, void*, int kind) {
            current->viewerSaves.push_back(kind);
            return 0;
        };
        ToolboxRender::renderIntoFiles = [](cbl::PanoramaBase*, cbl::ImgMetadata* metadata, const std::wstring& path,
                                            int id, void (*after)(void*, int)) {
            // Keeps whether metadata came along, not the pointer, which need not outlive the call.
            current->diskRenders.push_back({path, id, metadata != nullptr});
            // The callback runs synchronously, before the hook returns, with a null context and 1.
            if (current->callAfterRender && after)
                after(nullptr, 1);
            return true;
        };
    }
    ~OutputRecorder()
    {
        ToolboxRender::runSaveDialog = savedRun;
        ToolboxRender::showViewerDialog = savedViewerDialog;
        ToolboxRender::saveViewer = savedViewerSave;
        ToolboxRender::renderIntoFiles = savedRender;
        current = nullptr;
    }
};

// The type names the save dialog offered, in order ("JPEG Image" and so on stripped to the
// name before " (").
inline QStringList typeNames(const QStringList& filters)
{
    QStringList names;
    // A filter such as "JPEG Image (*.jpg)" yields "JPEG Image". Without " (" indexOf gives -1,
    // and left(-1) returns the whole string.
    for (const QString& f : filters)
        names << f.left(f.indexOf(QLatin1String(" (")));
    return names;
}

class RenderPanelTest : public ToolboxTest {
protected:
    ToolboxRender* panel() const { return Toolbox->renderTool; }
    Ui_renderWidget& form() const { return Toolbox->renderTool->ui; }

    // A shown window with a sized multi-row document of two connected images, in render mode.
    SizedMultiRow* multiRowWindow(int width, int height, double scale = 1.0)
    {
        MDIChildWin* w = openWindow(2);
        auto* doc = swapDocument(w, newSized<SizedMultiRow>(w));
        addImage(doc, 100, 80);
        addImage(doc, 100, 80);
        // Connected images are the same objects as in the image list, not copies.
        doc->connectedImages = {doc->images[0], doc->images[1]};
        return enterRender(w, doc, width, height, scale);
    }
    SizedSingleRow* singleRowWindow(int width, int height, double scale = 1.0, const wchar_t* name = L"t")
    {
        MDIChildWin* w = openWindow(0, name);
        auto* doc = swapDocument(w, newSized<SizedSingleRow>(w));
        addImage(doc, 100, 80);
        return enterRender(w, doc, width, height, scale);
    }
    template <class Doc> Doc* enterRender(MDIChildWin* w, Doc* doc, int width, int height, double scale)
    {
        // Size, scale and editor mode are set before SetMode, so a panel filled during the switch
        // already reads the test's values.
        doc->fullWidth = width;
        doc->fullHeight = height;
        w->project->options.panoConfig.renderScale = scale;
        w->project->editor->mode = cbl::editFinish;
        Toolbox->SetMode(cbl::editFinish, taRender);
        Toolbox->show();
        // Drops what the switch itself recorded, so counts in a test start at zero.
        doc->calls.clear();
        return doc;
    }
    // Reads name and type from the document still in the project, so it has to run before
    // swapDocument replaces that one.
    template <class Doc> static Doc* newSized(MDIChildWin* w)
    {
        cbl::PanoramaProject* p = w->project;
        // The two constructors take different arguments; if constexpr keeps the branch that does
        // not fit the type from being instantiated.
        if constexpr (std::is_same_v<Doc, SizedMultiRow>)
            return new Doc(p->document->name, p->status.documentNumber, p->status, p->options, p->metadata);
        else
            return new Doc(p->document->name, p->status.documentNumber, p->status, p->options, p->metadata,
                           p->document->panoramaType);
    }
    // Needs an active window, since it reads the scale from that window's project.
    static double scaleOf() { return active()->project->options.panoConfig.renderScale; }
};

} // namespace vxtest
