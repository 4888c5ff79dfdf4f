// The exported viewer in a headless browser: time to the first full picture of a real
// photograph and frame times while panning at 1024 x 640, over http (WebGL) and from disk
// (image-only drawing); the 22-view sphere stitched by the program, dragged after a tour, with
// the memory the browser then holds. Needs chromium on PATH.
#include "tests/support/headless_browser.h"
#include "tests/support/local_http_server.h"
#include "tests/support/test_data.h"
#include "tests/viewerexport/script/script_export.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "viewerexport/viewer_settings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>
#include <vector>

namespace {

using namespace vxtest;

// Exports a photograph and a synthetic sphere into one temporary folder, then opens the pages in a
// headless browser and measures them with scripts run inside the page. Setup is built once, on
// first use, and holds the export folder, the browser and the web server that the benchmarks
// share; SphereSetup adds the stitched sphere to the same folder. A failed setup is remembered as
// an error text, and the benchmarks that depend on it skip themselves with it. The counters keep
// the values of the last pass through the loop, which is registered to run once.
int appArgc = 1;
char appName[] = "bench_viewer_script";
// QCoreApplication keeps references to the argument count and array, so they live at namespace
// scope for as long as the application does.
char* appArgv[] = {appName, nullptr};

struct Setup {
    // Members are built in this order and destroyed in reverse, so the application exists before
    // the server and browser and outlasts them.
    QCoreApplication app{appArgc, appArgv}; // the web server's thread runs an event loop
    QTemporaryDir root, swap;
    HeadlessBrowser browser;
    LocalHttpServer server;
    std::string error;
    bool ok = false;

    Setup()
    {
        // A fixed 1 GiB is set before initialize, in place of the machine's own memory size.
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
        // The copy keeps the folder, so both scenes end up side by side and the page of the first
        // can load second.js by a relative address.
        ScriptExport second = e;
        second.base = L"second";
        second.image = sphere.get();
        second.width = 2048;
        second.height = 1024;
        if (!second.write()) {
            error = "export failed";
            return;
        }
        browser.setGpuCompositing(true);
        // The server is started only if the browser came up, and ok stays false if either fails.
        ok = browser.start(error) && server.start(root.path());
    }
};

Setup& setup()
{
    // A static local is built once, so a failed setup is not tried again by the next benchmark.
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
        // The viewer object is tested first, because ready() cannot be called until the page's
        // script has created it. The wait is limited to 20 s.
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
        // With no frame times the counters stay 0; the index and the division below need at least
        // one.
        if (!t.empty()) {
            std::sort(t.begin(), t.end());
            double sum = 0;
            for (double x : t)
                sum += x;
            mean = sum / double(t.size());
            // The index is size x 0.95 cut to a whole number: 240 sorted frames give entry 228.
            // The bound keeps it inside the list.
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
        // Being ready is not enough, since the first scene may still be the one showing; the
        // node's id must be second as well. The check runs once per frame, so the time can be up
        // to a frame too long.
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

// The proportional set size of a process and its descendants, in MB.
double treeMegabytes(pid_t pid)
{
    // A proportional size splits shared pages among the processes that map them: 30 MB shared by
    // three counts 10 in each, so adding up the tree does not count them three times.
    double kb = 0;
    std::vector<long> pids{long(pid)};
    // The list grows while it is walked, as children are appended behind their parent. The index
    // stays valid when the vector reallocates, where an iterator would not.
    for (size_t i = 0; i < pids.size(); ++i) {
        const std::string dir = "/proc/" + std::to_string(pids[i]);
        std::ifstream children(dir + "/task/" + std::to_string(pids[i]) + "/children");
        // A process that has ended leaves files that cannot be opened; nothing is read and it adds
        // 0.
        for (long c; children >> c;)
            pids.push_back(c);
        std::ifstream rollup(dir + "/smaps_rollup");
        for (std::string line; std::getline(rollup, line);)
            if (line.rfind("Pss:", 0) == 0)
                kb += std::stod(line.substr(4));
    }
    return kb / 1024;
}

// The 22 views of the synthetic sphere, stitched and exported by the program's command line.
struct SphereSetup {
    QString folder;
    std::string error;
    SphereSetup()
    {
        Setup& s = setup();
        folder = s.root.path() + QStringLiteral("/sphere22");
        QDir().mkpath(folder + QStringLiteral("/home"));
        QStringList args{"-pA", "-pR", "-oi", folder + QStringLiteral("/sphere.html"), "-x"};
        const QDir views(QString::fromStdString(dataDir() + "/synthetic/sphere"));
        for (const QString& f : views.entryList({"*.jpg"}, QDir::Files, QDir::Name))
            args << views.filePath(f);
        // Five arguments are there before the pictures, so fewer than seven means fewer than two
        // views.
        if (args.size() < 7) {
            error = "test data missing: synthetic/sphere";
            return;
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Home and configuration point into the temporary folder, so the run neither reads nor
        // changes the user's own settings.
        env.insert("HOME", folder + QStringLiteral("/home"));
        env.insert("XDG_CONFIG_HOME", folder + QStringLiteral("/home/.config"));
        program.setProcessEnvironment(env);
        program.start(VX_BIN_DIR "/vexora", args);
        // Waits up to ten minutes. A program that could not start, ran too long or returned a
        // nonzero code leaves its error output in the message.
        if (!program.waitForFinished(600000) || program.exitCode() != 0)
            error = "the command line failed: " + program.readAllStandardError().toStdString();
    }
};

// A tour of the whole sphere (every tile once in view), then a drag in 4 s: a step each frame.
void sphereDrag(benchmark::State& state, bool http, bool webgl)
{
    Setup& s = setup();
    // Built on the first drag and shared by the later ones, so the stitching runs once. The call
    // to setup() above comes first because the sphere goes into its folder.
    static SphereSetup sphere;
    if (!s.ok || !sphere.error.empty()) {
        state.SkipWithError((s.ok ? sphere.error : s.error).c_str());
        return;
    }
    HeadlessBrowser plain;
    plain.setGpuCompositing(true);
    std::string error;
    // Only the run without WebGL starts this second browser, which is gone again when the function
    // returns; the others use the shared one.
    if (!webgl && !plain.start(error, {"--disable-webgl", "--disable-3d-apis"})) {
        state.SkipWithError(error.c_str());
        return;
    }
    HeadlessBrowser& b = webgl ? s.browser : plain;
    const QString url = http ? s.server.url(QStringLiteral("sphere22/sphere.html"))
                             : QUrl::fromLocalFile(sphere.folder + QStringLiteral("/sphere.html")).toString();
    const QString v = QStringLiteral("vexoViewer.get('vexoViewerID')");
    double fps = 0, mean = 0, megabytes = 0, canvases = 0, nodes = 0, usesWebGL = 0;
    for (auto _ : state) {
        b.navigate(url);
        b.waitFor(v + QStringLiteral(" && ") + v + QStringLiteral(".ready()"), 60000);
        // Twelve pans by three tilts make 36 views, and each is awaited until complete, so the
        // drag afterwards is not slowed by tiles loading for the first time.
        for (int pan = 0; pan < 360; pan += 30)
            for (int tilt : {-60, 0, 60}) {
                b.evaluate(QStringLiteral("%1.setView(%2, %3, 90)").arg(v).arg(pan).arg(tilt));
                b.waitFor(v + QStringLiteral(".ready()"), 60000);
            }
        // The drag makes one full turn in 4 s while the tilt swings 20 degrees either way, with a
        // period of 2π x 600, about 3770 ms. It starts with an empty frame list, so the tour does
        // not count.
        const QJsonArray times =
            b.evaluate(QStringLiteral("new Promise(function(r){ var w = %1, t0 = performance.now(); w.frameStamps = [];"
                                      " (function drag(){ var t = performance.now() - t0; w.setView(0.09 * t, 20 * Math.sin(t / 600), 90);"
                                      " if (t < 4000) requestAnimationFrame(drag); else r(w.frameTimes()); })(); })")
                           .arg(v),
                       nullptr, 30000)
                .toArray();
        double sum = 0;
        for (const QJsonValue& x : times)
            sum += x.toDouble();
        mean = times.isEmpty() ? 0 : sum / times.size();
        // A mean of 20 ms gives 50 frames per second; without frames both values are 0.
        fps = mean > 0 ? 1000 / mean : 0;
        // Taken while the page is still open after the tour and the drag, so it includes the tiles
        // the viewer holds by then.
        megabytes = treeMegabytes(b.pid());
        canvases = b.evaluate(QStringLiteral("document.getElementsByTagName('canvas').length")).toDouble();
        nodes = b.evaluate(QStringLiteral("document.getElementsByTagName('*').length")).toDouble();
        // Asked of the page itself, so the counter shows which way of drawing was available in
        // this run.
        usesWebGL = b.evaluate(v + QStringLiteral(".webglAvailable")).toBool() ? 1 : 0;
    }
    state.counters["fps"] = fps;
    state.counters["frame_ms_mean"] = mean;
    state.counters["browser_pss_mb"] = megabytes;
    state.counters["canvases"] = canvases;
    state.counters["nodes"] = nodes;
    state.counters["webgl"] = usesWebGL;
}

void BM_ViewerSphereDragWebGL(benchmark::State& state) { sphereDrag(state, true, true); }
// The last argument picks the browser and not the way of drawing: this run uses the shared
// browser, which has WebGL enabled, and differs from the first in opening the page from disk.
void BM_ViewerSphereDragImageOnlyDisk(benchmark::State& state) { sphereDrag(state, false, true); }
void BM_ViewerSphereDragImageOnlyHttp(benchmark::State& state) { sphereDrag(state, true, false); }

void BM_ViewerPanHttp(benchmark::State& state) { viewerPan(state, true); }
void BM_ViewerSceneSwitchHttp(benchmark::State& state) { sceneSwitch(state, true); }
void BM_ViewerSceneSwitchDisk(benchmark::State& state) { sceneSwitch(state, false); }
void BM_ViewerPanDisk(benchmark::State& state) { viewerPan(state, false); }
void BM_ViewerLittlePlanetHttp(benchmark::State& state) { viewerPan(state, true, true); }

// One iteration is enough, as the page repeats its own frames for 4 s. Real time is used because
// the work happens in the browser's processes, which this process's CPU time does not cover.
BENCHMARK(BM_ViewerPanHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerPanDisk)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerSceneSwitchHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerSceneSwitchDisk)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerLittlePlanetHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerSphereDragWebGL)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerSphereDragImageOnlyDisk)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerSphereDragImageOnlyHttp)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
