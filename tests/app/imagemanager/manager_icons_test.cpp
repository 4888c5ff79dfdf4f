// The image manager's buttons and actions show drawn icons of the program's theme, in both
// sizes, not empty squares.
#include "app/imagemanager/image_manage_widget.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QToolButton>

#include <gtest/gtest.h>

// Q_INIT_RESOURCE declares a function and must be used outside any namespace, so this stands
// before the anonymous one.
static void initResources() { Q_INIT_RESOURCE(vexora); }

namespace {

// Pixels that are not fully transparent.
int drawnPixels(const QImage& image)
{
    // The comparison adds 1 or 0, so faint antialiased pixels count as much as opaque ones.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

TEST(ManagerIcons, TheThumbnailAndParameterIconsAreDrawnInBothSizes)
{
    initResources();
    for (const char* name : {"thumbs", "gear_preferences"}) {
        for (const auto& [folder, size] : {std::pair<const char*, int>{"png", 16}, {"png2x", 32}}) {
            SCOPED_TRACE(std::string(name) + " " + folder);
            const QImage image(QStringLiteral(":/icons/icons/VexoIcons/%1/%2.png").arg(folder, name));
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(size, size));
            // More than a quarter of the square must be drawn: over 64 pixels at 16 x 16, over 256
            // at 32 x 32.
            EXPECT_GT(drawnPixels(image), size * size / 4);
        }
    }
}

TEST(ManagerIcons, TheManagerShowsThem)
{
    initResources();
    ImageManageWidget manager(nullptr);
    for (const QIcon& icon : {manager.thumbButton->icon(), manager.actionSelectiveParameters->icon()}) {
        const QImage shown = icon.pixmap(16, 16).toImage();
        ASSERT_FALSE(shown.isNull());
        // The same quarter for 16 x 16. An icon that failed to load would already give a null
        // image above.
        EXPECT_GT(drawnPixels(shown), 64);
    }
}

} // namespace
