/*
 * Lets JsonParameters::addControls write the viewer's controls script into a temporary folder and
 * compares the bytes with golden files. Further tests cover the order of the keys, the limits of
 * the design number, independence from the locale, and what is reported and left on disk when
 * writing fails. The settings are read from the global Settings::aconfig, which the fixture resets
 * to the defaults before each test and restores afterwards.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"

#include "viewer_test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <clocale>
#include <string>
#include <unistd.h>

namespace {

using vxtest::golden;
using vxtest::readAll;

using cbl::JsonParameters;
using cbl::Settings;

// countCopy has no parameter to carry state, so the count is a global; SetUp resets it.
int copiesAsked = 0;

// Reports success without copying anything, so the tests need no resource files.
bool countCopy(const wchar_t*, const wchar_t*)
{
    ++copiesAsked;
    return true;
}

class ControlsInclude : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the ASSERT: if that ends SetUp, GoogleTest still runs TearDown, which must
        // have real settings to put back.
        saved_ = Settings::aconfig;
        ASSERT_TRUE(dir_.isValid());
        record_ = {};
        record_.exportResourceHotspot = countCopy;
        copiesAsked = 0;
        Settings::initConfig();
    }
    void TearDown() override { Settings::aconfig = saved_; }

    std::wstring folder() const { return (dir_.path() + QLatin1Char('/')).toStdWString(); }

    // Writes the controls file and returns its bytes.
    QByteArray write(bool flat = false, bool vrPossible = false, const wchar_t* name = L"pano_controls.js")
    {
        QJsonArray actions;
        // Starts as the opposite of the expected result, so the check below proves that the call
        // set it.
        bool written = false;
        const QJsonObject entry = JsonParameters::addControls(folder().c_str(), name, flat,
                                                              vrPossible, actions, &record_,
                                                              &written);
        // The entry names the file alone, without the folder it was written to.
        EXPECT_EQ(entry, (QJsonObject{{"src", QString::fromWCharArray(name)}}));
        EXPECT_TRUE(written);
        return readAll(dir_.path() + QLatin1Char('/') + QString::fromWCharArray(name));
    }

    cbl::_ViewerSettings saved_;
    cbl::_VXAQTVRRecord record_;
    QTemporaryDir dir_;
};

// Works on the global settings and expects the defaults from SetUp: the custom entry is appended
// to the default menu entries, and fields not named here keep their defaults.
void everythingOn()
{
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.TBDesign = 7;
    s.Position = cbl::toolbarFullWidth;
    s.ShowToolbar = false;
    s.AddGallery = true;
    s.GalleryButtons = 1;
    s.AddMap = true;
    s.GmAPIKey = L"AIzaSyExampleKey0";
    s.MapRadar = true;
    s.AddOrientation = true;
    s.OrientationElement = 11;
    s.contextMenu.AddContextMenu = true;
    s.contextMenu.entries.push_back({cbl::menuCustom, L"Über das Café", L"alert('hi');"});
    s.AddVrMode = true;
    s.AddGyro = true;
    s.GyroButton = true;
    s.BackgroundColor = 0xFF0000;
}

TEST_F(ControlsInclude, DefaultsOfDesign0MatchTheGoldenFile)
{
    // If the default design ever changes, this says so more clearly than a difference in the
    // golden file.
    ASSERT_EQ(Settings::aconfig.TBDesign, 0);
    EXPECT_EQ(write(), golden("controls_defaults.js"));
}

TEST_F(ControlsInclude, Design7WithEverythingMatchesTheGoldenFile)
{
    everythingOn();
    const QByteArray bytes = write(false, true);
    EXPECT_EQ(bytes, golden("controls_everything.js"));
    EXPECT_EQ(copiesAsked, 2);
}

TEST_F(ControlsInclude, GalleryWithoutToolbarMatchesTheGoldenFile)
{
    Settings::aconfig.AddToolbar = false;
    Settings::aconfig.AddGallery = true;
    Settings::aconfig.GalleryButtons = 0;
    const QByteArray bytes = write();
    EXPECT_EQ(bytes, golden("controls_no_toolbar.js"));
    // These checks state the point of the golden file, so one regenerated by mistake with toolbar
    // buttons in it would still fail.
    EXPECT_FALSE(bytes.contains("\"buttonBox\""));
    EXPECT_FALSE(bytes.contains("\"button\""));
    EXPECT_FALSE(bytes.contains("navPrevButton"));
}

TEST_F(ControlsInclude, TopLevelKeysSortedAndMessageActionsLast)
{
    everythingOn();
    const QJsonObject entry;
    QJsonArray actions;
    JsonParameters::addControls(folder().c_str(), L"c.js", false, true, actions, &record_);
    // Guards the indexing from the end below, which would go negative with fewer than three
    // actions.
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions[actions.size() - 3].toObject().value("id"), "showMessage");
    EXPECT_EQ(actions[actions.size() - 2].toObject().value("id"), "hideMessage");
    EXPECT_EQ(actions[actions.size() - 1].toObject().value("id"), "toggleMessage");
    const QByteArray bytes = readAll(dir_.path() + "/c.js");
    std::vector<int> at;
    // The line break in front limits the search to keys at the start of a line; the same name in
    // the middle of a line is not found.
    for (const char* key : {"\n\"actions\": ", "\n\"button\": ", "\n\"buttonBox\": ",
                            "\n\"contextmenu\": ", "\n\"events\": ", "\n\"orientation\": ",
                            "\n\"settings\": ", "\n\"translate\": "})
        at.push_back(bytes.indexOf(key));
    // The compass sits in the toolbar here: no "orientation" of its own.
    EXPECT_EQ(at[5], -1);
    // Removes the missing orientation, index 5 of the eight keys, so that the other seven can be
    // checked for being present and ascending.
    at.erase(at.begin() + 5);
    for (size_t i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], 0) << i;
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << i;
        }
    }
    EXPECT_TRUE(bytes.startsWith("VexoraViewerParams = {\n\"vexoraViewer\": {\n\"actions\": "));
    EXPECT_TRUE(bytes.endsWith("\n}\n}"));
    EXPECT_TRUE(bytes.contains("\"backgroundcolor\": \"#ff0000\""));
}

TEST_F(ControlsInclude, DesignIsLimitedAndStoredBack)
{
    // Numbers outside 0 to 7 go to the nearest end, -1 to 0 and 9 to 7, and the limited value is
    // written back into the settings.
    Settings::aconfig.TBDesign = -1;
    EXPECT_EQ(write(), golden("controls_defaults.js"));
    EXPECT_EQ(Settings::aconfig.TBDesign, 0);

    Settings::aconfig.TBDesign = 7;
    const QByteArray seven = write(false, false, L"seven.js");
    Settings::aconfig.TBDesign = 9;
    EXPECT_EQ(write(false, false, L"nine.js"), seven);
    EXPECT_TRUE(seven.contains("\"height\": \"44px\""));
    EXPECT_EQ(Settings::aconfig.TBDesign, 7);

    unsigned char* blob = Settings::getConfigAsBinary();
    ASSERT_NE(blob, nullptr);
    // Sets another value first, so that the 7 checked at the end can only come from the blob. The
    // blob is freed after it has been read.
    Settings::aconfig.TBDesign = 0;
    Settings::setConfigFromBinary(blob);
    Settings::freeBinaryConfig();
    EXPECT_EQ(Settings::aconfig.TBDesign, 7);
}

TEST_F(ControlsInclude, SameBytesWhateverTheLocale)
{
    everythingOn();
    // Copied into a string, because later setlocale calls may overwrite the text behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    QTextCodec* codecBefore = QTextCodec::codecForLocale();
    ASSERT_TRUE(std::setlocale(LC_ALL, "C"));
    // Latin-1 encodes the umlaut and the accent differently from UTF-8, so a conversion through
    // the locale's codec would show in the bytes. The German locale likewise exposes numbers
    // formatted with a decimal comma.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QByteArray inC = write(false, true, L"c.js");
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    const QByteArray inGerman = write(false, true, L"de.js");
    std::setlocale(LC_ALL, before.c_str());
    QTextCodec::setCodecForLocale(codecBefore);
    // Asserted only after the locale and codec are restored, since a failing ASSERT leaves the
    // function at once and later tests would run with the changed ones.
    ASSERT_TRUE(german) << "locale de_DE.UTF-8 is not installed";
    EXPECT_EQ(inC, inGerman);
    EXPECT_TRUE(inC.contains(QStringLiteral("Über das Café").toUtf8()));
}

TEST_F(ControlsInclude, UnwritableFolderIsReportedAndLeavesNoFile)
{
    Settings::aconfig.AddMap = true;
    Settings::aconfig.GmAPIKey = L"0123456789";
    const std::wstring missing = folder() + L"missing/";
    QJsonArray actions;
    bool written = true;
    const QJsonObject entry = JsonParameters::addControls(missing.c_str(), L"x_controls.js", false,
                                                          false, actions, &record_, &written);
    // The entry is returned even when the write fails; only the flag tells the caller.
    EXPECT_FALSE(written);
    EXPECT_EQ(entry, (QJsonObject{{"src", "x_controls.js"}}));
    EXPECT_FALSE(QDir(dir_.path() + "/missing").exists());
    EXPECT_EQ(copiesAsked, 0);
}

TEST_F(ControlsInclude, TargetThatCannotBeReplacedIsReportedAndKept)
{
    const QString target = dir_.path() + "/taken_controls.js";
    // A directory with content sits at the target's name, so a file cannot be moved over it.
    ASSERT_TRUE(QDir().mkpath(target + "/inside"));
    QJsonArray actions;
    bool written = true;
    const QJsonObject entry = JsonParameters::addControls(folder().c_str(), L"taken_controls.js",
                                                          false, false, actions, &record_,
                                                          &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(entry, (QJsonObject{{"src", "taken_controls.js"}}));
    EXPECT_TRUE(QDir(target + "/inside").exists());
    // Lists files only, so an empty result means that no temporary file was left beside the
    // directory.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(ControlsInclude, ReadOnlyFolderKeepsTheOldFile)
{
    // Permission bits do not stop root, so the write would succeed.
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root: a read-only folder is writable";
    }
    QJsonArray actions;
    bool written = true;
    const QString old = dir_.path() + "/x_controls.js";
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("good old controls");
    }
    // Takes the write permission from the folder but not from the old file. Writing into that file
    // in place would still work, so the test passes only if the new content has to go through the
    // folder. The execute bit keeps the files inside reachable.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    written = true;
    JsonParameters::addControls(folder().c_str(), L"x_controls.js", false, false, actions,
                                &record_, &written);
    // Restored before the checks, so that the temporary folder can be removed whatever their
    // outcome.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_EQ(readAll(old), QByteArray("good old controls"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"x_controls.js"});
}

} // namespace
