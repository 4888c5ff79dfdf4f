// The built-in hotspot graphics: the menu actions of the hotspot panel, and the images they
// name as the resources hold them (static icons, sprite sheets in one column, previews).
#include "app/toolbox/toolbox_hotspots.h"
#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/imaging/editing/pano_image.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// Compares the hotspot panel's menu actions and the built-in images with tables written out by
// hand. Panel registers the resources and builds fresh action lists for each test that looks at
// names, order, tooltips, icons and titles. The image tests open the resource paths directly and
// check sizes and transparency; for sprite sheets they also check the frames that cbl::Hotspots
// cuts from them. The resources must be registered before a path beginning with ":/" is opened,
// and this function stands outside any namespace because Q_INIT_RESOURCE requires it.
static void initBuiltInImages() { Q_INIT_RESOURCE(vexora); }

namespace {

// The panel as the hotspot stand-in page carries it, with both action lists made.
struct Panel {
    // Declared before the panel, which is given its address: members are built in this order and
    // destroyed in reverse, so the window outlives the panel.
    QWidget window;
    ToolboxHotspots panel{&window};
    QList<QAction*> icons, animations;
    Panel()
    {
        // Comes before the two create calls, which make icons from resource paths.
        initBuiltInImages();
        panel.createDefaultIcons(icons);
        panel.createDefaultAnimations(animations);
    }
};

// The tooltip is this text, then an image path, then kTail. The tests compare the whole string, so
// each attribute and space counts.
QString head()
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                          "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\"/><style type=\"text/css\">p, li{ "
                          "white-space: pre-wrap; }</style></head><body style=\"font-family:'sans-serif'; "
                          "font-size:8pt; font-weight:400; font-style:normal;\"><p style=\"margin-top:12px; "
                          "margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
                          "text-indent:0px;\"><img src=\"");
}
const QString kTail = QStringLiteral("\"/></p></body></html>");

// Object names of the static list in menu order: normal, then large, row by row.
const int kIconOrder[] = {1,  2,  27, 3,  25, 4,  26, 5,  24, 6,  28, 7,  32, 8,  30, 9,  31, 10, 29, 11, 34, 12, 33,
                          13, 38, 14, 39, 15, 37, 16, 36, 17, 35, 18, 40, 19, 44, 20, 43, 21, 42, 22, 41, 23, 45};

TEST(HotspotDefaults, ListsHoldEveryGraphicInMenuOrderOwnedByThePage)
{
    Panel p;
    // Asserted, not just expected, because the loops below index the lists up to these sizes.
    ASSERT_EQ(p.icons.size(), 45);
    ASSERT_EQ(p.animations.size(), 10);
    // The object name is a fixed number, not the menu position: the large icons carry 24 to 45 and
    // stand directly after their normal size, so position 2 is actionDefaultIcon_27.
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(p.icons[i]->objectName(), QStringLiteral("actionDefaultIcon_%1").arg(kIconOrder[i])) << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(p.animations[i]->objectName(), QStringLiteral("actionDefaultAnimation_%1").arg(i + 1));
    // A QObject parent deletes its children, so the lists hold plain pointers that nobody needs to
    // free.
    for (QAction* a : p.icons + p.animations)
        EXPECT_EQ(a->parent(), p.panel.getWidget()) << a->objectName().toStdString();
    // Appending keeps what the caller's list held.
    QList<QAction*> more{p.icons[0]};
    p.panel.createDefaultAnimations(more);
    // The one action put in beforehand plus ten new ones.
    EXPECT_EQ(more.size(), 11);
    EXPECT_EQ(more[0], p.icons[0]);
}

TEST(HotspotDefaults, StaticIconsShowTheirOwnFileAnimationsTheirPreview)
{
    Panel p;
    // arrow1 has no large version and lies outside the size folders. From position 1 on, normal
    // and large alternate.
    EXPECT_EQ(p.icons[0]->data().toString(), QStringLiteral(":/hotspots/BMPS/hotspots/arrow1.png"));
    EXPECT_EQ(p.icons[1]->data().toString(), QStringLiteral(":/hotspots/BMPS/hotspots/1x/arrow_3d_up.png"));
    EXPECT_EQ(p.icons[2]->data().toString(), QStringLiteral(":/hotspots/BMPS/hotspots/2x/arrow_3d_up_2x.png"));
    for (QAction* a : p.icons) {
        const QString file = a->data().toString();
        EXPECT_EQ(a->toolTip(), head() + file + kTail) << file.toStdString();
        // The icon is that file's picture.
        const QImage shown = a->icon().pixmap(QImage(file).size()).toImage();
        // Both sides are brought to one pixel format, since the way through a pixmap may change it
        // and only the picture should be compared.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), QImage(file).convertToFormat(QImage::Format_ARGB32))
            << file.toStdString();
    }
    for (QAction* a : p.animations) {
        const QString sheet = a->data().toString();
        // Guards the cut below, which drops the last four characters without looking at them:
        // "rings.png" becomes "rings" and then "rings-preview.png".
        ASSERT_TRUE(sheet.endsWith(QStringLiteral(".png")));
        // The action's data names the sheet that gets placed; the preview belongs to tooltip and
        // icon only.
        EXPECT_FALSE(sheet.contains(QStringLiteral("preview")));
        const QString preview = sheet.left(sheet.size() - 4) + QStringLiteral("-preview.png");
        EXPECT_EQ(a->toolTip(), head() + preview + kTail) << sheet.toStdString();
        const QImage still(preview);
        // Asked for at the still's own size, so no scaling gets in the way of the pixel
        // comparison.
        const QImage shown = a->icon().pixmap(still.size()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), still.convertToFormat(QImage::Format_ARGB32))
            << sheet.toStdString();
    }
    // The ring's menu entry shows its 68 x 68 still, never the 64 x 2048 strip.
    EXPECT_EQ(p.animations[2]->data().toString(), QStringLiteral(":/anims/BMPS/animations/1x/rings.png"));
    EXPECT_EQ(p.animations[2]->toolTip(), head() + ":/anims/BMPS/animations/1x/rings-preview.png" + kTail);
    // "rings-preview.png" doesn't contain "rings.png", so a match here could only come from the
    // strip.
    EXPECT_FALSE(p.animations[2]->toolTip().contains(QStringLiteral("rings.png")));
}

// Builds the panel twice, first without the French translator and then with it. The second panel
// is made after the installation, so its titles are looked up in the French table.
TEST(HotspotDefaults, TitlesFollowTheLoadedTranslation)
{
    // Lives outside the block because the panel and its actions are gone when the French titles
    // are compared.
    QStringList german;
    {
        Panel p;
        EXPECT_EQ(p.icons[0]->text(), QStringLiteral("Pfeil"));
        // Position and number differ here: entry 42 of the menu order is number 41, the large
        // partner of number 22 just before it.
        EXPECT_EQ(p.icons[42]->objectName(), QStringLiteral("actionDefaultIcon_41"));
        EXPECT_EQ(p.icons[42]->text(), QStringLiteral("Ziel, blau, groß"));
        EXPECT_EQ(p.icons[41]->text(), QStringLiteral("Ziel, blau"));
        EXPECT_EQ(p.animations[3]->text(), QStringLiteral("Ring, groß"));
        for (QAction* a : p.icons + p.animations)
            german << a->text();
    }
    QTranslator french;
    // load returns false if the file is missing, and going on would only report every title as
    // untranslated.
    ASSERT_TRUE(french.load(QStringLiteral(VX_BIN_DIR "/vexora_fr.qm"))) << "the build compiles the translations";
    QCoreApplication::installTranslator(&french);
    {
        Panel p;
        EXPECT_EQ(p.icons[42]->text(), QStringLiteral("Cible, bleu, grand"));
        EXPECT_EQ(p.animations[5]->text(), QStringLiteral("Flèche, avant, grand"));
        // Every one of the 55 titles has its French entry.
        const QList<QAction*> all = p.icons + p.animations;
        // Pairs the titles by position, icons first and then animations, as they were collected. A
        // French title spelled like the German one would count as missing.
        for (int i = 0; i < all.size(); ++i)
            EXPECT_NE(all[i]->text(), german[i]) << all[i]->objectName().toStdString();
    }
    // The application doesn't own the translator, which is a local variable here; removing it also
    // lets later tests see the German titles again.
    QCoreApplication::removeTranslator(&french);
}

// The path leaves out the common folder and the ".png". Large sizes are written out because they
// aren't always double: arrow_3d_right goes from 96 x 54 to 191 x 107, the markers from 41 to 81
// wide.
struct ImageSize {
    const char* path;
    int width, height;
};

// The 45 static icons at the sizes the hotspot panel places them with.
const ImageSize kIconSizes[] = {
    {"arrow1", 96, 68},
    {"1x/arrow_3d_up", 96, 60},          {"2x/arrow_3d_up_2x", 192, 120},
    {"1x/arrow_3d_left", 96, 54},        {"2x/arrow_3d_left_2x", 192, 108},
    {"1x/arrow_3d_right", 96, 54},       {"2x/arrow_3d_right_2x", 191, 107},
    {"1x/arrow_3d_down", 96, 68},        {"2x/arrow_3d_down_2x", 192, 136},
    {"1x/circle", 96, 96},               {"2x/circle_2x", 192, 192},
    {"1x/circle_up", 96, 56},            {"2x/circle_up_2x", 192, 111},
    {"1x/circle_left", 96, 56},          {"2x/circle_left_2x", 192, 111},
    {"1x/circle_right", 96, 56},         {"2x/circle_right_2x", 192, 111},
    {"1x/circle_down", 96, 56},          {"2x/circle_down_2x", 192, 111},
    {"1x/info_white", 96, 96},           {"2x/info_white_2x", 192, 192},
    {"1x/info_blue", 96, 96},            {"2x/info_blue_2x", 192, 192},
    {"1x/marker_white", 41, 64},         {"2x/marker_white_2x", 81, 128},
    {"1x/marker_white_shadow", 64, 64},  {"2x/marker_white_shadow_2x", 128, 128},
    {"1x/marker_red", 41, 64},           {"2x/marker_red_2x", 81, 128},
    {"1x/marker_green", 41, 64},         {"2x/marker_green_2x", 81, 128},
    {"1x/marker_blue", 41, 64},          {"2x/marker_blue_2x", 81, 128},
    {"1x/marker_yellow", 41, 64},        {"2x/marker_yellow_2x", 81, 128},
    {"1x/spot_white", 76, 76},           {"2x/spot_white_2x", 152, 152},
    {"1x/spot_red", 76, 76},             {"2x/spot_red_2x", 152, 152},
    {"1x/spot_green", 76, 76},           {"2x/spot_green_2x", 152, 152},
    {"1x/spot_blue", 76, 76},            {"2x/spot_blue_2x", 152, 152},
    {"1x/spot_yellow", 76, 76},          {"2x/spot_yellow_2x", 152, 152},
};

struct AnimationImages {
    const char* sheet;
    // The preview has a size of its own and can't be worked out from a frame: the small
    // perspectiveArrow has frames of 102 x 42 and a still of 110 x 50.
    int sheetWidth, sheetHeight, previewWidth, previewHeight;
    // Must multiply out to the sheet: 32 frames of height 42 make 1344.
    int frameWidth, frameHeight, frames;
};

// Sheet names are spelled out in full because the large ones end in "_2x" for circles and rings,
// but in plain "2x" for the arrows.
const AnimationImages kAnimations[] = {
    {"1x/circles", 64, 1472, 64, 64, 64, 64, 23},
    {"2x/circles_2x", 128, 2944, 128, 128, 128, 128, 23},
    {"1x/rings", 64, 2048, 68, 68, 64, 64, 32},
    {"2x/rings_2x", 128, 4096, 126, 128, 128, 128, 32},
    {"1x/perspectiveArrow", 102, 1344, 110, 50, 102, 42, 32},
    {"2x/perspectiveArrow2x", 204, 2688, 220, 100, 204, 84, 32},
    {"1x/runningArrowLeft", 72, 1088, 76, 38, 72, 34, 32},
    {"2x/runningArrowLeft2x", 144, 2176, 136, 68, 144, 68, 32},
    {"1x/runningArrowRight", 72, 1088, 76, 38, 72, 34, 32},
    {"2x/runningArrowRight2x", 144, 2176, 136, 68, 144, 68, 32},
};

TEST(HotspotDefaultImages, StaticIconsHaveTheirSizesClearCornersAndOpaqueArt)
{
    initBuiltInImages();
    for (const ImageSize& s : kIconSizes) {
        const QString path = QStringLiteral(":/hotspots/BMPS/hotspots/%1.png").arg(QLatin1String(s.path));
        const QImage image(path);
        SCOPED_TRACE(path.toStdString());
        // A path missing from the resources gives a null image, and reading its pixels would make
        // no sense, so the test ends here.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(s.width, s.height));
        EXPECT_TRUE(image.hasAlphaChannel());
        // A transparent corner alone would also suit an empty picture, so the loop below looks for
        // at least one fully opaque pixel and stops at the first.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        bool opaque = false;
        for (int y = 0; y < image.height() && !opaque; ++y)
            for (int x = 0; x < image.width() && !opaque; ++x)
                opaque = qAlpha(image.pixel(x, y)) == 255;
        EXPECT_TRUE(opaque);
    }
}

// Frame k's bytes equal frame k + 1's.
bool sameFrames(const cbl::PanoImage* a, const cbl::PanoImage* b)
{
    // Rows are compared through a's height and stride, so both images need the same layout, as
    // frames cut from one sheet have.
    for (int y = 0; y < a->height; ++y)
        if (std::memcmp(a->rows[y], b->rows[y], a->stride) != 0)
            return false;
    return true;
}

TEST(HotspotDefaultImages, SheetsStackTheirFramesInOneColumnAndEachFrameMoves)
{
    initBuiltInImages();
    // Fills the table that animProperties is read from below, so it has to run before the first
    // lookup.
    cbl::Hotspots::initTables();
    for (const AnimationImages& a : kAnimations) {
        const QString base = QStringLiteral(":/anims/BMPS/animations/%1").arg(QLatin1String(a.sheet));
        SCOPED_TRACE(base.toStdString());
        const QImage sheet(base + ".png");
        ASSERT_FALSE(sheet.isNull());
        EXPECT_EQ(sheet.size(), QSize(a.sheetWidth, a.sheetHeight));
        // These two lines tie the table above to itself: one frame per row, and nothing left over
        // at the bottom.
        EXPECT_EQ(a.sheetWidth, a.frameWidth);
        EXPECT_EQ(a.sheetHeight, a.frames * a.frameHeight);
        const QImage preview(base + "-preview.png");
        ASSERT_FALSE(preview.isNull());
        EXPECT_EQ(preview.size(), QSize(a.previewWidth, a.previewHeight));
        EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0);

        // The document's table agrees, and the frames it cuts are all there and all move.
        const std::wstring file = (base + ".png").toStdWString();
        // The key is the complete resource path including ".png", as a wide string; the same
        // string is handed to createHotspot.
        const cbl::spriteSheetProperties& props = cbl::Hotspots::animProperties.at(file);
        EXPECT_EQ(props.frameWidth, a.frameWidth);
        EXPECT_EQ(props.frameHeight, a.frameHeight);
        EXPECT_EQ(props.frameCount, a.frames);
        cbl::Hotspots list;
        cbl::hotSpotv3* hs = cbl::Hotspots::createHotspot(0.5, 0.5, 0, 0, cbl::hsAnimation, 0, 0, 0, file);
        ASSERT_NE(hs, nullptr);
        list.addHotspot(hs);
        // Asserted before the loop indexes the vector, so a sheet that was cut short ends the test
        // instead of reading past the end.
        ASSERT_EQ(int(hs->frames.size()), a.frames);
        EXPECT_EQ(hs->frameCount, a.frames);
        // Compares neighbours only, so 32 frames make 31 pairs and k + 1 stays inside the vector.
        // Two equal neighbours would look like a pause in the animation.
        for (int k = 0; k + 1 < a.frames; ++k) {
            EXPECT_EQ(hs->frames[size_t(k)]->width, a.frameWidth);
            EXPECT_EQ(hs->frames[size_t(k)]->height, a.frameHeight);
            EXPECT_FALSE(sameFrames(hs->frames[size_t(k)], hs->frames[size_t(k) + 1])) << "frame " << k;
        }
    }
}

} // namespace
