// The tour gallery's scan of an output folder holding 1000 parameter files of 20 KB: time per
// scan (target below 0.5 s) and peak memory, which must follow the largest file, not the sum
// of all (20 MB).
#include "bench_support.h"

#include "viewerexport/json_gallery.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

QByteArray parameterFile(int i)
{
    QByteArray text = "VexoraViewerParams = {\n\"vexoraViewer\": {\n\"node\": {\n"
                      "\t\"image\": {\"levels\":1},\n\t\"view\": {\"shortdescription\": \"Szene " +
                      QByteArray::number(i) + "\"},\n\t\"location\": {\"lat\": 1.5},\n\t\"hotspot\": [";
    while (text.size() < 20 * 1024)
        text += "{\"bitmap\": \"marker.png\", \"position\": \"10.0000,20.0000\"},";
    text.chop(1);
    return text + "]\n},\n\"version\": \"4.1\"\n}\n}";
}

void BM_GalleryScan1000Files(benchmark::State& state)
{
    QTemporaryDir dir;
    for (int i = 0; i < 1000; ++i) {
        QFile f(dir.path() + QStringLiteral("/scene%1.js").arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write(parameterFile(i)) < 0)
            state.SkipWithError("cannot write the folder");
    }
    const std::wstring folder = (dir.path() + QLatin1Char('/')).toStdWString();
    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
    int entries = 0;
    for (auto _ : state) {
        QJsonArray gallery;
        QJsonObject location;
        cbl::JsonGallery::createGalleryJSON(gallery, L"own.js", folder.c_str(), L"", location);
        entries = gallery.size();
        benchmark::DoNotOptimize(gallery);
    }
    state.counters["entries"] = entries;
    state.counters["peak_growth_MB"] = vxbench::peakMegabytes() - before;
}
BENCHMARK(BM_GalleryScan1000Files)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
