/*
 * Exercises writing a file by way of a temporary: open() hands out a stream, commit() makes the
 * content appear under the target name, and discard() drops it. Each test works in its own
 * temporary folder and looks at the file system afterwards. The in-use check is tried at several
 * stages of a temporary's life and on files that no SafeFile holds.
 */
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

// Gives false both when the target is refused at open and when the commit fails.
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
    // Hidden is needed to see leftovers whose names start with a dot, and System to see the FIFO.
    // QDir sorts by name unless told otherwise, so the expected lists are alphabetical.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(SafeFile, ReplacesRegularFilesAndMakesNewOnes)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("old.jpg");
    {
        // The inner scope closes the file, so "old" is on disk before the replacement starts.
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
        // The same refusal is expected from the query, from open() and from openAs(), where the
        // caller names the temporary itself.
        EXPECT_FALSE(cbl::SafeFile::canReplace(target));
        EXPECT_FALSE(writeThrough(target, "jpeg"));
        cbl::SafeFile fixedName;
        EXPECT_EQ(fixedName.openAs(target, target + ".tmp"), nullptr);
    }
    struct stat info {};
    // stat() looks at the FIFO without opening it; opening one for reading would wait for a
    // writer.
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(dir.filePath("device")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(entries(dir.path()), (QStringList{"device", "folder", "pipe"})) << "no temporary file is left";
}

// A temporary counts as in use exactly while its SafeFile holds it, also after the stream was
// closed for a writer that reopens it by path; a stray file of that name never does.
TEST(SafeFile, ATemporaryIsInUseOnlyWhileItsOwnerHoldsIt)
{
    QTemporaryDir dir;
    const std::string target = local(dir.filePath("out.jpg"));
    struct Case {
        const char* name;
        bool closeFirst;
        bool commit;
    };
    const Case cases[] = {
        {"committed", false, true},
        {"discarded", false, false},
        {"closed, then committed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the target behind, which would spoil the existence check
        // of the discarded case.
        QFile::remove(dir.filePath("out.jpg"));
        cbl::SafeFile file;
        ASSERT_NE(file.open(target), nullptr);
        // Copied now, because the name is still needed after the SafeFile has given the temporary
        // up.
        const std::string temp = file.tempPath();
        EXPECT_TRUE(cbl::SafeFile::inUse(temp));
        if (c.closeFirst) {
            file.closeFile();
            EXPECT_TRUE(cbl::SafeFile::inUse(temp)) << "closing the stream gave the lock up";
        }
        if (c.commit)
            EXPECT_TRUE(file.commit(false));
        else
            file.discard();
        EXPECT_FALSE(cbl::SafeFile::inUse(temp));
        EXPECT_FALSE(cbl::SafeFile::inUse(target));
        EXPECT_EQ(QFileInfo::exists(dir.filePath("out.jpg")), c.commit);
    }
    const QString stray = dir.filePath(".out.jpg.part-Ab12Cd");
    QFile f(stray);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // f is still open at this point, so merely being open does not make a file count as in use.
    EXPECT_FALSE(cbl::SafeFile::inUse(local(stray)));
    EXPECT_FALSE(cbl::SafeFile::inUse(local(dir.filePath("missing"))));
}

} // namespace
