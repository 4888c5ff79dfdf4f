/*
 * Checks the settings functions and the write batch by comparing what they report with the bytes
 * on disk. Callers name a file such as Vexora.INI while the data lives under that name plus "q",
 * so the disk helpers here add the letter or expect it in the path. A table covers single reads
 * and writes, each case in a fresh folder. The fixture tests then follow a batch: writes are
 * visible to reads at once, reach the disk at the commit or at the end of the outermost batch, and
 * survive a failed round.
 */
#include "common/ini_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Goes around the settings functions, since those would also show writes that are still pending. A
// missing file gives an empty text.
std::string diskText(const std::wstring& file)
{
    QFile f(QString::fromStdWString(file) + "q");
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Takes the path literally, so callers add the "q" themselves when they mean the stored file.
bool onDisk(const std::wstring& path)
{
    return QFileInfo::exists(QString::fromStdWString(path));
}

// Switches the C and the Qt locale to German for its lifetime.
class GermanLocale {
public:
    // The name is copied into a string because the buffer setlocale returns may be overwritten by
    // the next call, which follows right away.
    GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr))
    {
        // setlocale fails where the system lacks the locale, and active() then tells the case to
        // skip. Qt brings its own locale data, so its default is switched in either case.
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, saved_.c_str());
        QLocale::setDefault(QLocale::c());
    }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

// One table row: the text the file starts with, and a check that gets the folder and the settings
// name without its "q".
struct IniCase {
    const char* what;
    const char* fileText; // null: no file at first
    std::function<void(const std::wstring& dir, const std::wstring& file)> check;
};

TEST(IniSettings, TableOfCases)
{
    const std::vector<IniCase> cases = {
        {"an empty value converts, it is not the default", "[S]\nb=\ni=\nf=\ns=\nn=abc\n",
         [](const std::wstring&, const std::wstring& file) {
             const wchar_t* f = file.c_str();
             // The default is true, so false proves that the empty value was converted and not
             // replaced by the default.
             EXPECT_FALSE(iniReadBool(L"S", L"b", true, f));
             EXPECT_EQ(iniReadInteger(L"S", L"i", 7, f), 0);
             EXPECT_EQ(iniReadFloat(L"S", L"f", 2.5, f), 0.0);
             EXPECT_EQ(iniReadString(L"S", L"s", L"default", f), L"");
             // Text that is not a number also converts to 0 and does not fall back to 7.
             EXPECT_EQ(iniReadInteger(L"S", L"n", 7, f), 0);
         }},
        {"a section without the key gives the default", "[S]\nother=1\n[T]\ni=5\n",
         [](const std::wstring&, const std::wstring& file) {
             const wchar_t* f = file.c_str();
             EXPECT_TRUE(iniReadBool(L"S", L"b", true, f));
             // The key i exists only in [T]; finding 5 here would mean that the search ran on past
             // the end of [S].
             EXPECT_EQ(iniReadInteger(L"S", L"i", 7, f), 7);
             EXPECT_EQ(iniReadFloat(L"S", L"f", 2.5, f), 2.5);
             EXPECT_EQ(iniReadString(L"S", L"s", L"default", f), L"default");
             EXPECT_EQ(iniReadInteger(L"T", L"i", 7, f), 5);
         }},
        {"a missing file reads defaults, creates nothing; a write creates it", nullptr,
         [](const std::wstring&, const std::wstring& file) {
             EXPECT_EQ(iniReadInteger(L"Stitch", L"MinOverlap", 3, file.c_str()), 3);
             EXPECT_FALSE(iniReadBool(L"Stitch", L"On", false, file.c_str()));
             // Checked after the reads and before the first write, so a file made by merely
             // reading would be noticed.
             EXPECT_FALSE(onDisk(file + L"q"));
             iniWriteInteger(L"Stitch", L"MinOverlap", 42, file.c_str());
             iniWriteBool(L"Stitch", L"On", true, file.c_str());
             EXPECT_NE(diskText(file).find("MinOverlap=42"), std::string::npos);
             EXPECT_NE(diskText(file).find("On=true"), std::string::npos);
             EXPECT_EQ(iniReadInteger(L"Stitch", L"MinOverlap", 3, file.c_str()), 42);
             EXPECT_TRUE(iniReadBool(L"Stitch", L"On", false, file.c_str()));
         }},
        {"presets/a.ini lives on disk as presets/a.iniq", nullptr,
         [](const std::wstring& dir, const std::wstring&) {
             // The presets folder does not exist yet, so the write has to create it along with the
             // file.
             const std::wstring preset = dir + L"/presets/a.ini";
             iniWriteString(L"Viewer", L"Title", L"Turm", preset.c_str());
             EXPECT_TRUE(onDisk(dir + L"/presets/a.iniq"));
             EXPECT_FALSE(onDisk(preset));
             EXPECT_EQ(iniReadString(L"Viewer", L"Title", L"", preset.c_str()), L"Turm");
         }},
        {"texts outside the basic plane survive", nullptr,
         [](const std::wstring&, const std::wstring& file) {
             // The two code points above U+FFFF need surrogate pairs in a QString, where a
             // careless conversion from wchar_t would cut them. The equals sign checks that a line
             // is split at its first one only.
             const std::wstring text = L"Grüße \U0001F304 \U0001D11E = ok";
             iniWriteString(L"Applet", L"Key", text, file.c_str());
             EXPECT_EQ(iniReadString(L"Applet", L"Key", L"", file.c_str()), text);
         }},
        {"a double is stored with C rules under a German locale", nullptr,
         [](const std::wstring&, const std::wstring& file) {
             // German writes a decimal comma, so a locale-dependent conversion would store 0,5.
             GermanLocale german;
             if (!german.active()) {
                 // The skip returns from this lambda only; the loop over the cases would carry on.
                 GTEST_SKIP() << "de_DE.UTF-8 is not installed";
             }
             iniWriteFloat(L"Print", L"Scale", 0.5, file.c_str());
             iniWriteFloat(L"Print", L"Exact", 0.1, file.c_str());
             // The newline in the search text pins the whole value: 0.500000 would not match.
             EXPECT_NE(diskText(file).find("Scale=0.5\n"), std::string::npos) << diskText(file);
             EXPECT_EQ(iniReadFloat(L"Print", L"Scale", 0, file.c_str()), 0.5);
             // 0.1 has no exact binary form, so this equality holds only if enough digits were
             // stored to get the same double back.
             EXPECT_EQ(iniReadFloat(L"Print", L"Exact", 0, file.c_str()), 0.1);
         }},
    };
    for (const IniCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, so no case sees files or settings of the one before.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::wstring folder = dir.path().toStdWString();
        const std::wstring file = folder + L"/Vexora.INI";
        // A null text leaves the file absent, which is a different start from an empty file. The
        // QFile closes at the end of this block, so its text is on disk before the check runs.
        if (c.fileText) {
            QFile f(QString::fromStdWString(file) + "q");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.fileText);
        }
        c.check(folder, file);
    }
}

// A folder for one batch case; file() is the settings name without its "q".
class IniBatch : public ::testing::Test {
protected:
    // The default name serves the usual case; a test that needs a second file or a special name
    // passes its own.
    std::wstring file(const char* name = "Vexora.INI") const
    {
        return (dir.path() + "/" + name).toStdWString();
    }
    QTemporaryDir dir;
};

TEST_F(IniBatch, WritesStayPendingUntilCommitAndReadsSeeThem)
{
    const std::wstring f = file();
    // Written before the batch starts, so it is saved at once and the comparison below has a file
    // with content to look at.
    ASSERT_TRUE(iniWriteInteger(L"S", L"old", 1, f.c_str()));
    const std::string before = diskText(f);
    {
        IniWriteBatch batch(f.c_str());
        EXPECT_TRUE(iniWriteInteger(L"S", L"old", 2, f.c_str()));
        EXPECT_TRUE(iniWriteString(L"T", L"name", L"Gr\u00fc\u00dfe", f.c_str()));
        EXPECT_TRUE(iniWriteFloat(L"T", L"x", 0.1, f.c_str()));
        EXPECT_TRUE(iniWriteBool(L"T", L"on", true, f.c_str()));
        // Comparing the whole text catches a partial save as well as a complete one.
        EXPECT_EQ(diskText(f), before) << "saved before the commit";
        // The read gives the pending 2 although the disk still holds 1.
        EXPECT_EQ(iniReadInteger(L"S", L"old", 0, f.c_str()), 2);
        EXPECT_EQ(iniReadString(L"T", L"name", L"", f.c_str()), L"Gr\u00fc\u00dfe");
        // Other files are not part of the batch.
        const std::wstring other = file("other.INI");
        EXPECT_TRUE(iniWriteInteger(L"S", L"k", 5, other.c_str()));
        EXPECT_NE(diskText(other).find("k=5"), std::string::npos);

        EXPECT_TRUE(batch.commit());
        EXPECT_NE(diskText(f).find("old=2"), std::string::npos) << diskText(f);
        // A second round inside the same batch.
        EXPECT_TRUE(iniWriteInteger(L"S", L"later", 3, f.c_str()));
        // The commit did not end the batch: a write after it is pending again.
        EXPECT_EQ(diskText(f).find("later=3"), std::string::npos);
    }
    // The destructor saved the second round.
    EXPECT_EQ(iniReadInteger(L"S", L"later", 0, f.c_str()), 3);
    // The values of the first round must still be there after the second save.
    EXPECT_EQ(iniReadInteger(L"S", L"old", 0, f.c_str()), 2);
    EXPECT_EQ(iniReadFloat(L"T", L"x", 0, f.c_str()), 0.1);
    EXPECT_TRUE(iniReadBool(L"T", L"on", false, f.c_str()));
    // After the batch every write saves at once again.
    EXPECT_TRUE(iniWriteInteger(L"S", L"after", 4, f.c_str()));
    EXPECT_NE(diskText(f).find("after=4"), std::string::npos);
}

TEST_F(IniBatch, AnInnerBatchJoinsTheOuterOne)
{
    const std::wstring f = file();
    // The outer batch is opened first and outlives the inner one, so it alone decides when the
    // file is saved.
    IniWriteBatch outer(f.c_str());
    {
        IniWriteBatch inner(f.c_str());
        EXPECT_TRUE(iniWriteInteger(L"S", L"k", 1, f.c_str()));
        // True although nothing reaches the disk: the inner commit leaves its writes to the outer
        // batch.
        EXPECT_TRUE(inner.commit());
    }
    // Checked after the inner destructor, so neither that nor the inner commit may have saved.
    EXPECT_FALSE(onDisk(f + L"q")) << "the inner batch saved";
    EXPECT_TRUE(outer.commit());
    EXPECT_EQ(iniReadInteger(L"S", L"k", 0, f.c_str()), 1);
}

TEST_F(IniBatch, ReadingOnlyCreatesNoFile)
{
    const std::wstring f = file();
    IniWriteBatch batch(f.c_str());
    // The key is missing, so the default comes back, and asking for it must not count as a change.
    EXPECT_EQ(iniReadInteger(L"S", L"k", 7, f.c_str()), 7);
    // A commit with nothing to write succeeds without making an empty file.
    EXPECT_TRUE(batch.commit());
    EXPECT_FALSE(onDisk(f + L"q"));
}

TEST_F(IniBatch, WritesFromOtherThreadsJoinTheBatch)
{
    // The batch is opened on this thread and the writes come from four others, so it must hold for
    // the file and not just for the thread that opened it.
    const std::wstring f = file();
    IniWriteBatch batch(f.c_str());
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&f, t] {
            for (int i = 0; i < 25; ++i) {
                // Each thread has a range of its own: thread 0 writes k0 to k24 and thread 3
                // writes k75 to k99. No key is written twice, so a lost update shows up as a
                // missing key.
                const std::wstring key = L"k" + std::to_wstring(t * 25 + i);
                iniWriteInteger(L"S", key.c_str(), t * 25 + i, f.c_str());
            }
        });
    // The threads must be finished before the commit, or late writes would fall into the next
    // round.
    for (std::thread& w : writers)
        w.join();
    EXPECT_FALSE(onDisk(f + L"q"));
    ASSERT_TRUE(batch.commit());
    for (int k = 0; k < 100; ++k) {
        const std::wstring key = L"k" + std::to_wstring(k);
        // The default of -1 is outside the written range 0 to 99, so a missing key cannot pass for
        // a value.
        EXPECT_EQ(iniReadInteger(L"S", key.c_str(), -1, f.c_str()), k) << k;
    }
}

TEST_F(IniBatch, AFailedCommitKeepsTheOldFileAndALaterRoundSaves)
{
    // The file's own name fits the folder but the temporary file's does not, so the save fails
    // for root as well.
    const std::wstring f = file(std::string(250, 'n').c_str());
    {
        // Written directly through Qt, because a save by the settings functions fails under this
        // name. 250 letters and the "q" make 251 bytes, which fits the usual limit of 255 but
        // leaves just four for anything a temporary name adds.
        QFile old(QString::fromStdWString(f) + "q");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[S]\nk=1\n");
    }
    {
        IniWriteBatch batch(f.c_str());
        // The writes themselves succeed, since they only change the pending state; the failure
        // comes out at the commit.
        EXPECT_TRUE(iniWriteInteger(L"S", L"k", 2, f.c_str()));
        EXPECT_TRUE(iniWriteInteger(L"S", L"j", 3, f.c_str()));
        EXPECT_FALSE(batch.commit());
        // The old text has to be intact, not truncated or half replaced.
        EXPECT_EQ(diskText(f), "[S]\nk=1\n");
    }
    EXPECT_EQ(diskText(f), "[S]\nk=1\n") << "the destructor saved after all";

    // Inside a regular file nothing can be made; once it is a folder the next round saves.
    QFile blocker(dir.path() + "/file");
    // Opening creates the file, which then stands where the settings path needs a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::wstring inside = file("file/x.INI");
    IniWriteBatch batch(inside.c_str());
    EXPECT_TRUE(iniWriteInteger(L"S", L"k", 1, inside.c_str()));
    EXPECT_FALSE(batch.commit());
    ASSERT_TRUE(blocker.remove());
    ASSERT_TRUE(QDir(dir.path()).mkdir("file"));
    // Same key with a new value, so finding k=4 shows that the later write won over the 1 from the
    // failed round.
    EXPECT_TRUE(iniWriteInteger(L"S", L"k", 4, inside.c_str()));
    EXPECT_TRUE(batch.commit()) << "the failure stuck to the batch";
    EXPECT_NE(diskText(inside).find("k=4"), std::string::npos) << diskText(inside);
}

} // namespace
