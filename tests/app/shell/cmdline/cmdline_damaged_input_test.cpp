// Damaged input and scarce memory on the command line: JPEGs whose data ends before their
// rows, projects whose images or geometry no longer agree with what they stored, runs under a
// tight address-space limit and runs pinned to few CPUs. Each run is a child process measured
// for its peak resident memory; each ends with its status and a message naming the cause.
#include "tests/app/shell/cmdline/cmdline_input_fixture.h"
#include "tests/engine/imaging/formats/jpeg_read_fixtures.h"
#include "tests/support/affinity_cpus.h"
#include "tests/support/exposure_blocks.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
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

QByteArray doubleBytes(double v) { return QByteArray(reinterpret_cast<const char*>(&v), 8); }

// Numbers of a saved project that the program never writes: a NaN or an infinity in a photo's
// exposure (which rendered that photo black), in the match amount (a black panorama), a zero
// colour factor (a colour cast) and a single-row crop with a corner zeroed (a sliver). Each is
// refused as damaged, naming the file, before anything is rendered; nothing is written. A red
// fitted factor of 0 is the file's way of saying "not fitted": that project renders as the
// same project with no fitted white balance does, byte for byte.
TEST_F(CmdLineDamagedInput, DamagedNumbersAreRefusedBeforeTheRender)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const QStringList photos = copiedWeir();
    const QString multiPath = start("weir.vxp"), singlePath = start("row.vxp");
    ASSERT_NO_FATAL_FAILURE(saveWeirMultiRow(multiPath, photos, true));
    int width = 0, height = 0;
    ASSERT_NO_FATAL_FAILURE(saveRenderedWeirRow(singlePath, width, height));
    const QByteArray multi = contents(multiPath), single = contents(singlePath);

    // Multi-row: the connected list, then the match amount and two flags, then the blocks; the
    // white balance flags and the three colour factors follow the blocks.
    const int list = connectedListAt(multi, 3);
    ASSERT_GT(list, 0);
    constexpr int kBlock = vxtest::kExposureBlockBytes;
    const int match = list + 16, blocks = match + 10, factors = blocks + 3 * kBlock + 2;
    ASSERT_EQ(vxtest::exposureBlocksAt(multi, 3), blocks);
    const int rowBlocks = vxtest::exposureBlocksAt(single, 3);
    ASSERT_GT(rowBlocks, 0);
    // The single-row crop: present, four corners in 1/256 pixel, shift, colour; then an empty
    // history and no hotspots.
    const int crop = single.size() - 52;
    ASSERT_EQ(single.mid(crop, 4), QByteArray("\x01\0\0\0", 4));
    ASSERT_EQ(single.right(8), QByteArray(8, '\0'));

    const QByteArray nan(8, '\xff'), inf = doubleBytes(HUGE_VAL);
    struct Damage {
        const char* name;
        bool singleRow;
        int at;
        QByteArray bytes;
    };
    const Damage damages[] = {
        {"photo 2's brightness NaN (its top half 0xFFFFFFFF)", false, blocks + 2 * kBlock + 81, QByteArray(4, '\xff')},
        {"photo 2's brightness +inf", false, blocks + 2 * kBlock + 77, inf},
        {"photo 0's brightness NaN", false, blocks + 77, nan},
        {"photo 0's gain NaN", false, blocks + 5, nan},
        {"photo 1's gain +inf", false, blocks + kBlock + 5, inf},
        {"the match amount NaN", false, match, nan},
        {"the match amount +inf", false, match, inf},
        {"photo 1's fitted blue factor 0", false, blocks + kBlock + 109 + 16, doubleBytes(0.0)},
        {"photo 2's reference red 0", false, blocks + 2 * kBlock + 157, doubleBytes(0.0)},
        {"the red colour factor 0", false, factors, doubleBytes(0.0)},
        {"the blue colour factor 0", false, factors + 16, doubleBytes(0.0)},
        {"the left photo's brightness +inf (one bit: 0x3F to 0x7F)", true, rowBlocks + 77 + 7, QByteArray("\x7f", 1)},
        {"the left photo's gain NaN", true, rowBlocks + 5, nan},
        {"the crop's top-right x zeroed", true, crop + 4 + 8, QByteArray(4, '\0')},
        {"the crop's bottom-left y zeroed", true, crop + 4 + 28, QByteArray(4, '\0')},
    };
    const QString broken = start("damaged.vxp");
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        QByteArray damaged = d.singleRow ? single : multi;
        damaged.replace(d.at, d.bytes.size(), d.bytes);
        writeFile(broken, damaged);
        QFile::remove(start("out.jpg"));
        const Measured r = launch({{"-pR", "-o", "out.jpg", "-x", broken}});
        EXPECT_EQ(r.status, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("the project file is damaged")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("damaged.vxp")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(start("out.jpg")));
        EXPECT_EQ(contents(broken), damaged) << "the project is never written";
    }

    // Photo 0 has a fitted white balance; a red factor of 0 reads as none fitted.
    const auto render = [&](const QByteArray& project, const QString& out) {
        writeFile(broken, project);
        const Measured r = launch({{"-pR", "-o", out, "-x", broken}});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return contents(start(out));
    };
    ASSERT_NE(multi.mid(blocks + 109, 8), doubleBytes(1.0)) << "photo 0 has no fitted white balance";
    QByteArray zeroRed = multi, unfitted = multi;
    zeroRed.replace(blocks + 109, 8, doubleBytes(0.0));
    for (int k = 0; k < 3; ++k)
        unfitted.replace(blocks + 109 + 8 * k, 8, doubleBytes(1.0));
    const QByteArray asUnfitted = render(unfitted, "unfitted.jpg");
    EXPECT_GT(asUnfitted.size(), 0);
    EXPECT_EQ(render(zeroRed, "zero-red.jpg"), asUnfitted);
    EXPECT_NE(render(multi, "undamaged.jpg"), asUnfitted) << "the fitted factors make a difference";
    EXPECT_GT(render(single, "row.jpg").size(), 0);
}

// Runs that run out of address space say so, naming the step, with the memory status: not
// a missing format, a failed save or an unaligned panorama. Each thread takes address space of
// its own, so the runs are pinned to two CPUs: the same threads on every machine, and limits
// that fail at a step on each of them (the plug-ins, the images, the alignment or the render).
// Where a thread's stack finds no room is up to the machine's load; the JPEG writer's threads
// are refused outright instead.
TEST_F(CmdLineDamagedInput, RunsShortOfMemorySaySo)
{
    VX_REQUIRE_DATA("synthetic/sphere-6mp/view00.jpg");
    VX_REQUIRE_RENDER();
    struct Case {
        const char* name;
        QStringList inputs;
        qint64 limit;
        bool noThreadRoom = false; // no thread but the main one's may start threads
    };
    const Case cases[] = {
        {"the weir in 300 MB", weir(), 300 * kMiB},
        {"the weir in 350 MB", weir(), 350 * kMiB},
        {"the 6 MP sphere in 700 MB", views("sphere-6mp", 22), 700 * kMiB},
        {"the weir without room for the writer's threads", weir(), 0, true},
    };
    const char* const otherCauses[] = {"Required image format", "Error saving panorama!", "Panorama not aligned",
                                       "Error loading images"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l{QStringList{"-pA", "-pR", "-o", "out.jpg", "-x"} + c.inputs};
        l.addressLimit = c.limit;
        l.cpus = 2;
        const QString preload = QStringLiteral(VX_BIN_DIR "/testtools/no_thread_room.so");
        environment = {{"LD_PRELOAD", c.noThreadRoom ? preload : QString()}};
        const Measured r = launch(l);
        EXPECT_EQ(r.status, 7) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Not enough memory while")) << r.err.toStdString();
        for (const char* other : otherCauses)
            EXPECT_FALSE(r.err.contains(other)) << r.err.toStdString();
    }
}

// A small file system of its own, mounted for the test's life; skipped where mounting is not
// allowed (not root, or no tmpfs).
class SmallDisk {
public:
    explicit SmallDisk(const QString& at) : path_(at)
    {
        QDir().mkpath(at);
        mounted_ = ::mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, "size=5m") == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Leaves about kilobytes free, in a filler file.
    void fill(qint64 kilobytes) const
    {
        struct statvfs info {};
        ASSERT_EQ(::statvfs(QFile::encodeName(path_).constData(), &info), 0);
        const qint64 available = qint64(info.f_bavail) * qint64(info.f_frsize);
        QFile filler(path_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, '\0');
        for (qint64 left = available - kilobytes * 1024; left > 0; left -= block.size())
            ASSERT_EQ(filler.write(block.constData(), std::min<qint64>(left, block.size())),
                      std::min<qint64>(left, block.size()));
    }
    // Every file but the filler, hidden ones too, with its bytes.
    std::map<QString, QByteArray> files() const
    {
        std::map<QString, QByteArray> all;
        QDirIterator it(path_, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).fileName() != "filler")
                all[file.mid(path_.size())] = contents(file);
        }
        return all;
    }

private:
    QString path_;
    bool mounted_ = false;
};

// An output that finds its disk full says so, naming the folder, and changes nothing there:
// the earlier viewer export or JPEG stays byte for byte, and where there was none nothing is
// left, not even a temporary.
TEST_F(CmdLineDamagedInput, FullDiskKeepsTheEarlierOutput)
{
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    VX_REQUIRE_RENDER();
    const QStringList photos = copiedWeir();
    QStringList budapest;
    for (int i = 1; i <= 6; ++i)
        budapest << data(QStringLiteral("real/budapest/budapest%1.jpg").arg(i));
    struct Case {
        const char* name;
        const char* option;
        const char* output;
        bool earlier;
        const char* saying;
    };
    const Case cases[] = {
        {"viewer export over an earlier one", "-oi", "p.html", true, "Error saving interactive panorama!"},
        {"viewer export with none before", "-oi", "p.html", false, "Error saving interactive panorama!"},
        {"JPEG over an earlier one", "-o", "out.jpg", true, "Error saving panorama!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString mount = folder("disk");
        SmallDisk disk(mount);
        if (!disk.mounted())
            GTEST_SKIP() << "no small file system can be mounted here (needs root)";
        const QString output = mount + "/" + c.output;
        if (c.earlier) {
            const Measured first = launch({QStringList{"-pA", "-pR", c.option, output, "-x"} + photos});
            ASSERT_EQ(first.status, 0) << first.err.toStdString();
        }
        ASSERT_NO_FATAL_FAILURE(disk.fill(200));
        const std::map<QString, QByteArray> before = disk.files();
        EXPECT_EQ(before.empty(), !c.earlier);
        const Measured r = launch({QStringList{"-pA", "-pR", c.option, output, "-x"} + budapest});
        EXPECT_EQ(r.status, 5) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Out of disk space: the disk holding the folder " + mount.toUtf8() + " is full"))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.saying)) << r.err.toStdString();
        EXPECT_TRUE(disk.files() == before) << "the old output changed, or something was left";
    }
    expectUnchanged(photos);
}

} // namespace

namespace {

// A line another language than English gives away: a letter outside ASCII (the runs' paths
// have none) or a word of the program's German or French texts.
bool looksEnglish(const QByteArray& line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    static const char* const foreign[] = {"Fehler", "nicht", "wurde", "Bild ", "Datei", "Speicher", "Ordner",
                                          "Erreur", "Impossible", "impossible", "n'a ", "pas ", "fichier",
                                          "dossier", "Le projet", "L'image", "mémoire"};
    for (const char* word : foreign)
        if (line.contains(word))
            return false;
    return true;
}

} // namespace

// The console speaks English in every language: the command line's own lines, the engine's
// messages that answer on the console and the settings' message at the end.
TEST_F(CmdLineDamagedInput, EveryLineIsEnglishInEveryLanguage)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const QStringList photos = copiedWeir();
    const QString projectPath = start("weir.vxp");
    ASSERT_NO_FATAL_FAILURE(saveWeirMultiRow(projectPath, photos, false));
    const QByteArray photo = contents(photos[1]);
    const QString lying = paddedClaim("lying.jpg", false);

    struct Case {
        const char* name;
        std::function<void()> prepare;
        QStringList args;
        const char* says; // the English line expected
    };
    const Case cases[] = {
        {"a missing project image", [&] { QFile::remove(photos[1]); },
         {"-pR", "-o", "out.jpg", "-x", projectPath}, "not found"},
        {"a changed project image", [&] { makeJpeg(photos[1], 640, 480); },
         {"-pR", "-o", "out.jpg", "-x", projectPath}, "the size of an image has changed"},
        {"a lying JPEG", [] {}, {"-pA", "-pR", "-o", "out.jpg", "-x", photos[0], lying}, "damaged"},
        {"settings that cannot be saved",
         [&] {
             // The settings live in the file named with a "q" more.
             QFile::remove(settingsFile() + "q");
             QDir().mkpath(settingsFile() + "q");
         },
         {"-x", "missing.jpg"}, "could not be saved"},
    };
    for (const char* language : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            writeFile(photos[1], photo);
            QDir(settingsFile() + "q").removeRecursively();
            c.prepare();
            environment = {{"LANG", language}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};
            const Measured r = launch({c.args});
            EXPECT_EQ(r.status, 3) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
            for (const QByteArray& line : r.err.split('\n'))
                EXPECT_TRUE(looksEnglish(line)) << line.toStdString();
        }
    }
    QDir(settingsFile() + "q").removeRecursively();
}

// A run that succeeds says nothing on stderr but its own lines: none of the notices of Qt's
// platform (its missing window hints offscreen, a runtime folder not set).
TEST_F(CmdLineDamagedInput, ASuccessfulRunPrintsNoPlatformNotice)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    environment = {{"XDG_RUNTIME_DIR", ""}};
    const Measured r = launch({QStringList{"-pA", "-pR", "-ps", "0.25", "-o", "out.jpg", "-x"} + weir()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_GT(decode(start("out.jpg")).width, 0);
}
