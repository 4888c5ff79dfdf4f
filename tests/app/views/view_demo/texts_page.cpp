/*
 * Loads test photographs into a project, overwrites their alignment values with fixed or known
 * ones, and shows the resulting texts in a tree. The prepare functions fill the document without
 * running an alignment; runImageTextsPage then builds one group item with a child per image and
 * lets an ImageManageWidget write the texts into them. The project has to be prepared before the
 * items are made, because each child item points at an image of its document.
 */
#include "texts_page.h"

#include "app/imagemanager/image_manage_widget.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "support/real_formats.h"
#include "support/truth.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QImage>

#include <cstdio>
#include <string>

namespace {

QIcon thumbnail(const cbl::InputImage* image)
{
    // The picture is read again from the image's own file, and a file Qt cannot read gives an
    // empty icon. The longer side becomes 76 pixels, so 1500 x 1000 shrinks to 76 x 50.
    QImage picture(QString::fromStdWString(image->fullImage->fileInfo.fileName));
    if (picture.isNull())
        return QIcon();
    return QIcon(QPixmap::fromImage(picture.scaled(76, 76, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// The sphere's first views at their true poses, all but the last one connected.
bool prepareSphere(cbl::PanoramaProject& project)
{
    std::vector<std::wstring> files = vxtest::dataFiles("synthetic/sphere", "view%02d.jpg", 0, 6);
    vxtest::Truth truth;
    if (!vxtest::readTruth("synthetic/sphere", truth) || !project.document->loadImages(files, true, nullptr, -1, false))
        return false;
    // The cast is unchecked: it relies on the project having been made with 2 as its last
    // argument, as runImageTextsPage does for the sphere.
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    // Stops at the shorter of the two lists, so an image without a truth entry keeps the values it
    // was loaded with.
    for (size_t i = 0; i < doc->images.size() && i < truth.views.size(); ++i) {
        cbl::InputImage* image = doc->images[i];
        image->projection.yaw = truth.views[i].yaw;
        image->projection.pitch = truth.views[i].pitch;
        image->projection.roll = truth.views[i].roll;
        image->projection.hFov = truth.views[i].hfov;
        image->setLens(0.002, -0.011, 0.004, 1.005, {}, {0.012, -0.003}, cbl::VXRegistration::lensRectilinear, false);
        image->projection.exposure->vignettingOn = true;
        image->projection.exposure->vig1 = -0.05;
        image->projection.exposure->vig2 = 0.12;
        image->projection.exposure->vig3 = -0.31;
        // The gain rises by 0.1 per view (1.0, 1.1, 1.2 and so on), so that each row can be told
        // from its neighbours.
        image->projection.exposure->gain = 1.0 + 0.1 * double(i);
        image->projection.exposure->panoWB[0] = 1.08;
        if (i + 1 < doc->images.size())
            doc->connectedImages.push_back(image);
    }
    doc->images[2]->projection.viewpointX = 0.015;
    project.options.panoConfig.focalLength = 25.7;
    project.status.stitchState = 3;
    project.status.categoryFlags = 2 | 4;
    return true;
}

bool prepareRow(cbl::PanoramaProject& project)
{
    std::vector<std::wstring> files = vxtest::dataFiles("real/weir", "weir_%d.jpg", 1, 3);
    if (!project.document->loadImages(files, true, nullptr, -1, false))
        return false;
    int n = 0;
    for (cbl::InputImage* image : project.document->images) {
        // The first image has no left neighbour and gets zeros. The second gets width 317 and
        // offset -1, the third 324 and -4.
        image->workImage->overlapWidth = n ? 310 + 7 * n : 0;
        image->workImage->verticalOffset = n ? 2 - 3 * n : 0;
        ++n;
    }
    project.options.panoConfig.focalLength = 24;
    project.status.stitchState = 3;
    return true;
}

} // namespace

int runImageTextsPage(int argc, char** argv)
{
    std::string which = "sphere";
    // Stopping one short of argc keeps argv[i + 1] a real argument; with no word after the option
    // the sphere stays chosen.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "-imagetexts")
            which = argv[i + 1];
    // Has to exist before the thumbnails are made, since QPixmap needs a running GUI application.
    QApplication app(argc, argv);
    cbl::globalConfig.setDefaults();
    ::Formats = vxtest::realFormats();
    cbl::ThreadPool::pool.start(2);
    // Any word other than "row" shows the sphere.
    const bool sphere = which != "row";
    cbl::PanoramaProject project(L"texts", 1, sphere ? 2 : 0);
    if (!(sphere ? prepareSphere(project) : prepareRow(project))) {
        std::fprintf(stderr, "view_demo: the photographs could not be loaded\n");
        return 1;
    }
    // The dock is not shown itself; it is here for its two update functions, which fill the items
    // of the separate tree below.
    ImageManageWidget dock(project.document);
    dock.aligned = true;
    dock.aCategories = 7;

    IMTreeWidget tree;
    tree.setWindowTitle(QStringLiteral("image texts: ") + QString::fromStdString(which));
    tree.setIconSize(QSize(76, 76));
    tree.header()->setStretchLastSection(true);
    IMTreeItem* root = tree.treeModel()->rootItem();
    auto* group = new IMTreeItem(false, nullptr, 0);
    group->lensLinkHovered = sphere; // the lens values, as while the mouse is over the link
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        group->setData(c, Qt::TextAlignmentRole, 36);
    dock.updateGroupItemText(0, group);
    int row = 0;
    // The same row number goes to the text update and to the insertion, so the items keep the
    // order of the document's images.
    for (cbl::InputImage* image : project.document->images) {
        auto* item = new IMTreeItem(true, image, 0);
        for (int c = 1; c < IMTreeItem::kColumns; ++c)
            item->setData(c, Qt::TextAlignmentRole, 36);
        item->setData(0, Qt::DecorationRole, thumbnail(image));
        dock.updateImageItemText(row, item);
        group->insertChild(row++, item);
    }
    root->insertChild(0, group);
    // The view looks the row up in the model, so the group must already be inserted for the span
    // to take effect.
    tree.setFirstColumnSpanned(0, QModelIndex(), true);
    tree.expandAllGroups();
    tree.resize(1260, 640);
    tree.move(10, 10);
    // Runs after the groups are expanded, because the view measures only rows that are laid out,
    // and the image rows hold the widest texts.
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        tree.resizeColumnToContents(c);
    tree.show();
    const int result = app.exec();
    cbl::ThreadPool::pool.stop();
    return result;
}
