// The exported viewer in a headless browser: time to the first full picture of a real
// photograph and frame times while panning at 1024 x 640, over http (WebGL) and from disk
// (image-only drawing). Needs chromium on PATH.
#include "tests/support/headless_browser.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_data.h"
#include "tests/viewerexport/script/script_export.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "viewerexport/viewer_settings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace vxtest;

int appArgc = 1;
char appName[] = "bench_viewer_script";
char* appArgv[] = {appName, nullptr};

struct Setup {
    QCoreApplication app{appArgc, appArgv}; // the web server's thread runs an event loop
    QTemporaryDir root, swap;
    HeadlessBrowser browser;
    LocalHttpServer server;
    std::string error;
    bool ok = false;

    Setup()
    {
        cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
        cbl::VXRenderer::DiskStreamImgManager::initialize((swap.path() + QLatin1Char('/')).toStdWString());
        const std::string photo = dataDir() + "/equirect/examplepano.jpg";
        QImage picture(QString::fromStdString(photo));
        if (picture.isNull()) {
            error = "test data missing: " + photo;
            return;
        }
        plainSettings(180, 0, 90);
        auto image = streamImageOf(picture);
        ScriptExport e;
        e.folder = root.path() + QStringLiteral("/photo");
        e.base = L"examplepano";
        e.image = image.get();
        e.width = picture.width();
        e.height = picture.height();
        if (!e.write()) {
            error = "export failed";
            return;
        }
        // A second scene beside it, for the scene switch.
        auto sphere = sphereImage(2048, 1024);
        ScriptExport second = e;
        second.base = L"second";
        second.image = sphere.get();
        second.width = 2048;
        second.height = 1024;
        if (!second.write()) {
            error = "export failed";
            return;
        }
        ok = browser.start(error) && server.start(root.path());
    }
};

Setup& setup()
{
    static Setup s;
    return s;
}

// planet: the little-planet view (stereographic, looking at the nadir; WebGL only).
void viewerPan(benchmark::State& state, bool http, bool planet = false)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const QString url = http ? s.server.url(QStringLiteral("photo/examplepano.html"))
                             : QUrl::fromLocalFile(s.root.path() + QStringLiteral("/photo/examplepano.html")).toString();
    const QString v = QStringLiteral("vexoViewer.get('vexoViewerID')");
    double first = 0, mean = 0, p95 = 0, worst = 0, tiles = 0;
    for (auto _ : state) {
        s.browser.navigate(url);
        s.browser.waitFor(v + QStringLiteral(" && ") + v + QStringLiteral(".ready()"), 20000);
        first = s.browser.evaluate(v + QStringLiteral(".firstFullPictureAt")).toDouble();
        // One full turn in 4 s, a step each frame as a drag would make it, then the frame stamps.
        const QJsonArray times =
            s.browser
                .evaluate(QStringLiteral("new Promise(function(r){ var w = %1, p0 = w.getView().pan, t0 = "
                                         "performance.now(); w.setFisheyeDistortion(%2); w.frameStamps = []; (function turn(){ var t = "
                                         "performance.now() - t0; w.setView(p0 + 0.09 * t, %3, %4); if (t < 4000) "
                                         "requestAnimationFrame(turn); else r(w.frameTimes()); })(); })")
                              .arg(v)
                              .arg(planet ? 1 : 0)
                              .arg(planet ? 90 : 0)
                              .arg(planet ? 140 : 90),
                          nullptr, 20000)
                .toArray();
        std::vector<double> t;
        for (const QJsonValue& x : times)
            t.push_back(x.toDouble());
        if (!t.empty()) {
            std::sort(t.begin(), t.end());
            double sum = 0;
            for (double x : t)
                sum += x;
            mean = sum / double(t.size());
            p95 = t[std::min(t.size() - 1, size_t(double(t.size()) * 0.95))];
            worst = t.back();
        }
        tiles = s.browser.evaluate(v + QStringLiteral(".tileCacheSize()")).toDouble();
    }
    state.counters["first_picture_ms"] = first;
    state.counters["frame_ms_mean"] = mean;
    state.counters["frame_ms_p95"] = p95;
    state.counters["frame_ms_max"] = worst;
    state.counters["tiles_held"] = tiles;
}

// From the call that loads another scene to its complete picture, in the page's own clock.
void sceneSwitch(benchmark::State& state, bool http)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    const QString url = http ? s.server.url(QStringLiteral("photo/examplepano.html"))
                             : QUrl::fromLocalFile(s.root.path() + QStringLiteral("/photo/examplepano.html")).toString();
    const QString v = QStringLiteral("vexoViewer.get('vexoViewerID')");
    double ms = 0;
    for (auto _ : state) {
        s.browser.navigate(url);
        s.browser.waitFor(v + QStringLiteral(" && ") + v + QStringLiteral(".ready()"), 20000);
        ms = s.browser
                 .evaluate(QStringLiteral("new Promise(function(r){ var w = %1, t0 = performance.now();"
                                          " w._load(new URL('second.js', w.paramsUrl).href, null); (function poll(){"
                                          " if (w.node && w.node.id == 'second' && w.ready()) r(performance.now() - t0);"
                                          " else requestAnimationFrame(poll); })(); })")
                               .arg(v),
                           nullptr, 30000)
                 .toDouble();
    }
    state.counters["switch_ms"] = ms;
}

void BM_ViewerPanHttp(benchmark::State& state) { viewerPan(state, true); }
void BM_ViewerSceneSwitchHttp(benchmark::State& state) { sceneSwitch(state, true); }
void BM_ViewerSceneSwitchDisk(benchmark::State& state) { sceneSwitch(state, false); }
void BM_ViewerPanDisk(benchmark::State& state) { viewerPan(state, false); }
void BM_ViewerLittlePlanetHttp(benchmark::State& state) { viewerPan(state, true, true); }

BENCHMARK(BM_ViewerPanHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerPanDisk)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerSceneSwitchHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerSceneSwitchDisk)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerLittlePlanetHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
