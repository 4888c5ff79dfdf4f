// The toolbox's texts in German, English and French at the default font: every label, button,
// combo-box entry and spin box of every panel gets at least the room its text needs; the image
// manager's columns in the room its dock leaves them.
#include "tests/app/toolbox/toolbox_fixture.h"
#include "tests/support/clipped_texts.h"

#include "app/imagemanager/image_manage_widget.h"
#include "engine/document/input_image.h"
#include "support/program_language.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {
namespace {

struct PanelMode {
    const char* what;
    int mode, type, status;
    bool grid;
    toolboxAction action;
};

const PanelMode kModes[] = {
    {"presets single-row", 2, 0, 1, false, taStitch}, {"presets multi-row", 2, 2, 1, false, taStitch},
    {"grid", 2, 2, 1, true, taStitch},                {"align multi-row", 3, 2, 5, false, taStitch},
    {"align single-row", 3, 0, 5, false, taStitch},   {"exposure multi-row", 4, 2, 5, false, taStitch},
    {"exposure single-row", 4, 0, 5, false, taStitch}, {"render", 5, 0, 10, false, taRender},
    {"render multi-row", 5, 2, 9, false, taRender},   {"hotspots", 6, 0, 12, false, taHotspots},
    {"horizon", 7, 0, 5, false, taStitch},            {"graphics", 8, 0, 12, false, taStitch},
    {"details", 10, 0, 9, false, taStitch},           {"blend", 11, 0, 9, false, taStitch},
};

class ToolboxLabelFit : public ToolboxTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // Whatever translation the build made.
        translation = std::make_unique<vxtest::ProgramLanguage>(GetParam());
        ToolboxTest::SetUp();
    }
    void TearDown() override
    {
        ToolboxTest::TearDown();
        translation.reset();
    }
    std::unique_ptr<vxtest::ProgramLanguage> translation;
};

TEST_P(ToolboxLabelFit, EveryPanelsTextsFit)
{
    for (const PanelMode& m : kModes) {
        SCOPED_TRACE(m.what);
        MDIChildWin* w = openWindow(m.type);
        w->project->status.stitchState = m.status;
        Toolbox->focalTool->gridAlignMode = m.grid;
        Toolbox->SetMode(cbl::tPanoEditMode(m.mode), m.action);
        Toolbox->show();
        QCoreApplication::processEvents();
        for (const std::string& clipped : clippedTexts(Toolbox))
            ADD_FAILURE() << clipped;
        Toolbox->hide();
        Toolbox->focalTool->gridAlignMode = false;
        delete w;
    }
}

// The image manager beside a maximised document on a 1366 x 768 screen, for every column set
// before and after the alignment: every column is whole, its caption and its cells (a cut
// "+1.00 EV" would read as another value), the view scrolls sideways where they together need
// more room than the dock has, and the dock's own texts fit.
TEST_P(ToolboxLabelFit, ImageManagerColumnsFitTheDock)
{
    // The screen's width: the window as a maximised one there, however the offscreen screen is.
    main->setWindowState(Qt::WindowNoState);
    main->resize(1366, 768);
    QCoreApplication::processEvents();
    ASSERT_EQ(main->width(), 1366);
    const struct {
        const char* what;
        int type, status;
    } cases[] = {{"multi-row", 2, 1}, {"multi-row aligned", 2, 5}, {"single-row", 0, 1}, {"single-row aligned", 0, 5}};
    for (const auto& c : cases) {
        MDIChildWin* w = openWindow(c.type);
        w->parentWidget()->showMaximized();
        for (int i = 0; i < 3; ++i) {
            cbl::InputImage* image = addImage(w->project->document, 1333, 750, i * 1000);
            image->fullImage->fileInfo.fileName = L"weir_" + std::to_wstring(i + 1) + L".jpg";
        }
        w->project->status.stitchState = c.status;
        w->showImageManager();
        ImageManageWidget* dock = w->imageManager;
        ASSERT_NE(dock, nullptr);
        QCoreApplication::processEvents();
        IMTreeWidget* tree = dock->imageTree;
        QHeaderView* header = tree->header();
        for (int set = 0; set < dock->columnsBox->count(); ++set) {
            SCOPED_TRACE(std::string(c.what) + ", set " + dock->columnsBox->itemText(set).toStdString());
            dock->columnsBox->setCurrentIndex(set);
            QCoreApplication::processEvents();
            const int room = tree->viewport()->width();
            int wantedTotal = 0;
            std::vector<int> wanted(IMTreeItem::kColumns, 0);
            for (int col = 0; col < IMTreeItem::kColumns; ++col)
                if (!tree->isColumnHidden(col))
                    wantedTotal += wanted[size_t(col)] = std::max(tree->cellsWidth(col), header->sectionSizeHint(col));
            // Scrolling reaches the end of the last column, and no further than the columns need.
            EXPECT_EQ(tree->horizontalScrollBar()->maximum(), std::max(0, header->length() - room))
                << "columns " << wantedTotal << ", view " << room;
            EXPECT_LE(tree->horizontalScrollBar()->maximum(), std::max(0, wantedTotal - room));
            // The window's larger part stays the document's.
            EXPECT_LE(dock->width(), std::max(398, w->form->width() * 45 / 100 + 1));
            for (int col = 0; col < IMTreeItem::kColumns; ++col) {
                if (tree->isColumnHidden(col))
                    continue;
                SCOPED_TRACE(col);
                EXPECT_GE(header->sectionSize(col), wanted[size_t(col)]);
                if (wantedTotal <= room) {
                    EXPECT_LE(header->sectionViewportPosition(col) + header->sectionSize(col), room);
                }
            }
            for (const std::string& clipped : clippedTexts(dock))
                ADD_FAILURE() << clipped;
        }
        // Narrow sets the window's room holds: before the alignment the image properties, shown whole.
        if (c.status == 1) {
            dock->columnsBox->setCurrentIndex(0);
            QCoreApplication::processEvents();
            for (int col = 0; col < IMTreeItem::kColumns; ++col) {
                if (!tree->isColumnHidden(col)) {
                    EXPECT_GE(header->sectionSize(col), std::max(tree->cellsWidth(col), header->sectionSizeHint(col)))
                        << c.what << ", column " << col;
                }
            }
        }
        w->project->status.modified = false;
        delete w;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolboxLabelFit, ::testing::Values("de", "en", "fr"));

} // namespace
} // namespace vxtest
