// The temporary folder: private, made when missing, and a fallback that is reported.
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test points TMPDIR at a folder inside a throwaway directory, puts its two settings into
// cbl::globalConfig through use(), calls VexoraQT::UpdateTempDir and reads the result back from
// the same global config. Because the environment and the config are process-wide, SetUp saves
// both and TearDown puts them back. The cases run from a normal folder through a fallback to the
// system one, up to nothing usable at all, and the permission bits on disk are checked along with
// the paths.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // qgetenv gives an empty array both for an unset and for an empty variable, so hadTmp
        // records the difference and TearDown knows whether to set or to unset.
        savedTmp = qgetenv("TMPDIR");
        hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        saved = cbl::globalConfig;
        system = root.filePath("sys");
        ASSERT_TRUE(QDir().mkpath(system));
        qputenv("TMPDIR", QFile::encodeName(system));
    }
    void TearDown() override
    {
        if (hadTmp)
            qputenv("TMPDIR", savedTmp);
        else
            qunsetenv("TMPDIR");
        cbl::globalConfig = saved;
    }

    // The name expected below every base, with the effective user id in it: user 1000 gives
    // "pano_temp-1000/". Tests that need the bare name chop the trailing slash.
    static std::wstring sub() { return L"pano_temp-" + std::to_wstring(::geteuid()) + L"/"; }
    static std::wstring wide(const QString& s) { return s.toStdWString(); }
    // Gives the permission bits, including setuid, setgid and sticky, without the file type. A
    // missing folder gives -1, so a comparison with 0700 also fails when nothing was made.
    static int modeOf(const std::wstring& folder)
    {
        struct stat st {};
        const QByteArray name = QFile::encodeName(QString::fromStdWString(folder));
        return ::lstat(name.constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    }
    // Writes both settings each time, so leaving out the second argument clears a folder chosen
    // before.
    void use(bool systemTemp, const QString& chosen = QString())
    {
        cbl::globalConfig.useSystemTemp = systemTemp;
        cbl::globalConfig.tempDir = wide(chosen);
    }
    QString blockerFile()
    {
        const QString file = root.filePath("file");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        return file;
    }

    QTemporaryDir root;
    QString system;
    QByteArray savedTmp;
    bool hadTmp = false;
    // A full copy, since UpdateTempDir writes several fields of the config and not just the two
    // that use() sets.
    cbl::_CONFIG saved;
};

TEST_F(TempFolder, SystemFolderIsMadePrivate)
{
    use(true);
    // 5 is neither of the values the other tests see (0 and 1), so finding it unchanged shows that
    // the flag is not written when the system folder was asked for in the first place.
    int fellBack = 5;
    ASSERT_TRUE(VexoraQT::UpdateTempDir(&fellBack));
    EXPECT_EQ(fellBack, 5);
    const auto& c = cbl::globalConfig;
    EXPECT_EQ(c.tempSubDir, sub());
    EXPECT_EQ(c.tempBaseDir, wide(system) + L"/");
    EXPECT_EQ(c.tempPath, wide(system) + L"/" + sub());
    EXPECT_EQ(modeOf(c.tempPath), 0700);
}

TEST_F(TempFolder, ChosenFolderGainsItsSeparatorAndMissingParents)
{
    const QString chosen = root.filePath("a/b/c");
    use(false, chosen);
    int fellBack = 0;
    ASSERT_TRUE(VexoraQT::UpdateTempDir(&fellBack));
    EXPECT_EQ(fellBack, 0);
    EXPECT_EQ(cbl::globalConfig.tempBaseDir, wide(chosen) + L"/");
    EXPECT_EQ(cbl::globalConfig.tempPath, wide(chosen) + L"/" + sub());
    EXPECT_EQ(modeOf(cbl::globalConfig.tempPath), 0700);
    // The setting keeps the text as chosen; the separator is added in tempBaseDir alone.
    EXPECT_EQ(cbl::globalConfig.tempDir, wide(chosen));
}

TEST_F(TempFolder, ASecondCallCreatesNothing)
{
    use(false, root.filePath("chosen"));
    ASSERT_TRUE(VexoraQT::UpdateTempDir(nullptr));
    const std::wstring first = cbl::globalConfig.tempPath;
    // The listing includes hidden entries, so a probe file left behind in the root by the second
    // call would show as a difference.
    const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden);
    ASSERT_TRUE(VexoraQT::UpdateTempDir(nullptr));
    EXPECT_EQ(cbl::globalConfig.tempPath, first);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    EXPECT_TRUE(QDir(QString::fromStdWString(first)).isEmpty());
}

TEST_F(TempFolder, UnusableChosenFolderFallsBackToTheSystemOne)
{
    const QString unwritable = blockerFile() + "/sub"; // below a plain file: fails even for root
    use(false, unwritable);
    int fellBack = 0;
    ASSERT_TRUE(VexoraQT::UpdateTempDir(&fellBack));
    EXPECT_EQ(fellBack, 1);
    EXPECT_EQ(cbl::globalConfig.tempPath, wide(system) + L"/" + sub());
    // The fallback changes the paths in use but not the setting, so the choice survives.
    EXPECT_EQ(cbl::globalConfig.tempDir, wide(unwritable));
}

TEST_F(TempFolder, AnOpenFolderAtTheNameIsNotAccepted)
{
    const QString chosen = root.filePath("chosen");
    // This is the very folder UpdateTempDir would use below the chosen one. The chmod after mkpath
    // is needed because the umask would otherwise take bits away from 0777.
    const QString open = chosen + "/" + QString::fromStdWString(sub()).chopped(1);
    ASSERT_TRUE(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    use(false, chosen);
    int fellBack = 0;
    ASSERT_TRUE(VexoraQT::UpdateTempDir(&fellBack));
    EXPECT_EQ(fellBack, 1);
    EXPECT_EQ(cbl::globalConfig.tempPath, wide(system) + L"/" + sub());
    EXPECT_EQ(modeOf(wide(open)), 0777); // left as it was
}

TEST_F(TempFolder, NothingUsableGivesFalse)
{
    // What sits at the system folder's name is not ours alone.
    const QString name = QString::fromStdWString(sub()).chopped(1);
    for (const bool symlink : {true, false}) {
        SCOPED_TRACE(symlink ? "a symlink at the name" : "a folder open to others at the name");
        const QString base = root.filePath(symlink ? "sys1" : "sys2");
        ASSERT_TRUE(QDir().mkpath(base));
        qputenv("TMPDIR", QFile::encodeName(base));
        // Behind the symlink the target is 0700, so only its being a link can cause the refusal;
        // in the other case the folder is real and its mode 0777 is the only cause.
        const QString target = root.filePath("elsewhere");
        ASSERT_TRUE(QDir().mkpath(target));
        ::chmod(QFile::encodeName(target).constData(), symlink ? 0700 : 0777);
        if (symlink) {
            ASSERT_TRUE(QFile::link(target, base + "/" + name));
        } else {
            // Moving the folder keeps its 0777 mode and takes "elsewhere" away from the root.
            ASSERT_TRUE(QDir(root.path()).rename("elsewhere", (symlink ? "sys1/" : "sys2/") + name));
        }
        // The system folder is itself the last resort, so with it refused there is nothing to fall
        // back to.
        use(true);
        int fellBack = 0;
        EXPECT_FALSE(VexoraQT::UpdateTempDir(&fellBack));
        EXPECT_FALSE(cbl::globalConfig.tempPath.empty());
    }
}

// A TMPDIR that does not exist yet is made with its parents; an empty chosen folder is no
// folder at all, never the root of the file system.
TEST_F(TempFolder, MissingOrEmptyBasesNeverGiveTheRoot)
{
    struct Case {
        const char* name;
        QString tmpdir;
        bool systemTemp;
        QString base; // expected, without the separator
    };
    const std::vector<Case> cases = {
        {"a missing TMPDIR", root.filePath("no/such/tmp"), true, root.filePath("no/such/tmp")},
        {"a relative TMPDIR", "rel-tmp", true, QDir::current().absoluteFilePath("rel-tmp")},
        {"an empty chosen folder", root.filePath("sys"), false, root.filePath("sys")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("TMPDIR", QFile::encodeName(c.tmpdir));
        use(c.systemTemp, QString());
        ASSERT_TRUE(VexoraQT::UpdateTempDir(nullptr));
        EXPECT_EQ(cbl::globalConfig.tempBaseDir, wide(c.base) + L"/");
        EXPECT_EQ(cbl::globalConfig.tempPath, wide(c.base) + L"/" + sub());
        EXPECT_EQ(modeOf(cbl::globalConfig.tempPath), 0700);
    }
    // The relative case lands in the working directory, outside root, so the temporary directory's
    // own clean-up does not reach it.
    QDir(QDir::current().absoluteFilePath("rel-tmp")).removeRecursively();
}

} // namespace
