#include "common/file_utils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace {

class FileHelpers : public ::testing::Test {
protected:
    std::wstring path(const QString& name) const { return dir.filePath(name).toStdWString(); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray read(const QString& name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

TEST_F(FileHelpers, CopyReplacesTargetAndMakesCopyWritable)
{
    write("src", "new contents");
    write("dst", "old contents that are longer");
    QFile::setPermissions(dir.filePath("src"), QFileDevice::ReadOwner);
    EXPECT_TRUE(cbl::tCopyFileW(path("src").c_str(), path("dst").c_str()));
    EXPECT_EQ(read("dst"), "new contents");
    EXPECT_TRUE(QFileInfo(dir.filePath("dst")).permissions() & QFileDevice::WriteUser);
    EXPECT_EQ(read("src"), "new contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "temporary left behind";
}

TEST_F(FileHelpers, CopyOntoItselfLeavesFileIntact)
{
    write("f", "precious");
    ASSERT_TRUE(QFile::link(dir.filePath("f"), dir.filePath("link")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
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
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
}

TEST_F(FileHelpers, FailedCopyKeepsOldTarget)
{
    write("dst", "old");
    EXPECT_FALSE(cbl::tCopyFileW(path("missing").c_str(), path("dst").c_str()));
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
    EXPECT_FALSE(cbl::tDeleteFileW(path("a").c_str()));
    EXPECT_TRUE(cbl::tDeleteFile(dir.filePath("b").toUtf8().constData()));
    EXPECT_FALSE(FileExists(path("b")));
    EXPECT_FALSE(cbl::tDeleteFile(nullptr));
    EXPECT_FALSE(cbl::tDeleteFileW(nullptr));
}

TEST_F(FileHelpers, FreeSpace)
{
    EXPECT_GT(cbl::freeSpaceOnDrive(path("").c_str()), 0);
    EXPECT_EQ(cbl::freeSpaceOnDrive(path("missing/deeper").c_str()), 0);
    EXPECT_EQ(cbl::freeSpaceOnDrive(nullptr), 0);
}

} // namespace
