// How the browser tests wait: for the page's own signals with one generous limit, so that a
// slow machine only makes them slower; a page that never gets there fails naming what it awaited.
#include "viewer_script_fixture.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QElapsedTimer>

namespace vxtest {
namespace {

// Longer than any fixed wait the tests used to have, well inside the one limit.
constexpr int kLateMs = 12000;

TEST_F(ViewerScript, APageWhoseTilesComeLateStillOpensComplete)
{
    const QString dir = folder("late");
    sphereExport(dir);
    server_->delayRequests(QStringLiteral("/late/sphere_tiles/"), kLateMs);
    QElapsedTimer timer;
    timer.start();
    const bool opened = open(pageUrl("late", "sphere.html", true));
    const qint64 waited = timer.elapsed();
    server_->clearDelays();
    ASSERT_TRUE(opened);
    EXPECT_GE(waited, kLateMs) << "the tiles were not held back";
    EXPECT_TRUE(eval(QStringLiteral("%1.ready()").arg(kViewer)).toBool());
    EXPECT_EQ(eval(QStringLiteral("%1.pendingTiles()").arg(kViewer)).toInt(), 0);
    const QImage shot = browser_->screenshot();
    keep(shot, "viewer_late_tiles.png");
    const Rgb got = colourAt(shot, 512, 320);
    EXPECT_LE(distance(got, sphereRgb(kSphereFaceColours[1])), 12) << "the front face: " << show(got);
}

TEST_F(ViewerScript, APageThatNeverGetsItsTilesFailsNamingWhatWasAwaited)
{
    const QString dir = folder("never");
    sphereExport(dir);
    // The tile in view is held back; the page's load event waits for it too, so only the
    // navigation is asked for here.
    server_->delayRequests(QStringLiteral("/never/sphere_tiles/sphere_t_"), -1);
    const QJsonObject navigated =
        browser_->command(QStringLiteral("Page.navigate"), {{"url", pageUrl("never", "sphere.html", true)}});
    ASSERT_FALSE(navigated.contains(QLatin1String("error"))) << QJsonDocument(navigated).toJson().toStdString();
    ASSERT_TRUE(browser_->waitUntil(QStringLiteral("%1 && %1.node").arg(kViewer), "the viewer's first scene"));
    // A short limit of its own, so that the test does not sit out the generous one.
    const testing::AssertionResult ready =
        browser_->waitUntil(QStringLiteral("%1.ready()").arg(kViewer), "the viewer's complete picture", 3000);
    EXPECT_FALSE(ready);
    EXPECT_THAT(ready.message(), testing::HasSubstr("for the viewer's complete picture"));
    EXPECT_THAT(ready.message(), testing::HasSubstr(".ready()"));
    EXPECT_THAT(ready.message(), testing::HasSubstr("limit 3 s"));
    EXPECT_GT(eval(QStringLiteral("%1.pendingTiles()").arg(kViewer)).toInt(), 0);
    // Leave the held requests behind with the page.
    ASSERT_TRUE(browser_->load(QStringLiteral("about:blank")));
    server_->clearDelays();
}

// A page whose tile folder is gone draws nothing: it says so in the page, as text, and takes
// it back once the tiles are there again, without a reload.
TEST_F(ViewerScript, APageWithoutItsPicturesSaysSoUntilTheyCome)
{
    const QString dir = folder("nopictures");
    sphereExport(dir);
    const QString tiles = dir + "/sphere_tiles", away = dir + "/sphere_tiles_away";
    ASSERT_TRUE(QDir().rename(tiles, away));
    const QString message = QStringLiteral("document.querySelector('.vexoViewerNoPicture')");
    for (const bool http : {true, false}) {
        SCOPED_TRACE(http ? "over http" : "from disk");
        ASSERT_TRUE(browser_->load(pageUrl("nopictures", "sphere.html", http)));
        ASSERT_TRUE(browser_->waitUntil(message + " !== null", "the message that no picture comes"));
        EXPECT_EQ(eval(message + ".textContent").toString(),
                  "The panorama cannot be shown at the moment: its pictures cannot be fetched. The page keeps trying.");
        EXPECT_EQ(eval(message + ".children.length").toInt(), 0) << "plain text";
        keep(browser_->screenshot(), http ? "viewer_no_pictures.png" : "viewer_no_pictures_disk.png");

        ASSERT_TRUE(QDir().rename(away, tiles));
        ASSERT_TRUE(browser_->waitUntil(message + " === null", "the message gone once a picture came"));
        ASSERT_TRUE(settle());
        const Rgb got = colourAt(browser_->screenshot(), 512, 320);
        EXPECT_LE(distance(got, sphereRgb(kSphereFaceColours[1])), 12) << "the front face: " << show(got);
        ASSERT_TRUE(QDir().rename(tiles, away));
    }
    ASSERT_TRUE(QDir().rename(away, tiles));
}

// Tiles that are only slow are waited for without a word: the message would come long before them.
TEST_F(ViewerScript, SlowPicturesAreAwaitedInSilence)
{
    const QString dir = folder("slow");
    sphereExport(dir);
    server_->delayRequests(QStringLiteral("/slow/sphere_tiles/"), 7000);
    ASSERT_TRUE(browser_->load(pageUrl("slow", "sphere.html", true)));
    const QString message = QStringLiteral("document.querySelector('.vexoViewerNoPicture')");
    const bool ended = bool(browser_->waitUntil(
        QStringLiteral("%1 && %1.node && (%1.ready() || %2 !== null)").arg(kViewer, message), "the picture or the message"));
    server_->clearDelays();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(eval(message + " === null").toBool());
    EXPECT_TRUE(eval(QStringLiteral("%1.ready()").arg(kViewer)).toBool());
}

TEST_F(ViewerScript, APageThatNeverLoadsFailsNamingItsAddress)
{
    const QString dir = folder("unloaded");
    sphereExport(dir);
    server_->delayRequests(QStringLiteral("/unloaded/sphere.html"), -1);
    const QString url = pageUrl("unloaded", "sphere.html", true);
    const testing::AssertionResult loaded = browser_->load(url, 3000);
    EXPECT_FALSE(loaded);
    EXPECT_THAT(loaded.message(), testing::HasSubstr("for the load event of " + url.toStdString()));
    server_->clearDelays();
    ASSERT_TRUE(browser_->load(QStringLiteral("about:blank")));
}

} // namespace
} // namespace vxtest
