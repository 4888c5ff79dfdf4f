#pragma once
// The real main window with its toolbox, settings in folders of the test's own, document
// windows in its document area, and recorders of what the toolbox and panels send on: the
// events to the main window, repaints of a view's viewport and the renderer's invalidation.
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// The events the document windows send to the main window; onEvent runs as each arrives.
struct MainEventSink : QObject {
    std::vector<int> types;
    std::function<void(int)> onEvent;
    bool event(QEvent* e) override
    {
        types.push_back(int(e->type()));
        if (onEvent)
            onEvent(int(e->type()));
        return true;
    }
    int count(int type) const { return int(std::count(types.begin(), types.end(), type)); }
};

// Counts the paint events of one widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

// Documents that log the workflow steps the toolbox and panels ask of them.
struct RecordingSingleRow : cbl::singlerow::PanoramaSingleRow {
    std::vector<std::string> calls;
    using PanoramaSingleRow::PanoramaSingleRow;
    bool restoreGAligned(int i) override
    {
        calls.push_back("restoreGAligned(" + std::to_string(i) + ")");
        return PanoramaSingleRow::restoreGAligned(i);
    }
    void UpdateImgLUTs() override { calls.push_back("UpdateImgLUTs"); }
    std::pair<int32_t, int32_t> SizeUpdate() override
    {
        calls.push_back("SizeUpdate");
        return PanoramaSingleRow::SizeUpdate();
    }
};

struct RecordingMultiRow : cbl::PanoramaMultiRow {
    std::vector<std::string> calls;
    using PanoramaMultiRow::PanoramaMultiRow;
    bool restoreGAligned() override
    {
        calls.push_back("restoreGAligned");
        return true;
    }
    void UpdateImgLUTs(int index) override { calls.push_back("UpdateImgLUTs(" + std::to_string(index) + ")"); }
    std::pair<int32_t, int32_t> SizeUpdate() override
    {
        calls.push_back("SizeUpdate");
        return PanoramaMultiRow::SizeUpdate();
    }
};

// A flat renderer that records the requests to centre the view.
struct RecordingRenderer : cbl::PreviewRenderer {
    int centred = 0;
    using PreviewRenderer::PreviewRenderer;
    void centerView(cbl::DisplayProps*, int) override { ++centred; }
};

class ToolboxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        savedConfig = cbl::globalConfig;
        savedAppData = AppDataDir;
        savedOwnFiles = OwnFilesDir;
        savedExe = ExeDir;
        savedUnattended = cbl::host::unattended();
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        cbl::host::setUnattended(true);
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(QDir().mkpath(root.filePath("config")));
        ASSERT_TRUE(QDir().mkpath(root.filePath("home")));
        AppDataDir = (root.filePath("config") + "/").toStdWString();
        OwnFilesDir = (root.filePath("home") + "/").toStdWString();
        cbl::globalConfig.showProjectDialog = false;
        cbl::globalConfig.autoUpdateCheck = false;
        // A desktop screen, so that the panels keep their own sizes; the screen fit is tested apart.
        savedArea = ToolboxDialog::availableArea;
        ToolboxDialog::availableArea = [](const QWidget*) { return QRect(0, 0, 1920, 1200); };
        main = std::make_unique<VexoraQT>();
        PanoMain = main.get();
        main->show();
        // The start-up window stays out of the way.
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
            delete sub;
        MDIChildWin::eventSink = &sink;
        ASSERT_NE(Toolbox, nullptr);
    }
    void TearDown() override
    {
        MDIChildWin::eventSink = nullptr;
        Toolbox->hide();
        main.reset();
        PanoMain = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cbl::globalConfig = savedConfig;
        AppDataDir = savedAppData;
        OwnFilesDir = savedOwnFiles;
        ExeDir = savedExe;
        cbl::host::setUnattended(savedUnattended);
        ToolboxDialog::availableArea = savedArea;
    }

    // A shown, active document window; type 0 single-row, 1 document, 2 multi-row.
    MDIChildWin* openWindow(int type, const wchar_t* name = L"t")
    {
        auto* w = new MDIChildWin(nullptr, name, type);
        main->mdiArea->addSubWindow(w);
        w->show();
        main->mdiArea->setActiveSubWindow(w);
        return w;
    }
    static MDIChildWin* active() { return PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr; }

    // Gives the window a recording document of its kind in place of its own (no images yet).
    static RecordingSingleRow* useRecordingSingleRow(MDIChildWin* w)
    {
        cbl::PanoramaProject* p = w->project;
        return swapDocument(w, new RecordingSingleRow(p->document->name, p->status.documentNumber, p->status,
                                                      p->options, p->metadata, p->document->panoramaType));
    }
    static RecordingMultiRow* useRecordingMultiRow(MDIChildWin* w)
    {
        cbl::PanoramaProject* p = w->project;
        return swapDocument(w, new RecordingMultiRow(p->document->name, p->status.documentNumber, p->status,
                                                     p->options, p->metadata));
    }
    template <class Doc> static Doc* swapDocument(MDIChildWin* w, Doc* doc)
    {
        cbl::PanoramaProject* p = w->project;
        cbl::PanoramaBase* old = p->document;
        p->document = doc;
        p->rebindEditor();
        w->displayProps->document = doc;
        w->EditMode(0); // the mouse handler on the new document
        delete old;
        return doc;
    }
    // The flat renderer replaced by one that records; before the next mode change.
    static RecordingRenderer* useRecordingRenderer(MDIChildWin* w)
    {
        auto* r = new RecordingRenderer(w->project, w);
        delete w->renderer;
        w->renderer = r;
        return r;
    }

    // An image of w x h whose working version lies at x in the layout. The single-row layout
    // places an image by its overlap with the one before, so that is set to give x again.
    static cbl::InputImage* addImage(cbl::PanoramaBase* doc, int w, int h, int x = 0)
    {
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        // Real pixels of the working size: the preview reads every row it is told the image has.
        image->workImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        for (int row = 0; row < h; ++row)
            std::memset(image->workImage->rows[row], 0x80, size_t(w) * 4);
        image->workImage->positionX = x;
        if (!doc->images.empty() && doc->images.back() && doc->images.back()->workImage) {
            const cbl::PanoImage* before = doc->images.back()->workImage;
            image->workImage->overlapWidth = before->positionX + before->width - x;
        }
        cbl::InputImage::take(image);
        doc->images.push_back(image);
        return image;
    }
    // A multi-row document of n images, those of the list connected in that order.
    static cbl::PanoramaMultiRow* multiRow(MDIChildWin* w, int n, const std::vector<int>& connected)
    {
        auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
        for (int i = 0; i < n; ++i)
            addImage(multi, 100, 80);
        for (int i : connected)
            multi->connectedImages.push_back(multi->images[size_t(i)]);
        return multi;
    }

    // Paint events of the window's viewport after the pending updates were handled.
    int paintsOf(MDIChildWin* w, const std::function<void()>& action)
    {
        PaintCounter counter;
        QWidget* viewport = w->canvas->viewport();
        QCoreApplication::processEvents();
        viewport->installEventFilter(&counter);
        action();
        QCoreApplication::processEvents();
        viewport->removeEventFilter(&counter);
        return counter.paints;
    }

    QTemporaryDir root;
    std::unique_ptr<VexoraQT> main;
    MainEventSink sink;
    cbl::_CONFIG savedConfig;
    std::wstring savedAppData, savedOwnFiles, savedExe;
    bool savedUnattended = false;
    std::function<QRect(const QWidget*)> savedArea;
};

// Returns once every 700 ms timer started before the call has fired: timers fire in the
// order of their deadlines, and this one's lies later than theirs with the coarse slack.
inline void waitPastApplyDelay()
{
    QEventLoop loop;
    QTimer marker;
    marker.setTimerType(Qt::PreciseTimer);
    marker.setSingleShot(true);
    QObject::connect(&marker, &QTimer::timeout, &loop, &QEventLoop::quit);
    marker.start(800);
    loop.exec();
}

} // namespace vxtest
