// One viewer export through the library's commands, with 500 hotspots and a tiles folder of
// 10,000 files already in place: the library's own time per export (the tile writer's time
// taken out; target below 0.2 s) and peak memory.
#include "bench_support.h"

#include "common/hotspot_record.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/export_driver.h"
#include "viewerexport/export_hooks.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QMessageBox>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// Drives the export library with its outside parts replaced: a dialog that accepts at once, a
// message hook that answers No and a tile writer that fills in only the image entry. The benchmark
// first lays out a program folder, an old tiles folder and the hotspots, then calls the applet
// with command 0 and command 1 on one record. The tile writer and the dialog receive none of the
// benchmark's locals, so tileSeconds and chosenPage carry the values between them.
double tileSeconds = 0;
std::wstring chosenPage;

// Accepts the page at once, with the settings as they are.
class AcceptingDialog : public cbl::ExportDialog {
public:
    int exec() override { return 1; }
    std::wstring outputPath() const override { return chosenPage; }
};

// Called by the library through the record in place of the real tile writer, it writes no files.
// For the base name tour the preview path becomes tour_tiles/tour_thumb.jpg, and the time spent is
// added to tileSeconds.
int quickTiles(void*, int, const wchar_t*, const wchar_t*, const wchar_t* baseName,
               QJsonObject& node, int, int, int, int, int, double, double, double, int, void*,
               int, int*, int*)
{
    const auto start = std::chrono::steady_clock::now();
    const QString base = QString::fromWCharArray(baseName);
    node.insert("image", QJsonObject{{"levels", 1}, {"preview", base + "_tiles/" + base + "_thumb.jpg"}});
    tileSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 1;
}

void BM_ViewerExport500Hotspots10000Tiles(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/out/";
    // The folder name matches the page chosen below, tour.html, so the export meets these files
    // beside its own output.
    QDir().mkpath(out + "tour_tiles");
    QDir().mkpath(dir.path() + "/prog/VexoraViewer");
    QFile script(dir.path() + "/prog/VexoraViewer/vexoViewer.js");
    if (!script.open(QIODevice::WriteOnly) || script.write(QByteArray(300 * 1024, ';')) < 0)
        state.SkipWithError("cannot write the viewer script");
    script.close();
    for (int i = 0; i < 10000; ++i) {
        QFile tile(out + QStringLiteral("tour_tiles/t_%1.jpg").arg(i));
        if (!tile.open(QIODevice::WriteOnly) || tile.write(QByteArray(2000, 'x')) < 0)
            state.SkipWithError("cannot write the tiles folder");
    }

    // The objects live on the heap, so the bare pointers in the second list stay valid while the
    // first one grows. Both lists must outlive the export loop.
    std::vector<std::unique_ptr<cbl::hotSpotv3>> owned;
    std::vector<cbl::hotSpotv3*> hotspots;
    for (int i = 0; i < 500; ++i) {
        owned.push_back(std::make_unique<cbl::hotSpotv3>());
        cbl::hotSpotv3& h = *owned.back();
        // Remainders 0 to 3 become the types with those values and 4 becomes the lens flare, 100
        // hotspots of each.
        h.type = i % 5 == 4 ? cbl::hsLensFlare0 : static_cast<cbl::tHotspotType>(i % 5);
        h.x = (i % 50) / 50.0;
        // The rows hold 50 hotspots each: number 499 lands at x = 0.98 and y = 0.2 + 9 / 20 =
        // 0.65.
        h.y = 0.2 + (i / 50) / 20.0;
        h.w = 0.01;
        h.h = 0.02;
        // The tooltip holds characters with a meaning in HTML, so the text cannot go into a page
        // unescaped.
        h.tooltip = "Hotspot " + std::to_string(i) + " & <more>";
        h.url = "https://example.org/?id=" + std::to_string(i);
        hotspots.push_back(&h);
    }

    const std::wstring programDir = (dir.path() + "/prog/").toStdWString();
    std::vector<wchar_t> initPath(1024, L'\0'), htmlPath(1024, L'\0');
    cbl::_VXAQTVRRecord record{};
    record.width = 16000;
    record.height = 8000;
    record.panMax = 360;
    record.tiltMin = -90;
    record.tiltMax = 90;
    record.spherical = 1;
    record.full360 = 1;
    record.pageAdjust = 1;
    // The record stores bare pointers into these strings and buffers, so they must stay alive and
    // unchanged in size until the last export.
    record.programDir = programDir.c_str();
    record.initPath = initPath.data();
    record.htmlPath = htmlPath.data();
    record.hotspots = &hotspots;
    record.writeTiledImageData = quickTiles;
    const std::wstring page = (out + "tour.html").toStdWString();
    chosenPage = page;
    // The dialog and the closing question answer at once; the summary is still made.
    cbl::setExportDialogFactory([](QWidget*, wchar_t*, cbl::ViewerProperties&) {
        return std::make_unique<AcceptingDialog>();
    });
    cbl::setMessageHook([](cbl::MessageKind, QWidget*, const QString&, const QString&) {
        return int(QMessageBox::No);
    });

    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
    double librarySeconds = 0;
    long result = 0;
    for (auto _ : state) {
        // Cleared for each export, because the total is subtracted from that export's time alone:
        // 0.150 s with 0.001 s of tile writing adds 0.149 s.
        tileSeconds = 0;
        const auto start = std::chrono::steady_clock::now();
        unsigned long io = 0;
        export_applet(0, &record, &io);
        export_applet(1, &record, &io);
        result = static_cast<long>(io);
        librarySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - tileSeconds;
    }
    cbl::setExportDialogFactory({});
    cbl::setMessageHook({});
    // A value of 0 left by the second command counts as success; the check sees the last export.
    if (result != 0)
        state.SkipWithError("the export failed");
    state.counters["library_ms"] = 1000 * librarySeconds / state.iterations();
    state.counters["peak_growth_MB"] = vxbench::peakMegabytes() - before;
}
BENCHMARK(BM_ViewerExport500Hotspots10000Tiles)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
