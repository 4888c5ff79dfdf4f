#pragma once
// A document window built in the test, a recording toolbox and a recorder of the events the
// window sends to the main window.
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/toolbox/toolbox_dialog.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

struct EventRecorder : QObject {
    std::vector<int> types;
    bool event(QEvent* e) override
    {
        types.push_back(int(e->type()));
        return true;
    }
    int count(int type) const { return int(std::count(types.begin(), types.end(), type)); }
};

struct RecordingDetails : ToolboxDetails {
    std::vector<int>* log;
    RecordingDetails(QWidget* window, std::vector<int>* l) : ToolboxDetails(window), log(l) {}
    void tileResetButtonClicked() override { log->push_back(100); }
    void tileMoveClick(int d) override { log->push_back(d); }
    void tileNextButtonClicked() override { log->push_back(101); }
    void tilePrevButtonClicked() override { log->push_back(102); }
};

struct RecordingHotspots : ToolboxHotspots {
    std::vector<int>* log;
    RecordingHotspots(QWidget* window, std::vector<int>* l) : ToolboxHotspots(window), log(l) {}
    void delHSButtonClicked() override { log->push_back(200); }
};

// The mode and action the document window asks the toolbox for; -5 until it asks.
struct RecordingToolbox : ToolboxDialog {
    int askedMode = -5;
    int askedAction = -5;
    void SetMode(cbl::tPanoEditMode m, toolboxAction a) override
    {
        askedMode = m;
        askedAction = a;
        ToolboxDialog::SetMode(m, a);
    }
};

class DocumentWindowTest : public ::testing::Test {
protected:
    EventRecorder sink;
    std::vector<int> panelLog;
    RecordingToolbox* toolbox = nullptr;

    void SetUp() override
    {
        MDIChildWin::eventSink = &sink;
        toolbox = new RecordingToolbox;
        Toolbox = toolbox;
        Toolbox->setCurrentTool(nullptr);
        delete Toolbox->detailsTool;
        delete Toolbox->hotspotsTool;
        Toolbox->detailsTool = new RecordingDetails(Toolbox, &panelLog);
        Toolbox->hotspotsTool = new RecordingHotspots(Toolbox, &panelLog);
    }
    void TearDown() override
    {
        MDIChildWin::eventSink = nullptr;
        delete Toolbox;
        Toolbox = nullptr;
        toolbox = nullptr;
    }

    // type 2 multi-row, 0 single-row.
    static std::unique_ptr<MDIChildWin> makeWindow(int type, const wchar_t* name = L"n")
    {
        return std::make_unique<MDIChildWin>(nullptr, name, type);
    }

    // An image whose working version lies at (x, y) in the layout. The single-row layout places
    // an image by its overlap with the one before and its vertical offset from it, so those are
    // set to give (x, y) again whenever the document lays its images out.
    static void addImage(cbl::PanoramaBase* doc, int w, int h, int x = 0, int y = 0, const wchar_t* file = L"")
    {
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        image->fullImage->fileInfo.fileName = file;
        // Real pixels of the working size: the preview reads every row it is told the image has.
        image->workImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        for (int row = 0; row < h; ++row)
            std::memset(image->workImage->rows[row], 0x80, size_t(w) * 4);
        image->workImage->positionX = x;
        image->workImage->positionY = y;
        if (!doc->images.empty() && doc->images.back() && doc->images.back()->workImage) {
            const cbl::PanoImage* before = doc->images.back()->workImage;
            image->workImage->overlapWidth = before->positionX + before->width - x;
            image->workImage->verticalOffset = y - before->positionY;
        }
        cbl::InputImage::take(image);
        doc->images.push_back(image);
    }
};
