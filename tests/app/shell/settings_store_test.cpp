// The main window's settings functions: names on disk, defaults, conversions and failed saves.
#include "app/shell/mainwindow/vexoraqt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <string>

namespace {

// Each test gets a temporary folder of its own, passes full file names to the window's static
// settings functions, and then looks at the result from two sides: through the matching read
// function and as raw bytes or file names on disk.
class SettingsStore : public ::testing::Test {
protected:
    std::wstring path(const char* name) const
    {
        return QDir(dir.path()).filePath(QString::fromUtf8(name)).toStdWString();
    }
    // Takes the name as given to the settings functions and adds the "q" they add. A file that
    // cannot be opened gives the same empty array as an empty one.
    static QByteArray disk(const std::wstring& file)
    {
        QFile f(QString::fromStdWString(file) + "q");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be
    // noticed.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir;
};

TEST_F(SettingsStore, NoFileGivesDefaultsAndCreatesNothing)
{
    const std::wstring f = path("Vexora.INI");
    EXPECT_EQ(VexoraQT::iniReadInteger(L"Stitch", L"MinOverlap", 25, f.c_str()), 25);
    EXPECT_EQ(VexoraQT::iniReadString(L"Form", L"LanguageLocale", L"0", f.c_str()), L"0");
    EXPECT_TRUE(VexoraQT::iniReadBool(L"ExifAutoRotate", L"Enabled", true, f.c_str()));
    EXPECT_EQ(VexoraQT::iniReadFloat(L"Print", L"Scale", 0.25, f.c_str()), 0.25);
    // Reading a missing file must not create it as a side effect.
    EXPECT_TRUE(files().isEmpty()) << files().join(",").toStdString();
}

TEST_F(SettingsStore, WritesUnderTheNameWithQAndReadsBack)
{
    const std::wstring f = path("x.INI");
    ASSERT_TRUE(VexoraQT::iniWriteInteger(L"Stitch", L"MinOverlap", 42, f.c_str()));
    EXPECT_EQ(files(), QStringList{"x.INIq"});
    EXPECT_TRUE(disk(f).contains("[Stitch]\nMinOverlap=42\n")) << disk(f).toStdString();
    // The default differs from the stored 42, so a read that fell back to it would fail here.
    EXPECT_EQ(VexoraQT::iniReadInteger(L"Stitch", L"MinOverlap", 3, f.c_str()), 42);

    ASSERT_TRUE(VexoraQT::iniWriteBool(L"ExifAutoRotate", L"Enabled", true, f.c_str()));
    EXPECT_TRUE(VexoraQT::iniReadBool(L"ExifAutoRotate", L"Enabled", false, f.c_str()));
    EXPECT_FALSE(VexoraQT::iniReadBool(L"ExifAutoRotate", L"Missing", false, f.c_str()));

    ASSERT_TRUE(VexoraQT::iniWriteString(L"Stitch", L"Name", L"abc", f.c_str()));
    // The default stands in for a missing key, not for an unsuitable value: "abc" is present, so
    // it reads as 0 and not 9.
    EXPECT_EQ(VexoraQT::iniReadInteger(L"Stitch", L"Name", 9, f.c_str()), 0); // not the default
    EXPECT_EQ(VexoraQT::iniReadFloat(L"Stitch", L"Name", 9, f.c_str()), 0.0);

    // The letter is added even to a name that already ends in it, so x.INIq is stored as x.INIqq.
    const std::wstring q = path("x.INIq");
    ASSERT_TRUE(VexoraQT::iniWriteInteger(L"S", L"k", 1, q.c_str()));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("x.INIqq")));
}

TEST_F(SettingsStore, DoublesAreCTextUnderAGermanLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    // The C library and Qt keep separate locales, and a decimal comma could come from either, so
    // both are German during the write and the read.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::wstring f = path("p.ini");
    const bool written = VexoraQT::iniWriteFloat(L"Print", L"Exact", 0.1, f.c_str());
    const double back = VexoraQT::iniReadFloat(L"Print", L"Exact", 0, f.c_str());
    // Both locales are changed back before the checks; the results were kept in variables for
    // that.
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(written);
    EXPECT_EQ(back, 0.1);
    EXPECT_TRUE(disk(f).contains("Exact=0.1\n")) << disk(f).toStdString();
}

TEST_F(SettingsStore, AwkwardTextsRoundTrip)
{
    const std::wstring f = path("t.INI");
    // These hold characters with a meaning in INI files, outer spaces, a character beyond 16 bits
    // and an empty text, which must come back empty and not as "default".
    const std::wstring texts[] = {L"a,b", L"k=v", L" leading space", L"\U0001F4F7 Kamera",
                                  L"semi;colon", L"quote\"d", L""};
    int n = 0;
    for (const std::wstring& text : texts) {
        const std::wstring key = L"k" + std::to_wstring(n++);
        ASSERT_TRUE(VexoraQT::iniWriteString(L"Texts", key.c_str(), text, f.c_str()));
        EXPECT_EQ(VexoraQT::iniReadString(L"Texts", key.c_str(), L"default", f.c_str()), text);
    }
    // A key with the same awkward characters.
    ASSERT_TRUE(VexoraQT::iniWriteInteger(L"Sek tion", L"a=b,c", 5, f.c_str()));
    EXPECT_EQ(VexoraQT::iniReadInteger(L"Sek tion", L"a=b,c", 0, f.c_str()), 5);
}

TEST_F(SettingsStore, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    // A folder that cannot exist (its parent is a file) fails even for root.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::wstring inside = path("file/x.INI");
    EXPECT_FALSE(VexoraQT::iniWriteInteger(L"S", L"k", 1, inside.c_str()));

    const std::wstring f = path("old.INI");
    ASSERT_TRUE(VexoraQT::iniWriteInteger(L"S", L"k", 1, f.c_str()));
    const QByteArray before = disk(f);
    // Without write permission on the folder, no file can be created or renamed in it, while the
    // old one can still be read.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool written = VexoraQT::iniWriteInteger(L"S", L"k", 2, f.c_str());
    // Given back before the skip or the check, so that the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written) {
        GTEST_SKIP() << "a read-only folder does not stop this user (root)";
    }
    EXPECT_EQ(disk(f), before);
}

} // namespace
