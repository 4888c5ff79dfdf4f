// The three command-line runs the tests make (weir at full scale, the synthetic row at half
// scale, the sphere at half scale as a full equirectangular image) and the 22 views of 6 MP
// (synthetic/sphere-6mp) at full scale: build/bin/vexora as a child process for the wall time,
// its peak resident size and the peak bytes of its temporary folder; the same work in this
// process, phase by phase (load, align, render, blend and encode), so that what is left of the
// child's wall time is the shell's share (start-up, first show, progress, shut-down). Then per
// set the finer phases (detection, matching, alignment, exposure, the blender's own phases,
// the copy to memory, the JPEG write) with their wall and CPU seconds: CPU over wall is the
// cores the phase kept busy. Arguments name the sets to run (default: all). Data from
// VX_TEST_DATA (default: the shared data folder). --in-process leaves out the child runs,
// --workers=N runs the in-process work on N pool workers;
// VX_BENCH_OUTPUT_DIR names a folder that keeps each set's image as <set>.jpg.
#include "bench_support.h"

#include "app/shell/cmdline/cmdline.h"
#include "app/shell/format_plugins.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/startup.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/render/blending/fmb_blend_v2.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <ctime>
#include <vector>

extern char** environ;

namespace {

using vxbench::Stamp;
using vxbench::stampNow;

std::wstring g_streamFolder; // the render's temporary folder in this process

QString dataDir()
{
    const QByteArray env = qgetenv("VX_TEST_DATA");
    return env.isEmpty() ? QStringLiteral(VX_BENCH_DATA) : QString::fromLocal8Bit(env);
}

qint64 folderBytes(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

struct ChildRun {
    int status = -1;
    double seconds = 0;
    double peakMegabytes = 0;
    double peakTempMegabytes = 0;
};

// Runs the program with its own HOME, settings and temporary folders under root.
ChildRun runChild(const QString& root, const QStringList& args)
{
    const QString temp = root + "/tmp";
    for (const char* name : {"home", "config", "tmp", "runtime"})
        QDir().mkpath(root + "/" + name);
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::vector<std::string> env = {"HOME=" + (root + "/home").toStdString(),
                                    "XDG_CONFIG_HOME=" + (root + "/config").toStdString(),
                                    "TMPDIR=" + temp.toStdString(),
                                    "XDG_RUNTIME_DIR=" + (root + "/runtime").toStdString(),
                                    "QT_QPA_PLATFORM=offscreen"};
    if (const char* path = std::getenv("PATH"))
        env.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string program = VX_BENCH_BIN_DIR "/vexora";
    std::vector<std::string> argv = {program};
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    std::vector<char*> argp;
    for (std::string& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, root.toLocal8Bit().constData());
    ChildRun r;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argp.data(), envp.data()) != 0)
        return r;
    std::atomic<bool> done{false};
    std::atomic<qint64> peakTemp{0};
    std::thread watcher([&] {
        while (!done) {
            const qint64 bytes = folderBytes(temp);
            if (bytes > peakTemp)
                peakTemp = bytes;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.seconds = clock.nsecsElapsed() / 1e9;
    done = true;
    watcher.join();
    posix_spawn_file_actions_destroy(&actions);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    r.peakMegabytes = usage.ru_maxrss / 1024.0;
    r.peakTempMegabytes = peakTemp / 1048576.0;
    return r;
}

// A finer phase: its wall and CPU seconds.
struct Span {
    const char* name;
    double wall = 0, cpu = 0;
};

Span spanOf(const char* name, const Stamp& a, const Stamp& b) { return {name, b.wall - a.wall, b.cpu - a.cpu}; }

// The status texts the document shows as it enters a phase, with their moments.
std::vector<std::pair<std::wstring, Stamp>> g_marks;
void (*g_shellStatus)(const wchar_t*) = nullptr;
void markStatus(const wchar_t* text)
{
    g_marks.emplace_back(text ? text : L"", stampNow());
    if (g_shellStatus)
        g_shellStatus(text);
}

// The first mark with this text at or after index from; its index, or -1.
int findMark(const wchar_t* text, int from)
{
    for (int i = std::max(from, 0); i < int(g_marks.size()); ++i)
        if (g_marks[size_t(i)].first == text)
            return i;
    return -1;
}

struct Phases {
    double load = 0, align = 0, render = 0, encode = 0;
    int width = 0, height = 0;
    size_t batches = 0; // the blender's batches of images that do not overlap
    std::vector<Span> finer;
    double total() const { return load + align + render + encode; }
};

double secondsOf(QElapsedTimer& clock)
{
    const double s = clock.nsecsElapsed() / 1e9;
    clock.restart();
    return s;
}

Phases runInProcess(std::vector<std::wstring> files, const cmdParameters& params, const QString& output)
{
    Phases p;
    cbl::globalConfig.setDefaults();
    cbl::globalConfig.tempPath = g_streamFolder;
    QElapsedTimer clock;
    clock.start();
    g_marks.clear();
    const Stamp start = stampNow();
    cbl::PanoramaProject project(L"bench", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    doc->loadImages(files, true, nullptr, -1, true);
    p.load = secondsOf(clock);
    const Stamp loaded = stampNow();
    const int alignFrom = int(g_marks.size());
    cmdParameters alignParams = params;
    CmdLineProcessor::cmdAlign(alignParams, nullptr, doc);
    p.align = secondsOf(clock);
    const Stamp aligned = stampNow();
    // As the command line does with an image list and -o: the render handed row by row to the
    // JPEG format, without a copy in memory; render and encode are one phase then.
    const CmdRenderSize size = CmdLineProcessor::renderSettings(params, *doc, kJpegSideLimit);
    p.width = size.limitedWidth;
    p.height = size.limitedHeight;
    const int renderFrom = int(g_marks.size());
    cbl::VXRenderer::FmbBlendV2::lastTimings = {};
    ImageSaving saving;
    saving.saveDiskRenderImgAndFlash(*::Formats, doc, nullptr, output.toStdWString(), ::Formats->jpegId, nullptr,
                                     true);
    p.render = secondsOf(clock);
    const Stamp rendered = stampNow();
    const Stamp written = rendered;

    // Detection, matching, alignment and exposure begin at these texts, in this order.
    const wchar_t* texts[4] = {L"Bilder analysieren...", L"Bilder ausrichten...", L"Bilder ausrichten...",
                               L"Belichtung angleichen..."};
    const char* names[4] = {"detection", "matching + RANSAC", "bundle adjustment", "exposure"};
    std::vector<Stamp> at;
    int from = alignFrom;
    for (const wchar_t* text : texts) {
        const int i = findMark(text, from);
        at.push_back(i >= 0 && i < renderFrom ? g_marks[size_t(i)].second : Stamp{});
        if (i >= 0)
            from = i + 1;
    }
    at.push_back(aligned);
    p.finer.push_back(spanOf("load", start, loaded));
    if (at[0].wall > 0)
        p.finer.push_back(spanOf("align: before detection", loaded, at[0]));
    for (int k = 0; k < 4; ++k) {
        int next = k + 1;
        while (next < 4 && at[size_t(next)].wall <= 0)
            ++next;
        if (at[size_t(k)].wall > 0)
            p.finer.push_back(spanOf(names[k], at[size_t(k)], at[size_t(next)]));
    }
    // The render: set-up until the blend's status text, the blender's phases, then the copy
    // into memory and the document's clean-up.
    const int blendMark = findMark(L"Überblenden/Rendern...", renderFrom);
    const Stamp blendStart = blendMark >= 0 ? g_marks[size_t(blendMark)].second : aligned;
    const cbl::VXRenderer::FmbBlendV2::Timings& t = cbl::VXRenderer::FmbBlendV2::lastTimings;
    p.batches = t.batches;
    p.finer.push_back(spanOf("render set-up", aligned, blendStart));
    p.finer.push_back({"blend: source loading", t.preload, t.preloadCpu});
    p.finer.push_back({"blend: render path (draw)", t.draw, t.drawCpu});
    p.finer.push_back({"blend: pyramid build + merge", t.reduceMerge, t.reduceMergeCpu});
    p.finer.push_back({"blend: collapse", t.collapse, t.collapseCpu});
    const Span blend = spanOf("", blendStart, written);
    const double inBlender = t.preload + t.draw + t.reduceMerge + t.collapse;
    const double inBlenderCpu = t.preloadCpu + t.drawCpu + t.reduceMergeCpu + t.collapseCpu;
    // The plug-in pulls rows while the collapse makes them: what it needs after the blend.
    p.finer.push_back({"JPEG write after the blend", blend.wall - inBlender, blend.cpu - inBlenderCpu});
    return p;
}

void printFiner(const char* set, const Phases& p)
{
    double wall = 0, cpu = 0;
    for (const Span& s : p.finer) {
        wall += s.wall;
        cpu += s.cpu;
    }
    std::printf("%s, phase by phase (cores busy: CPU over wall; %zu blend batches)\n", set, p.batches);
    std::printf("  %-30s %8s %6s %8s %6s\n", "phase", "wall s", "%", "CPU s", "cores");
    for (const Span& s : p.finer)
        std::printf("  %-30s %8.2f %5.1f%% %8.2f %6.2f\n", s.name, s.wall, wall > 0 ? 100.0 * s.wall / wall : 0.0,
                    s.cpu, s.wall > 0 ? s.cpu / s.wall : 0.0);
    std::printf("  %-30s %8.2f %6s %8.2f %6.2f\n", "total", wall, "", cpu, wall > 0 ? cpu / wall : 0.0);
}

struct Set {
    const char* name;
    QStringList files;
    QStringList options;
    cmdParameters params;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QApplication app(argc, argv);
    const QString data = dataDir();
    if (!QFileInfo::exists(data + "/real/weir/weir_1.jpg")) {
        std::printf("no test data in %s\n", qPrintable(data));
        return 0;
    }
    ExeDir = QStringLiteral(VX_BENCH_BIN_DIR "/").toStdWString();
    AppDataDir = (root.path() + "/").toStdWString();
    cbl::startup::startEngine();
    cbl::host::fillHostCallbacks();
    cbl::host::setUnattended(true);
    g_shellStatus = panoInterface.setStatus;
    panoInterface.setStatus = markStatus;
    std::string missing;
    if (!cbl::startup::loadFormatPlugins(missing)) {
        std::printf("format plug-ins not usable: %s\n", missing.c_str());
        return 1;
    }
    QDir().mkpath(root.path() + "/stream");
    g_streamFolder = (root.path() + "/stream/").toStdWString();
    cbl::VXRenderer::DiskStreamImgManager::initialize(g_streamFolder);

    const auto list = [&](const QString& folder, const QString& pattern, int first, int count) {
        QStringList files;
        for (int i = first; i < first + count; ++i)
            files << QDir(data + "/" + folder).filePath(pattern.arg(i, 2, 10, QLatin1Char('0')));
        return files;
    };
    std::vector<Set> sets = {
        {"weir", QStringList{data + "/real/weir/weir_1.jpg", data + "/real/weir/weir_2.jpg",
                             data + "/real/weir/weir_3.jpg"}, {}, {}},
        {"row", list("synthetic/row", "view%1.jpg", 0, 9), {"-ps", "0.5"}, {}},
        {"sphere", list("synthetic/sphere", "view%1.jpg", 0, 22), {"-ps", "0.5", "-pE"}, {}},
        {"6mp", list("synthetic/sphere-6mp", "view%1.jpg", 0, 22), {}, {}},
    };
    sets[1].params.scale = 0.5;
    sets[2].params.scale = 0.5;
    sets[2].params.full360 = true;
    QStringList wanted = QCoreApplication::arguments().mid(1);
    // --in-process: without the child runs, for side-by-side timing of the engine's phases.
    const bool inProcessOnly = wanted.removeAll(QStringLiteral("--in-process")) > 0;
    // --workers=N: the in-process runs on a pool of N workers (the child keeps its own).
    for (const QString& a : QStringList(wanted))
        if (a.startsWith(QStringLiteral("--workers="))) {
            wanted.removeAll(a);
            cbl::ThreadPool::pool.stop();
            cbl::ThreadPool::pool.start(std::max(a.mid(10).toInt(), 1));
        }
    sets.erase(std::remove_if(sets.begin(), sets.end(),
                              [&](const Set& s) {
                                  return (!wanted.isEmpty() && !wanted.contains(QString::fromLatin1(s.name))) ||
                                         !QFileInfo::exists(s.files.value(0));
                              }),
               sets.end());

    const ChildRun idle = inProcessOnly ? ChildRun{} : runChild(root.path() + "/idle", {"-x"});
    std::printf("start-up and shut-down alone (vexora -x): %.2f s, peak %.0f MB\n", idle.seconds, idle.peakMegabytes);
    // shell: the child's wall time less the phases in process; -x %: start-up and shut-down
    // alone against the run's wall time (the two estimates of the shell's share).
    std::printf("%-7s %6s %7s %7s %7s %7s %7s %7s %8s %6s %8s %9s\n", "set", "status", "wall s", "load", "align",
                "render", "encode", "shell", "shell %", "-x %", "peak MB", "temp MB");
    std::vector<Phases> finer;
    for (Set& s : sets) {
        const QString folder = root.path() + "/" + s.name;
        QDir().mkpath(folder);
        const ChildRun child = inProcessOnly ? ChildRun{}
                                             : runChild(folder, QStringList{"-pA", "-pR"} + s.options +
                                                                    QStringList{"-o", folder + "/out.jpg", "-x"} +
                                                                    s.files);
        std::vector<std::wstring> files;
        for (const QString& f : s.files)
            files.push_back(f.toStdWString());
        const Phases p = runInProcess(files, s.params, folder + "/in-process.jpg");
        // VX_BENCH_OUTPUT_DIR keeps each set's image, to compare builds byte for byte.
        const QString keep = QString::fromLocal8Bit(qgetenv("VX_BENCH_OUTPUT_DIR"));
        if (!keep.isEmpty()) {
            const QString kept = keep + "/" + s.name + ".jpg";
            QFile::remove(kept);
            QFile::copy(folder + "/in-process.jpg", kept);
        }
        const double shell = std::max(0.0, child.seconds - p.total());
        const double share = child.seconds > 0 ? 100.0 / child.seconds : 0.0;
        std::printf("%-7s %6d %7.2f %7.2f %7.2f %7.2f %7.2f %7.2f %7.1f%% %5.1f%% %8.0f %9.1f   (%d x %d)\n",
                    s.name, child.status, child.seconds, p.load, p.align, p.render, p.encode, shell, shell * share,
                    idle.seconds * share, child.peakMegabytes, child.peakTempMegabytes, p.width, p.height);
        finer.push_back(p);
    }
    std::printf("workers %d in process (%d processors)\n", cbl::ThreadPool::pool.threadCount(),
                QThread::idealThreadCount());
    for (size_t i = 0; i < sets.size(); ++i)
        printFiner(sets[i].name, finer[i]);
    cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
    cbl::startup::stopEngine();
    return 0;
}
