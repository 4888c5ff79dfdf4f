// How the browser tests wait: for the page's own signals with one generous limit, so that a
// slow machine only makes them slower; a page that never gets there fails naming what it awaited.
#include "viewer_script_fixture.h"

#include <gmock/gmock.h>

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
