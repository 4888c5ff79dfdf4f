/*
 * Checks copying, deleting, finding files and measuring free space against real files in a
 * temporary folder. Each test gets a fixture with a folder of its own, fills it through Qt, calls
 * the helper under test with wide paths, and reads the outcome back through Qt. The expected
 * results cover failures as well: a refused copy must leave the old target as it was, and null
 * paths must be answered with false or 0.
 */
#include "common/file_utils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class FileHelpers : public ::testing::Test {
protected:
    std::wstring path(const QString& name) const { return dir.filePath(name).toStdWString(); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir.filePath(name));
        // ASSERT only leaves this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray read(const QString& name) const
    {
        QFile f(dir.filePath(name));
        // The marker text keeps a file that cannot be opened apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

TEST_F(FileHelpers, CopyReplacesTargetAndMakesCopyWritable)
{
    write("src", "new contents");
    write("dst", "old contents that are longer");
    // The source is made read-only, so a copy that merely took over its permissions would fail the
    // WriteUser check below.
    QFile::setPermissions(dir.filePath("src"), QFileDevice::ReadOwner);
    EXPECT_TRUE(cbl::tCopyFileW(path("src").c_str(), path("dst").c_str()));
    EXPECT_EQ(read("dst"), "new contents");
    EXPECT_TRUE(QFileInfo(dir.filePath("dst")).permissions() & QFileDevice::WriteUser);
    EXPECT_EQ(read("src"), "new contents");
    // Only src and dst may remain; hidden files are counted too, so a dot-named temporary would
    // show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "temporary left behind";
}

TEST_F(FileHelpers, CopyOntoItselfLeavesFileIntact)
{
    write("f", "precious");
    ASSERT_TRUE(QFile::link(dir.filePath("f"), dir.filePath("link")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // Four spellings of one file: the same path, a doubled slash, a detour through a subfolder and
    // a symbolic link. Comparing path texts would catch just the first, and truncating the target
    // before reading would destroy the source.
    const std::wstring spellings[] = {
        path("f"),
        (dir.path() + "//f").toStdWString(),
        (dir.path() + "/sub/../f").toStdWString(),
        path("link"),
    };
    for (const std::wstring& target : spellings) {
        EXPECT_TRUE(cbl::tCopyFileW(path("f").c_str(), target.c_str()));
        EXPECT_EQ(read("f"), "precious");
    }
    // The link itself must survive and not be replaced by a regular file.
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
}

TEST_F(FileHelpers, FailedCopyKeepsOldTarget)
{
    write("dst", "old");
    EXPECT_FALSE(cbl::tCopyFileW(path("missing").c_str(), path("dst").c_str()));
    // A folder as the source must fail just like a missing file, before the target is touched.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(cbl::tCopyFileW(path("folder").c_str(), path("dst").c_str()));
    EXPECT_EQ(read("dst"), "old");
    write("src", "x");
    EXPECT_FALSE(cbl::tCopyFileW(path("src").c_str(), path("nofolder/dst").c_str()));
}

TEST_F(FileHelpers, ExistsAndDelete)
{
    write("a", "1");
    write("b", "2");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_TRUE(FileExists(path("a")));
    EXPECT_FALSE(FileExists(path("folder")));
    EXPECT_FALSE(FileExists(path("none")));

    EXPECT_TRUE(cbl::tDeleteFileW(path("a").c_str()));
    EXPECT_FALSE(FileExists(path("a")));
    // Deleting a file that is already gone reports false.
    EXPECT_FALSE(cbl::tDeleteFileW(path("a").c_str()));
    EXPECT_TRUE(cbl::tDeleteFile(dir.filePath("b").toUtf8().constData()));
    EXPECT_FALSE(FileExists(path("b")));
    EXPECT_FALSE(cbl::tDeleteFile(nullptr));
    EXPECT_FALSE(cbl::tDeleteFileW(nullptr));
}

// A file that is there but cannot be read does not exist for a reader. Root reads every file,
// so a root run asks as an unprivileged user, in a child.
TEST_F(FileHelpers, AnUnreadableFileDoesNotExist)
{
    write("readable", "1");
    write("unreadable", "2");
    QFile::setPermissions(dir.filePath("unreadable"), QFileDevice::WriteOwner);
    // QTemporaryDir makes a folder for its owner alone. Other users need read and search rights
    // here, or the child could not reach even the readable file.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    const std::wstring readable = path("readable"), unreadable = path("unreadable");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, because after setuid the process no longer has the right to
        // change it. _exit ends the child without running the exit handlers or flushing the
        // buffers it inherited from the parent.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::_exit((FileExists(readable) ? 0 : 1) | (FileExists(unreadable) ? 2 : 0));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not leave root";
    // A parent of the temporary folder may be closed to that user, and then the result says
    // nothing about the helper.
    if (WEXITSTATUS(status) & 1)
        GTEST_SKIP() << "the unprivileged user cannot reach the test folder";
    EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "the unreadable file is found";
}

TEST_F(FileHelpers, FreeSpace)
{
    // An empty name gives the temporary folder itself.
    EXPECT_GT(cbl::freeSpaceOnDrive(path("").c_str()), 0);
    // A path that does not exist yields 0, not the free space of its nearest existing parent.
    EXPECT_EQ(cbl::freeSpaceOnDrive(path("missing/deeper").c_str()), 0);
    EXPECT_EQ(cbl::freeSpaceOnDrive(nullptr), 0);
}

} // namespace
