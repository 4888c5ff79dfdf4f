#include "common/safe_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool writeThrough(const std::string& target, const char* text)
{
    cbl::SafeFile file;
    FILE* out = file.open(target);
    if (!out)
        return false;
    std::fputs(text, out);
    return file.commit(false);
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(SafeFile, ReplacesRegularFilesAndMakesNewOnes)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("old.jpg");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    EXPECT_TRUE(writeThrough(local(existing), "new"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
    EXPECT_TRUE(writeThrough(local(dir.filePath("fresh.jpg")), "fresh"));
    EXPECT_EQ(entries(dir.path()), (QStringList{"fresh.jpg", "old.jpg"}));
}

// A FIFO, a folder and a link to a device are never replaced by a regular file.
TEST(SafeFile, RefusesSpecialTargets)
{
    QTemporaryDir dir;
    const std::string fifo = local(dir.filePath("pipe"));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const std::string device = local(dir.filePath("device"));
    ASSERT_EQ(::symlink("/dev/null", device.c_str()), 0);

    for (const char* name : {"pipe", "folder", "device"}) {
        SCOPED_TRACE(name);
        const std::string target = local(dir.filePath(name));
        EXPECT_FALSE(cbl::SafeFile::canReplace(target));
        EXPECT_FALSE(writeThrough(target, "jpeg"));
        cbl::SafeFile fixedName;
        EXPECT_EQ(fixedName.openAs(target, target + ".tmp"), nullptr);
    }
    struct stat info {};
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(dir.filePath("device")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(entries(dir.path()), (QStringList{"device", "folder", "pipe"})) << "no temporary file is left";
}

} // namespace
