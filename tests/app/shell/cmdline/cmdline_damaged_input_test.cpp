// Damaged input and scarce memory on the command line: JPEGs whose data ends before their
// rows, projects whose images or geometry no longer agree with what they stored, runs under a
// tight address-space limit and runs pinned to few CPUs. Each run is a child process measured
// for its peak resident memory; each ends with its status and a message naming the cause.
#include "tests/app/shell/cmdline/cmdline_input_fixture.h"
#include "tests/engine/imaging/formats/jpeg_read_fixtures.h"
#include "tests/support/affinity_cpus.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vxtest::cmdline;

constexpr qint64 kMiB = qint64(1) << 20;

struct Launch {
    QStringList args;
    qint64 addressLimit = 0; // bytes; 0: none
    int cpus = 0;            // pinned to the first cpus of this process's own; 0: not pinned
    bool countWorkers = false;
};

struct Measured {
    int status = -1; // -2: killed by a signal
    QByteArray err;
    qint64 peakBytes = 0;
    int mostWorkers = -1; // the most pool workers seen at once, when counted
};

// The threads of pid named as the pool names its workers.
int workerThreads(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    int count = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "vx-worker")
            ++count;
    }
    return count;
}

// What the runner reports: the program's pid once it started, its peak once it ended.
struct Report {
    pid_t pid = 0;
    qint64 peakBytes = 0;
};

Report readReport(const QString& path)
{
    Report r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("pid "))
            r.pid = pid_t(line.mid(4).toInt());
        else if (line.startsWith("peak "))
            r.peakBytes = line.mid(5).toLongLong();
    }
    return r;
}

class CmdLineDamagedInput : public CmdLineCopiedInputs {
protected:
    // Starts build/bin/vexora as the harness does, but under the small runner that measures its
    // peak resident memory (forked from this large test process, the program's figure would
    // include the test's own memory); waits for its end with one generous limit.
    Measured launch(const Launch& l)
    {
        const QProcessEnvironment env = childEnvironment();
        const QString reportPath = QDir(root.path()).filePath("peak.txt");
        QFile::remove(reportPath);
        std::vector<QByteArray> envBytes, argBytes;
        for (const QString& entry : env.toStringList())
            envBytes.push_back(entry.toLocal8Bit());
        argBytes.push_back(QByteArrayLiteral(VX_BIN_DIR "/testtools/peak_run"));
        argBytes.push_back(QFile::encodeName(reportPath));
        argBytes.push_back(QFile::encodeName(program()));
        for (const QString& a : l.args)
            argBytes.push_back(QFile::encodeName(a));
        std::vector<char*> envp, argv;
        for (QByteArray& b : envBytes)
            envp.push_back(b.data());
        envp.push_back(nullptr);
        for (QByteArray& b : argBytes)
            argv.push_back(b.data());
        argv.push_back(nullptr);
        const QByteArray dir = QFile::encodeName(folder("start"));
        const QByteArray errPath = QFile::encodeName(QDir(root.path()).filePath("stderr.txt"));

        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        if (l.cpus > 0) {
            cpu_set_t own;
            CPU_ZERO(&own);
            EXPECT_EQ(::sched_getaffinity(0, sizeof own, &own), 0);
            pinned = vxtest::firstCpus(own, l.cpus);
        }

        Measured m;
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int err = ::open(errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int null = ::open("/dev/null", O_RDWR);
            if (err < 0 || null < 0 || ::chdir(dir.constData()) != 0)
                ::_exit(127);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(err, 2);
            ::setpgid(0, 0); // the runner and the program end together on a hung run
            if (l.addressLimit > 0) {
                const rlimit limit{rlim_t(l.addressLimit), rlim_t(l.addressLimit)};
                ::setrlimit(RLIMIT_AS, &limit);
            }
            if (l.cpus > 0)
                ::sched_setaffinity(0, sizeof pinned, &pinned);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            return m;
        }
        QElapsedTimer waited;
        waited.start();
        int status = 0;
        for (;;) {
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid)
                break;
            if (done < 0) {
                ADD_FAILURE() << "waitpid failed";
                return m;
            }
            if (l.countWorkers) {
                const Report report = readReport(reportPath);
                if (report.pid > 0)
                    m.mostWorkers = std::max(m.mostWorkers, workerThreads(report.pid));
            }
            if (waited.elapsed() > 240000) {
                ::kill(-pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "vexora did not finish: " << l.args.join(' ').toStdString();
                return m;
            }
            QThread::msleep(l.countWorkers ? 5 : 20);
        }
        m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        m.peakBytes = readReport(reportPath).peakBytes;
        EXPECT_GT(m.peakBytes, 0) << "the runner gave no peak (status " << m.status << ")";
        QFile err(QString::fromLocal8Bit(errPath));
        if (err.open(QIODevice::ReadOnly))
            m.err = err.readAll();
        return m;
    }

    // weir_2 with its frame header claiming width x height; its data is what it was.
    QString patchedWeir(const QString& name, int width, int height)
    {
        QByteArray bytes = contents(data("real/weir/weir_2.jpg"));
        EXPECT_TRUE(claimSize(bytes, width, height));
        writeFile(start(name), bytes);
        return start(name);
    }

    // The few-hundred-byte JPEG claiming 20000 x 20000, grown to 195 kB by zeros after its
    // end or inside its scan, so that its size no longer gives it away.
    QString paddedClaim(const QString& name, bool insideScan)
    {
        const QString path = start(name);
        makeClaimingJpeg(path, 20000, 20000);
        QByteArray bytes = contents(path);
        const QByteArray zeros(195 * 1024 - bytes.size(), '\0');
        if (insideScan)
            bytes.insert(bytes.size() - 2, zeros);
        else
            bytes.append(zeros);
        writeFile(path, bytes);
        return path;
    }
};

// JPEGs whose scan ends long before the rows their header claims: refused as damaged with
// status 3, naming the file, after decoding no more than the data holds.
TEST_F(CmdLineDamagedInput, JpegsCutShortAreRefusedAsDamaged)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QStringList photos = copiedWeir();
    struct Case {
        const char* name;
        QString file;
    };
    const Case cases[] = {
        {"weir_2 claiming 16000 x 16000", patchedWeir("tall16000.jpg", 16000, 16000)},
        {"weir_2 claiming 20000 x 20000", patchedWeir("tall20000.jpg", 20000, 20000)},
        {"a lying JPEG padded after its end", paddedClaim("padded.jpg", false)},
        {"a lying JPEG padded inside its scan", paddedClaim("stuffed.jpg", true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Measured r = launch({{"-pA", "-pR", "-o", "out.jpg", "-x", photos[0], c.file, photos[2]}});
        EXPECT_EQ(r.status, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QFileInfo(c.file).fileName().toUtf8())) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("damaged")) << r.err.toStdString();
        EXPECT_LT(r.peakBytes, 500 * kMiB);
        EXPECT_FALSE(QFileInfo::exists(start("out.jpg")));
    }
    expectUnchanged(photos);
}

// A project whose image was replaced by one of another size is refused from the image's
// header: the replacement's pixels are never decoded.
TEST_F(CmdLineDamagedInput, ReplacedProjectImageIsRefusedBeforeDecoding)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QStringList photos = copiedWeir();
    const QString projectPath = start("weir.vxp");
    ASSERT_NO_FATAL_FAILURE(saveWeirMultiRow(projectPath, photos, false));
    const QByteArray saved = contents(projectPath);
    const QByteArray original = contents(photos[1]);

    struct Case {
        const char* name;
        std::function<void(const QString&)> replace;
    };
    const Case cases[] = {
        // Small on disk, 300 MB once decoded.
        {"a genuine 10000 x 7500 picture",
         [](const QString& p) { ASSERT_TRUE(jpegtest::writeJpeg(p, 10000, 7500, {90, 120, 150})); }},
        {"weir_2 claiming 16000 x 16000", [&](const QString& p) {
             QFile::remove(p);
             QFile::rename(patchedWeir("patched.jpg", 16000, 16000), p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.replace(photos[1]);
        const Measured r = launch({{"-pR", "-o", "out.jpg", "-x", projectPath}});
        EXPECT_EQ(r.status, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("the size of an image has changed")) << r.err.toStdString();
        EXPECT_LT(r.peakBytes, 200 * kMiB);
        EXPECT_EQ(contents(projectPath), saved);
        EXPECT_FALSE(QFileInfo::exists(start("out.jpg")));
    }
    // With its own image back the project renders.
    writeFile(photos[1], original);
    const Measured good = launch({{"-pR", "-o", "out.jpg", "-x", projectPath}});
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
}

// A pinned run starts no more pool workers than it has CPUs.
TEST_F(CmdLineDamagedInput, PinnedRunStartsFewWorkers)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    cpu_set_t own;
    CPU_ZERO(&own);
    ASSERT_EQ(::sched_getaffinity(0, sizeof own, &own), 0);
    if (CPU_COUNT(&own) < 2)
        GTEST_SKIP() << "this process may use one CPU only";
    Launch l{QStringList{"-pA", "-x"} + weir()};
    l.cpus = 2;
    l.countWorkers = true;
    const Measured r = launch(l);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_GE(r.mostWorkers, 1) << "no worker was seen";
    EXPECT_LE(r.mostWorkers, 2);
}

// A multi-row project, aligned or rendered, whose first image's field of view was damaged (4
// bytes in the middle of the stored double) no longer agrees with its other images: it is
// refused as damaged before the render, which would be many times the panorama's size. Bytes
// of the thumbnail may be anything. The undamaged projects render.
TEST_F(CmdLineDamagedInput, DamagedMultiRowGeometryIsRefused)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const QStringList photos = copiedWeir();
    struct Damage {
        const char* name;
        int fromFov; // bytes from the start of the first field of view
        QByteArray bytes;
    };
    const Damage damages[] = {
        {"field of view 3.6 degrees", 3, QByteArray("\xfe\xda\x26\x0d", 4)},
        {"field of view a sixteenth", 6, QByteArray("\xfb\x3f", 2)},
    };
    for (const bool rendered : {true, false}) {
        SCOPED_TRACE(rendered ? "rendered" : "aligned");
        const QString projectPath = start("weir.vxp");
        double fov = 0;
        ASSERT_NO_FATAL_FAILURE(saveWeirMultiRow(projectPath, photos, rendered, &fov));
        const QByteArray saved = contents(projectPath);
        QFile::remove(start("good.jpg"));
        const Measured good = launch({{"-pR", "-o", "good.jpg", "-x", projectPath}});
        ASSERT_EQ(good.status, 0) << good.err.toStdString();
        ASSERT_GT(decode(start("good.jpg")).width, 0);

        // Every image stores its field of view, yaw, pitch and roll in a row; the first
        // image's field of view is the first double of the first such row.
        const int at = saved.indexOf(QByteArray(reinterpret_cast<const char*>(&fov), 8));
        ASSERT_GT(at, 0) << "the first field of view is not in the project";
        const int thumbnail = saved.indexOf(QByteArray("\xff\xd8", 2));
        ASSERT_GT(thumbnail, 0);
        const int thumbnailEnd = saved.indexOf(QByteArray("\xff\xd9", 2), thumbnail);
        ASSERT_GT(thumbnailEnd, thumbnail + 16);
        ASSERT_LT(thumbnailEnd, at);

        const QString broken = start("broken.vxp");
        for (const Damage& d : damages) {
            SCOPED_TRACE(d.name);
            QByteArray damaged = saved;
            damaged.replace((thumbnail + thumbnailEnd) / 2, 4, QByteArray(4, '\0')); // inside the thumbnail
            damaged.replace(at + d.fromFov, d.bytes.size(), d.bytes);
            writeFile(broken, damaged);
            const Measured r = launch({{"-pR", "-o", "out.jpg", "-x", broken}});
            EXPECT_EQ(r.status, 3) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("damaged")) << r.err.toStdString();
            EXPECT_LT(r.peakBytes, 500 * kMiB);
            EXPECT_EQ(contents(broken), damaged) << "the project is never written";
            EXPECT_FALSE(QFileInfo::exists(start("out.jpg")));
        }
    }
}

// The list of connected images near the end of a multi-row project: its count, then one index
// into the images per entry. -1 when the project holds no such list of n entries.
int connectedListAt(const QByteArray& project, int n)
{
    const auto intAt = [&](int at) {
        int32_t v;
        std::memcpy(&v, project.constData() + at, 4);
        return v;
    };
    for (int at = project.size() - 4 * (n + 1); at >= 0; --at) {
        if (intAt(at) != n)
            continue;
        std::vector<int> seen;
        for (int k = 0; k < n; ++k)
            seen.push_back(intAt(at + 4 + 4 * k));
        std::sort(seen.begin(), seen.end());
        bool permutation = true;
        for (int k = 0; k < n; ++k)
            permutation = permutation && seen[size_t(k)] == k;
        if (permutation)
            return at;
    }
    return -1;
}

// A rendered multi-row project whose list of connected images names one image twice or an
// image it does not have is refused as damaged before the render: never a crash of two
// workers building one image at once, never a panorama without one of its photos. Several
// runs each, as a race shows only now and then.
TEST_F(CmdLineDamagedInput, DamagedConnectedImageListIsRefused)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const QStringList photos = copiedWeir();
    const QString projectPath = start("weir.vxp");
    ASSERT_NO_FATAL_FAILURE(saveWeirMultiRow(projectPath, photos, true));
    const QByteArray saved = contents(projectPath);
    const int list = connectedListAt(saved, 3);
    ASSERT_GT(list, 0) << "no list of the three connected images";
    int two = -1; // the entry that names image 2
    for (int k = 0; k < 3; ++k)
        if (saved.at(list + 4 + 4 * k) == 2)
            two = list + 4 + 4 * k;
    ASSERT_GT(two, 0);

    const QString broken = start("damaged.vxp");
    for (const int32_t index : {0, 1, 255}) {
        SCOPED_TRACE("image 2 named as " + std::to_string(index));
        QByteArray damaged = saved;
        damaged.replace(two, 4, QByteArray(reinterpret_cast<const char*>(&index), 4));
        writeFile(broken, damaged);
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            QFile::remove(start("out.jpg"));
            const Measured r = launch({{"-pR", "-o", "out.jpg", "-x", broken}});
            EXPECT_EQ(r.status, 3) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("damaged")) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("damaged.vxp")) << r.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(start("out.jpg")));
        }
        EXPECT_EQ(contents(broken), damaged) << "the project is never written";
    }
}

// Runs that run out of address space say so, naming the step, with the memory status: not
// a missing format, a failed save or an unaligned panorama. Each thread takes address space of
// its own, so the runs are pinned to two CPUs: the same threads on every machine, and limits
// that fail at a step on each of them (the plug-ins, the images, the alignment or the render).
TEST_F(CmdLineDamagedInput, RunsShortOfMemorySaySo)
{
    VX_REQUIRE_DATA("synthetic/sphere-6mp/view00.jpg");
    VX_REQUIRE_RENDER();
    struct Case {
        const char* name;
        QStringList inputs;
        qint64 limit;
    };
    const Case cases[] = {
        {"the weir in 300 MB", weir(), 300 * kMiB},
        {"the weir in 350 MB", weir(), 350 * kMiB},
        {"the 6 MP sphere in 700 MB", views("sphere-6mp", 22), 700 * kMiB},
    };
    const char* const otherCauses[] = {"Required image format", "Error saving panorama!", "Panorama not aligned",
                                       "Error loading images"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l{QStringList{"-pA", "-pR", "-o", "out.jpg", "-x"} + c.inputs};
        l.addressLimit = c.limit;
        l.cpus = 2;
        const Measured r = launch(l);
        EXPECT_EQ(r.status, 7) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Not enough memory while")) << r.err.toStdString();
        for (const char* other : otherCauses)
            EXPECT_FALSE(r.err.contains(other)) << r.err.toStdString();
    }
}

} // namespace
