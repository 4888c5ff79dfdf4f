#pragma once
// The harness of the command-line program tests: build/bin/vexora started in a folder of its
// own with a private home, settings and temporary folder, waited for with one generous limit.
#include "app/shell/format_plugins.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/interpolation/byte_luts.h"
#include "engine/registration/registration_config.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_output.h"
#include "engine/document/input_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/support/test_data.h"
#include "tests/support/program_environment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <sys/resource.h>

namespace vxtest::cmdline {

// The multi-row render to disk is built on its own branch; until it is merged every run that
// must write a panorama is skipped.
constexpr bool kMultiRowRenders = true;
#define VX_REQUIRE_RENDER()                                                                            \
    do {                                                                                               \
        if (!kMultiRowRenders)                                                                         \
            GTEST_SKIP() << "the multi-row render (PanoramaMultiRow::render, renderToDisk) is missing"; \
    } while (0)

// Sets the address-space limit in the child, between fork and exec.
class LimitedProcess : public QProcess {
public:
    explicit LimitedProcess(qint64 bytes) : bytes_(bytes) {}

protected:
    void setupChildProcess() override
    {
        if (bytes_ > 0) {
            const rlimit limit{static_cast<rlim_t>(bytes_), static_cast<rlim_t>(bytes_)};
            ::setrlimit(RLIMIT_AS, &limit);
        }
    }

private:
    qint64 bytes_;
};

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The program's own error texts; none may show in a run that succeeds.
const char* const kErrorTexts[] = {"Error loading images", "Error saving panorama!", "No input images",
                                   "Panorama not aligned", "not available", "Fehler", "Error loading project",
                                   "left out of the panorama"};

class CmdLineProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(program()).isExecutable()) {
            GTEST_SKIP() << "build/bin/vexora is not built";
        }
        for (const char* name : {"home", "config", "tmp", "runtime", "start"})
            ASSERT_TRUE(QDir(root.path()).mkpath(name));
        QFile::setPermissions(folder("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
    }
    static QString program() { return QStringLiteral(VX_BIN_DIR "/vexora"); }
    static QString data(const QString& relative)
    {
        return QDir(QString::fromStdString(vxtest::dataDir())).filePath(relative);
    }
    static QStringList weir()
    {
        return {data("real/weir/weir_1.jpg"), data("real/weir/weir_2.jpg"), data("real/weir/weir_3.jpg")};
    }
    static std::vector<std::wstring> weirFiles()
    {
        std::vector<std::wstring> files;
        for (const QString& f : weir())
            files.push_back(f.toStdWString());
        return files;
    }
    static QStringList views(const QString& set, int count)
    {
        QStringList files;
        for (int i = 0; i < count; ++i)
            files << data(QStringLiteral("synthetic/%1/view%2.jpg").arg(set).arg(i, 2, 10, QLatin1Char('0')));
        return files;
    }
    QString folder(const char* name) const { return QDir(root.path()).filePath(QString::fromLatin1(name)); }
    QString start(const QString& name) const { return QDir(folder("start")).filePath(name); }
    QString settingsFile() const { return folder("config") + "/Corbelle/Vexora3Zel/Vexora.INI"; }

    // The environment of a run: a private home, settings and temporary folder (tmp unless
    // given), no display, the splash closed at once, then the test's own entries.
    QProcessEnvironment childEnvironment(const QString& tmp = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", folder("home"));
        env.insert("XDG_CONFIG_HOME", folder("config"));
        env.insert("XDG_RUNTIME_DIR", folder("runtime"));
        env.insert("TMPDIR", tmp.isEmpty() ? folder("tmp") : tmp);
        vxtest::closeSplashAtOnce(env);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        for (const auto& [name, value] : environment)
            value.isEmpty() ? env.remove(name) : env.insert(name, value);
        return env;
    }
    // Starts the program in the start folder; memoryLimit: bytes of address space it may take
    // (0: no limit).
    std::unique_ptr<LimitedProcess> launch(const QStringList& args, qint64 memoryLimit = 0,
                                           const QString& tmp = QString()) const
    {
        auto p = std::make_unique<LimitedProcess>(memoryLimit);
        p->setProcessEnvironment(childEnvironment(tmp));
        p->setWorkingDirectory(folder("start"));
        p->start(program(), args);
        EXPECT_TRUE(p->waitForStarted()) << args.join(' ').toStdString();
        return p;
    }
    // Waits for the end of a run with one generous limit: a box that waited for an answer
    // would hang, and fails here instead.
    static Result finish(LimitedProcess& p)
    {
        Result r;
        // waitForFinished answers false for a run that has already ended.
        if (p.state() != QProcess::NotRunning && !p.waitForFinished(240000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "vexora did not finish: " << p.arguments().join(' ').toStdString();
            return r;
        }
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }
    Result run(const QStringList& args, qint64 memoryLimit = 0) { return finish(*launch(args, memoryLimit)); }

    static void expectNoErrorText(const Result& r)
    {
        for (const char* text : kErrorTexts)
            EXPECT_FALSE(r.err.contains(text)) << r.err.toStdString();
    }

    // Stitches and renders the weir photographs as a single row in this process and saves the
    // project at path; the rendered size goes to width and height, the rendered crop to crop.
    static void saveRenderedWeirRow(const QString& path, int& width, int& height, cbl::_tRotatedRect* crop = nullptr)
    {
        vxtest::RecordingHost host;
        const cbl::_CONFIG savedConfig = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        cbl::singlerow::fillSingleRowTables();
        cbl::ByteLUTs::fill();
        cbl::ThreadPool::pool.start(2);
        cbl::VXRenderer::DiskStreamImgManager::initialize(host.tempFolder());
        {
            cbl::PanoramaProject project(L"row", 1, 0);
            auto* doc = static_cast<cbl::singlerow::PanoramaSingleRow*>(project.document);
            std::vector<std::wstring> files = weirFiles();
            EXPECT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
            EXPECT_TRUE(doc->Stitch(false, false, nullptr, nullptr, true));
            doc->calcCrop(false);
            EXPECT_TRUE(doc->render());
            if (doc->panoImage) {
                width = doc->panoImage->width;
                height = doc->panoImage->height;
            }
            if (crop)
                *crop = doc->renderedCrop;
            EXPECT_TRUE(cbl::ProjectFile::saveProject(path.toStdWString(), &project));
        }
        cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
        cbl::ThreadPool::pool.stop();
        cbl::globalConfig = savedConfig;
    }

    QTemporaryDir root;
    // Set in (or, with an empty value, taken out of) the environment of the next runs.
    std::vector<std::pair<QString, QString>> environment;
};

// The written panorama, read back through the JPEG plug-in.
struct Decoded {
    int width = 0, height = 0;
    double lumaDeviation = 0;
};

inline Decoded decode(const QString& path)
{
    if (!::Formats) {
        const std::wstring saved = ExeDir;
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        std::string missing;
        cbl::startup::loadFormatPlugins(missing);
        ExeDir = saved;
    }
    Decoded d;
    if (!::Formats)
        return d;
    cbl::InputImage image(path.toStdWString(), nullptr, 0);
    const cbl::PanoImage* full = image.fullImage;
    if (image.loadResult != cbl::imgIOOk || !full)
        return d;
    d.width = full->width;
    d.height = full->height;
    double sum = 0, squares = 0, n = 0;
    for (int y = 0; y < full->height; y += 2)
        for (int x = 0; x < full->width; x += 2) {
            const unsigned char* p = full->rows[y] + 4 * x;
            const double luma = 0.299 * p[2] + 0.587 * p[1] + 0.114 * p[0];
            sum += luma;
            squares += luma * luma;
            ++n;
        }
    if (n > 0)
        d.lumaDeviation = std::sqrt(std::max(0.0, squares / n - (sum / n) * (sum / n)));
    return d;
}

// The photos (the weir's) aligned as a multi-row panorama in this process and saved at path;
// rendered as well when render is set (the project then stores its rendered section).
// firstFov: the first image's field of view as saved.
inline void saveWeirMultiRow(const QString& path, const QStringList& photos, bool render, double* firstFov = nullptr)
{
    decode(QString()); // loads the format plug-ins into this process
    ASSERT_TRUE(::Formats);
    vxtest::RecordingHost host;
    const cbl::_CONFIG savedConfig = cbl::globalConfig;
    cbl::globalConfig.setDefaults();
    cbl::ThreadPool::pool.start(2);
    cbl::VXRenderer::DiskStreamImgManager::initialize(host.tempFolder());
    {
        cbl::PanoramaProject project(L"weir", 1, 2);
        auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
        std::vector<std::wstring> files;
        for (const QString& p : photos)
            files.push_back(p.toStdWString());
        EXPECT_TRUE(doc->loadImages(files, true, nullptr, -1, true));
        project.options.panoConfig.detection = 1;
        SetRegistrationQuality(&project.options.registration, 1);
        doc->StitchMultirow(true, true, false, false);
        EXPECT_EQ(project.status.stitchState, 10);
        if (render) {
            // As the command line sets it up: the section the images cover, 8-bit pixels.
            project.options.pixelType = cbl::tPixelType::pixRGBA8;
            doc->calcCrop(false);
            EXPECT_TRUE(doc->render());
        }
        if (firstFov && !doc->images.empty())
            *firstFov = doc->images[0]->projection.hFov;
        EXPECT_TRUE(cbl::ProjectFile::saveProject(path.toStdWString(), &project));
    }
    cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
    cbl::ThreadPool::pool.stop();
    cbl::globalConfig = savedConfig;
}

} // namespace vxtest::cmdline
