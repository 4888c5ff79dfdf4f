// Runs that share a start folder or a temporary folder: none removes what another live run
// still uses, outputs that name one place under two spellings are refused before any work,
// an output folder that cannot take the picture is named at once, and a temporary folder
// that does not exist yet is made where it was asked for. Children are stopped and resumed
// with signals at the moments that matter, so that the overlaps happen on every machine.
#include "tests/app/shell/cmdline/cmdline_input_fixture.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <csignal>
#include <unistd.h>

namespace temporaries {

using namespace vxtest::cmdline;

constexpr qint64 kRunLimit = qint64(1536) << 20;
constexpr int kWaitLimitMs = 240000;

class CmdLineTemporaries : public CmdLineCopiedInputs {
protected:
    // A run that is started now and finished later; TMPDIR is tmp unless given.
    std::unique_ptr<LimitedProcess> launch(const QStringList& args, const QString& tmp = QString()) const
    {
        return CmdLineCopiedInputs::launch(args, kRunLimit, tmp);
    }
    static void signal(LimitedProcess& p, int sig) { ASSERT_EQ(::kill(pid_t(p.processId()), sig), 0); }

    // The state letter of p in /proc ('T' once stopped), or 0 when it is gone.
    static char state(const LimitedProcess& p)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        // "pid (name) S ...": the name may hold spaces and parentheses, the state follows the last ')'.
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        return close >= 0 && close + 2 < line.size() ? line[close + 2] : 0;
    }
    // Stops p and waits until it really is stopped: kill returns before the child stops, and
    // a run that went on could still rename or remove what was seen. False if it never stopped.
    static bool stopNow(LimitedProcess& p)
    {
        if (::kill(pid_t(p.processId()), SIGSTOP) != 0)
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitLimitMs) {
            const char s = state(p);
            if (s == 'T' || s == 't')
                return true;
            if (s == 0 || s == 'Z' || s == 'X')
                return false;
            ::usleep(1000);
        }
        return false;
    }

    // The files below folder (recursively) whose names match pattern.
    static QStringList found(const QString& folder, const QString& pattern)
    {
        QStringList files;
        if (folder.isEmpty())
            return files; // QDirIterator would walk the current folder
        QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }
    // Waits while p runs until at least count files match pattern below folder, then stops p
    // there; the files seen once it has stopped, empty when p ended first (p then runs on).
    // folderOf names the folder again at each look, for a folder p makes while it runs.
    template <class Folder>
    QStringList stopWhenFound(LimitedProcess& p, Folder folderOf, const QString& pattern, int count = 1)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitLimitMs) {
            if (found(folderOf(), pattern).size() >= count) {
                if (stopNow(p)) {
                    const QStringList files = found(folderOf(), pattern);
                    if (files.size() >= count)
                        return files;
                }
                // It got past them before it stopped: let it go on, as for a run that ended.
                ::kill(pid_t(p.processId()), SIGCONT);
            }
            if (p.waitForFinished(5))
                break;
        }
        return {};
    }
    QStringList stopWhenFound(LimitedProcess& p, const QString& folder, const QString& pattern, int count = 1)
    {
        return stopWhenFound(p, [&folder] { return folder; }, pattern, count);
    }
    // The private folder of the run with that pid inside the temporary folder ("run-<pid>-<n>"),
    // empty until the run has made it.
    QString instanceFolder(const LimitedProcess& p) const
    {
        const QStringList runs = QDir(privateTemp()).entryList(
            {QStringLiteral("run-%1-*").arg(p.processId())}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        return runs.isEmpty() ? QString() : privateTemp() + "/" + runs.first();
    }
    // Resumes p when the test leaves early, so that no stopped child is left behind.
    struct ResumeAtEnd {
        LimitedProcess& p;
        ~ResumeAtEnd()
        {
            if (p.state() != QProcess::NotRunning)
                ::kill(pid_t(p.processId()), SIGCONT);
        }
    };
    QString privateTemp() const { return folder("tmp") + "/pano_temp-" + QString::number(::geteuid()); }
};

// A run that starts while another renders to the same output leaves the other's temporary
// alone: both end with 0, and the one that renames last leaves its picture.
TEST_F(CmdLineTemporaries, TwoRunsToOneOutputBothFinish)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const QStringList args = QStringList{"-pA", "-pR", "-o", "out.jpg", "-x"} + weir();
    // The temporary lives only while the picture is written: on a busy machine the first run
    // may end before it is seen, and is then started again.
    std::unique_ptr<LimitedProcess> first;
    QStringList held;
    for (int attempt = 0; attempt < 3 && held.isEmpty(); ++attempt) {
        if (first) {
            EXPECT_EQ(finish(*first).status, 0);
        }
        first = launch(args);
        held = stopWhenFound(*first, folder("start"), ".out.jpg.part-*");
    }
    const ResumeAtEnd resumeFirst{*first};
    ASSERT_EQ(held.size(), 1) << "the first run wrote no temporary beside out.jpg";

    std::unique_ptr<LimitedProcess> second = launch(args);
    const Result later = finish(*second);
    EXPECT_EQ(later.status, 0) << later.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(held[0])) << "the second run removed the first one's temporary";

    signal(*first, SIGCONT);
    const Result earlier = finish(*first);
    EXPECT_EQ(earlier.status, 0) << earlier.err.toStdString();
    expectNoErrorText(earlier);
    EXPECT_GT(decode(start("out.jpg")).width, 0);
    EXPECT_TRUE(found(folder("start"), ".out.jpg.part-*").isEmpty());
}

// X holds the temporary folder when Y starts; Y's working-image backups survive X's end and
// a whole run Z that starts after it, and Y still finishes.
TEST_F(CmdLineTemporaries, ARunKeepsItsBackupsWhileOthersStartAndEnd)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    std::unique_ptr<LimitedProcess> x = launch(QStringList{"-pA", "-pR", "-o", "x.jpg", "-x"} + weir());
    const ResumeAtEnd resumeX{*x};
    ASSERT_FALSE(stopWhenFound(*x, privateTemp(), "instance.lock").isEmpty()) << "X held no lock";

    std::unique_ptr<LimitedProcess> y = launch(QStringList{"-pA", "-pR", "-o", "y.jpg", "-x"} + weir());
    const ResumeAtEnd resumeY{*y};
    // Only Y's own folder: X may have written backups of its own before it stopped.
    const QStringList backups = stopWhenFound(*y, [&] { return instanceFolder(*y); }, "pan*_oi_*.bmp", 3);
    ASSERT_EQ(backups.size(), 3) << "Y wrote no backups";

    signal(*x, SIGCONT);
    const Result rx = finish(*x);
    EXPECT_EQ(rx.status, 0) << rx.err.toStdString();
    std::unique_ptr<LimitedProcess> z = launch(QStringList{"-pA", "-pR", "-o", "z.jpg", "-x"} + weir());
    const Result rz = finish(*z);
    EXPECT_EQ(rz.status, 0) << rz.err.toStdString();
    for (const QString& file : backups)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString() << " went while Y still ran";

    signal(*y, SIGCONT);
    const Result ry = finish(*y);
    EXPECT_EQ(ry.status, 0) << ry.err.toStdString();
    expectNoErrorText(ry);
    EXPECT_GT(decode(start("y.jpg")).width, 0);
    // Each run cleared its own files when it ended.
    EXPECT_TRUE(found(folder("tmp"), "*.bmp").isEmpty()) << found(folder("tmp"), "*.bmp").join(' ').toStdString();
}

// The JPEG and the viewer export meet on one file only through a link, or the JPEG takes the
// tile folder's name: refused with 1 before anything is loaded, nothing written.
TEST_F(CmdLineTemporaries, OutputsThatMeetThroughALinkClash)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QStringList photos = copiedWeir();
    ASSERT_TRUE(QFile::link(".", start("lnk")));
    const QString here = folder("start");
    struct Case {
        const char* name;
        QString jpeg, page;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"the JPEG through the link as the page", "lnk/same.html", "same.html", "same.html"},
        {"the page through the link as the JPEG", "same.html", "lnk/same.html", "same.html"},
        {"both absolute, one through the link", here + "/lnk/same.html", here + "/same.html", "same.html"},
        {"the JPEG through the link as the script", "lnk/p.js", "p.html", "p.js"},
        {"the JPEG named as the tile folder", "p_tiles", "p.html", "p_tiles"},
        {"the JPEG through the link as the tile folder", "lnk/p_tiles", "p.html", "p_tiles"},
        {"the JPEG in the tile folder through the link", "lnk/p_tiles/a.jpg", "p.html", "p_tiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(QStringList{"-pA", "-pR", "-o", c.jpeg, "-oi", c.page, "-x"} + photos, kRunLimit);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Error saving")) << r.err.toStdString();
        const QStringList left = QDir(here).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(left, QStringList({"in", "lnk"})) << left.join(' ').toStdString();
    }
    expectUnchanged(photos);
}

// -o into a folder that cannot take it ends with 5 before the render, naming the folder and why.
TEST_F(CmdLineTemporaries, AnUnusableOutputFolderIsNamedAtOnce)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    writeFile(start("plain"), "a file, not a folder");
    ASSERT_TRUE(QDir(folder("start")).mkdir("locked"));
    ASSERT_TRUE(QFile::setPermissions(start("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    struct Case {
        const char* name;
        QString output;
        QString says;
        bool asRootToo; // root writes into any folder
    };
    const std::vector<Case> cases = {
        {"a missing folder", "nosuch/out.jpg", "does not exist", true},
        {"a plain file as the folder", "plain/out.jpg", "is not a folder", true},
        {"a folder without write permission", "locked/out.jpg", "cannot be written", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.asRootToo && ::geteuid() == 0)
            continue;
        const Result r = run(QStringList{"-pA", "-pR", "-o", c.output, "-x"} + weir(), kRunLimit);
        EXPECT_EQ(r.status, 5) << r.err.toStdString();
        const QString folderName = QFileInfo(start(c.output)).absolutePath();
        EXPECT_TRUE(r.err.contains(QFile::encodeName(folderName))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says.toUtf8())) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Error loading")) << "the images were loaded: " << r.err.toStdString();
    }
    QFile::setPermissions(start("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A TMPDIR that does not exist yet is made with its parents and used; one that cannot be made
// fails with 6 naming it, never falling back to the root of the file system.
TEST_F(CmdLineTemporaries, AMissingTemporaryFolderIsMadeWhereAsked)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const QString missing = root.filePath("nosuch/deeper");
    std::unique_ptr<LimitedProcess> made = launch(QStringList{"-pA", "-pR", "-o", "out.jpg", "-x"} + weir(), missing);
    const Result r = finish(*made);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(missing + "/pano_temp-" + QString::number(::geteuid())).isDir());
    EXPECT_GT(decode(start("out.jpg")).width, 0);

    writeFile(root.filePath("plain"), "a file, not a folder");
    const QString impossible = root.filePath("plain/tmp");
    std::unique_ptr<LimitedProcess> refused =
        launch(QStringList{"-pA", "-pR", "-o", "never.jpg", "-x"} + weir(), impossible);
    const Result f = finish(*refused);
    EXPECT_EQ(f.status, 6) << f.err.toStdString();
    EXPECT_TRUE(f.err.contains(QFile::encodeName(impossible))) << f.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(start("never.jpg")));
}

} // namespace temporaries
