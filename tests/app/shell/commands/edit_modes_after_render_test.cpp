// The views after a render: the weir photographs stitched and rendered in both kinds of
// document, the temporary backups of the working images deleted (as another run cleaning the
// shared folder would), then an edit mode entered. The working images come back, or the lost
// ones are named; the view is fitted as it is when the mode is entered before a render.
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QFile>
#include <QScrollBar>
#include <QImage>

#include <utility>

namespace {

using vxtest::Prompts;

struct Mode {
    const char* name;
    void (VexoraQT::*enter)();
};

class EditModesAfterRender : public vxtest::MainWindowCommands {
protected:
    // Task 0 multi-row, 1 single-row; null when the stitch did not finish.
    MDIChildWin* stitchedWeir(int task)
    {
        cbl::engineSteps::useRealEngine();
        MDIChildWin* w = newActiveDocument();
        if (task != 0)
            window->switchTask(task);
        Prompts::openFiles = [](const QString&, const QString&, bool) {
            return QStringList{QString::fromStdWString(weir(1)), QString::fromStdWString(weir(2)),
                               QString::fromStdWString(weir(3))};
        };
        window->on_actionImportImages_triggered();
        Prompts::boxAnswer = QMessageBox::No; // no presets now
        window->on_actionStitchPartial_triggered();
        return w->project->status.stitchState >= 10 ? w : nullptr;
    }
    void render(MDIChildWin* w)
    {
        window->on_actionRender_triggered();
        ASSERT_NE(Toolbox, nullptr);
        Toolbox->on_OkButton_clicked();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->project->status.stitchState, 12);
    }
    // What another run cleaning the temporary folder leaves: no backup of any working image.
    static void deleteBackups(MDIChildWin* w)
    {
        for (cbl::InputImage* image : w->project->document->images) {
            if (!image || !image->workImage)
                continue;
            for (const cbl::BackupFile* b : {&image->workImage->fileInfo.backup, &image->workImage->fileInfo.warpedBackup})
                if (!b->fromOriginal)
                    QFile::remove(QString::fromStdWString(b->name));
        }
    }
    // The backups the working images name, counted by whether their file is still there.
    static std::pair<int, int> backupsThereAndGone(MDIChildWin* w)
    {
        int there = 0, gone = 0;
        for (cbl::InputImage* image : w->project->document->images) {
            if (!image || !image->workImage)
                continue;
            for (const cbl::BackupFile* b : {&image->workImage->fileInfo.backup, &image->workImage->fileInfo.warpedBackup})
                if (!b->fromOriginal && !b->name.empty())
                    ++(QFile::exists(QString::fromStdWString(b->name)) ? there : gone);
        }
        return {there, gone};
    }
    // A working image that holds only zero bytes draws black.
    static bool blank(const cbl::PanoImage* image)
    {
        if (!image->hasPixels())
            return true;
        for (int y = 0; y < image->height; ++y) {
            const unsigned char* row = image->row<unsigned char>(y);
            for (int x = 0; x < image->width * image->bytesPerPixel; ++x)
                if (row[x] != 0)
                    return false;
        }
        return true;
    }
    std::vector<std::wstring> blankImages(MDIChildWin* w) const
    {
        std::vector<std::wstring> names;
        for (const cbl::InputImage* image : w->project->document->images)
            if (image && image->workImage && blank(image->workImage))
                names.push_back(image->workImage->fileInfo.fileName);
        return names;
    }
    // Each image left blank must be named in an error box.
    void expectEveryBlankImageNamed(MDIChildWin* w)
    {
        std::wstring said;
        for (const vxtest::HostCall& c : host->callsOf(9))
            said += c.text;
        for (const std::wstring& name : blankImages(w))
            EXPECT_NE(said.find(name), std::wstring::npos) << "drawn black without a word: " << QString::fromStdWString(name).toStdString();
    }
    // The share of the view's pixels that are pure black.
    static double blackShare(MDIChildWin* w)
    {
        QCoreApplication::processEvents();
        const QImage shot = w->canvas->viewport()->grab().toImage();
        if (shot.isNull())
            return 1.0;
        int64_t black = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                black += (shot.pixel(x, y) & 0xffffff) == 0;
        return double(black) / double(int64_t(shot.width()) * shot.height());
    }
};

TEST_F(EditModesAfterRender, EveryModeShowsThePicturesWithTheBackupsGone)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    struct Case {
        const char* what;
        int task;
        std::vector<Mode> modes;
        bool fromPhotographs; // the working images can be made again from the photographs
    };
    const Case cases[] = {
        {"multi-row", 0,
         {{"exposure", &VexoraQT::on_actionEditExposure_triggered},
          {"horizon", &VexoraQT::on_actionEditMRHorizon_triggered},
          {"graphics", &VexoraQT::on_actionInsertGraphics_triggered}},
         true},
        {"single-row", 1,
         {{"exposure", &VexoraQT::on_actionEditExposure_triggered},
          {"blending", &VexoraQT::on_actionEditBlendings_triggered}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = stitchedWeir(c.task);
        ASSERT_NE(w, nullptr) << "the weir did not stitch";
        // Render, lose the backups (before the render's own reload of the working images, or
        // after it), enter the mode; then render again from there.
        for (const Mode& m : c.modes) {
            SCOPED_TRACE(m.name);
            host->clear();
            deleteBackups(w);
            render(w);
            deleteBackups(w);
            const auto [there, gone] = backupsThereAndGone(w);
            ASSERT_EQ(there, 0) << "a backup is left";
            ASSERT_GT(gone, 0) << "no working image names a backup to lose";
            Prompts::boxAnswer = QMessageBox::Yes; // discard the rendered panorama
            (window.get()->*m.enter)();
            EXPECT_LT(w->project->status.stitchState, 12) << "the mode was entered";
            if (c.fromPhotographs) {
                EXPECT_TRUE(blankImages(w).empty());
            }
            expectEveryBlankImageNamed(w);
            if (c.fromPhotographs) {
                EXPECT_LT(blackShare(w), 0.5) << "the view shows the pictures";
            }
        }
        w->project->status.modified = false;
        w->close();
        settle();
    }
}

// Each mode entered after a render shows the view it shows when entered before one: the
// exposure mode the covered section of the sphere as the stitch left it (not the sphere's
// corner at 1:1 that a fresh view state gives, nor the whole sphere as a strip); the render
// mode the whole sphere, which it fits itself.
TEST_F(EditModesAfterRender, AMultiRowModeIsFittedAsBeforeARender)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    cbl::globalConfig.zoomAfterLoad = 2; // as a new installation has it
    const Mode modes[] = {{"exposure", &VexoraQT::on_actionEditExposure_triggered},
                          {"render", &VexoraQT::on_actionRender_triggered}};
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.name);
        MDIChildWin* w = stitchedWeir(0);
        ASSERT_NE(w, nullptr) << "the weir did not stitch";
        const int stitched = w->displayProps->zoomStep;
        (window.get()->*m.enter)();
        const int before = w->displayProps->zoomStep;
        const int scrollX = w->canvas->horizontalScrollBar()->value();
        render(w);
        Prompts::boxAnswer = QMessageBox::Yes;
        (window.get()->*m.enter)();
        EXPECT_LT(w->project->status.stitchState, 12);
        EXPECT_EQ(w->displayProps->zoomStep, before);
        if (m.enter == &VexoraQT::on_actionRender_triggered) {
            EXPECT_GT(before, stitched) << "the render mode shows the whole sphere";
        } else {
            EXPECT_NEAR(w->canvas->horizontalScrollBar()->value(), scrollX, w->canvas->viewport()->width() / 10);
        }
        w->project->status.modified = false;
        w->close();
        settle();
    }
}

} // namespace
