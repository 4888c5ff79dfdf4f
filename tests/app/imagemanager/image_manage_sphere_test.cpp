// The dock over the 22 views of the synthetic sphere: real previews give real thumbnails.
// With VX_SHOT_DIR set, pictures of the window go there for a look.
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QTest>

#include <set>

namespace {

// Counting the distinct pixel values of a row's decoration icon is how these checks tell a
// photograph from a plain placeholder. A missing icon has no pixels and counts 0, a flat one
// counts 1. The test imports the views through the main window's own import action, removes the
// preview of the last image, and then lets the dock fill its tree. The row of view00 has to be
// rich in colour, while the last row has to be exactly one colour.
int distinctColours(IMTreeItem* item)
{
    const QIcon icon = item->data(0, Qt::DecorationRole).value<QIcon>();
    const QImage image = icon.pixmap(icon.availableSizes().value(0)).toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class SphereDock : public vxtest::MainWindowCommands {};

TEST_F(SphereDock, TheViewsGetTheirThumbnails)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    cbl::globalConfig.imageManagerPCategories = 7;
    cbl::globalConfig.imageManagerThumbSize = 0;
    cbl::globalConfig.imageManagerWidth = 900;
    MDIChildWin* w = newActiveDocument();
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QStringList files;
    for (int i = 0; i < 22; ++i)
        files << QString::fromStdString(vxtest::dataDir() + "/synthetic/sphere/view" + (i < 10 ? "0" : "") +
                                        std::to_string(i) + ".jpg");
    // The import action asks this hook for its files, so no dialog opens. It has to be in place
    // before the action is triggered. The lambda holds its own copy of the list.
    vxtest::Prompts::openFiles = [files](const QString&, const QString&, bool) { return files; };
    window->on_actionImportImages_triggered();
    cbl::PanoramaBase* doc = w->project->document;
    ASSERT_EQ(doc->images.size(), 22u);
    // One without a preview, as an image whose preview was never made.
    cbl::InputImage* last = doc->images.back();
    delete last->thumbImage;
    // The pointer is cleared along with the delete, so the dock meets a null preview and not a
    // dangling one when it builds the rows below.
    last->thumbImage = nullptr;

    if (!w->imageManager)
        w->showImageManager();
    ImageManageWidget* dock = w->imageManager;
    ASSERT_NE(dock, nullptr);
    dock->show();
    dock->rearrangeItems();
    IMTreeItem* group = dock->imageTree->treeModel()->rootItem()->child(0);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 22);
    EXPECT_GE(distinctColours(group->child(0)), 32) << "view00";
    dock->updateImageItem(0, 21);
    // Exactly 1 also proves that an icon is there, since a null icon would count 0.
    EXPECT_EQ(distinctColours(group->child(21)), 1) << "no preview: plain";

    const QByteArray shots = qgetenv("VX_SHOT_DIR");
    if (!shots.isEmpty()) {
        QTest::qWait(50);
        window->grab().save(QString::fromUtf8(shots) + "/dock_small.png");
        dock->thumbLargeAction->trigger();
        dock->columnsBox->setCurrentIndex(6);
        QTest::qWait(50);
        window->grab().save(QString::fromUtf8(shots) + "/dock_large.png");
    }
}

} // namespace
