// Focal-length presets: the round trip of the fifteen keys, the read rules of each, and the
// Load and Save buttons with their questions and failures.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/dialogs/focal_settings_dialog.h"
#include "app/shell/prompts.h"
#include "app/toolbox/focal_presets.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QListWidget>
#include <QLocale>
#include <QSettings>

#include <unistd.h>

namespace vxtest {
namespace {

// Runs the focal presets both by direct calls to vxpresets::savePreset and loadPreset and through
// the toolbox's Load and Save buttons. The fixture swaps the message box, the name prompt and the
// load dialog for hooks, so a test sets the answers beforehand and afterwards reads the questions
// from boxes. Files are checked as bytes or through QSettings, and loads are checked in the
// project options of an open window. The hooks are process-wide, so TearDown has to put them back.
class FocalPresets : public ToolboxTest {
protected:
    void SetUp() override
    {
        ToolboxTest::SetUp();
        savedBox = cbl::prompts::box;
        savedAsk = vxpresets::askName;
        boxes.clear();
        boxAnswer = QMessageBox::Yes;
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            // Title and text are joined by a bar, so one comparison checks both, and the number of
            // entries tells how many boxes came up.
            boxes.push_back(title + "|" + text);
            return boxAnswer;
        };
        vxpresets::askName = [](QWidget*) { return typedName; };
        cbl::globalConfig.askForExifFL = true;
        cbl::globalConfig.stitch.autoStrongDistortion = false;
        folder = QString::fromStdWString(AppDataDir) + "focalSettings";
    }
    void TearDown() override
    {
        cbl::prompts::box = savedBox;
        vxpresets::askName = savedAsk;
        // Unlike the other two hooks this one is not saved, just cleared; a hook left behind by
        // choose would answer the dialog in later tests.
        FocalSettingsDialog::runHook = nullptr;
        ToolboxTest::TearDown();
    }
    // The button tests start here, because both the editor and the toolbox have to be in preset
    // mode. Tests that call vxpresets directly use openWindow alone.
    MDIChildWin* presets(int type)
    {
        MDIChildWin* w = openWindow(type);
        w->project->editor->mode = cbl::editPresets;
        Toolbox->SetMode(cbl::editPresets, taStitch);
        return w;
    }
    // A preset file written by hand (keys of section "Settings").
    void writePreset(const QString& name, const std::vector<std::pair<const char*, QVariant>>& keys)
    {
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(QDir().mkpath(folder));
        // QSettings keeps the keys already in a file of this name, so a second call with the same
        // name adds to the first unless the file is removed in between.
        QSettings s(folder + "/" + name + ".iniq", QSettings::IniFormat);
        s.beginGroup("Settings");
        for (const auto& [key, value] : keys)
            s.setValue(key, value);
        s.endGroup();
        s.sync();
    }
    // A file that can't be opened gives the same empty array as an empty file, so callers first
    // assert that the file exists or that the result isn't empty.
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The load dialog answers OK with the named row current.
    static void choose(const QString& name)
    {
        // The hook runs later, when the dialog opens, so the name must outlive this call. It is
        // assigned separately because a static initializer would run on the first call only.
        static QString wanted;
        wanted = name;
        FocalSettingsDialog::runHook = [](FocalSettingsDialog& d) {
            // The list is filled first, otherwise there would be no row to find. A name that isn't
            // listed leaves the current row alone, and the dialog is still accepted.
            d.UpdateList();
            const auto found = d.settings->findItems(wanted, Qt::MatchExactly);
            if (!found.isEmpty())
                d.settings->setCurrentItem(found.front());
            return int(QDialog::Accepted);
        };
    }

    // Static, because askName is a plain function pointer: a lambda stored there can't capture the
    // fixture. SetUp resets boxes and boxAnswer but not typedName, so a test that presses Save
    // sets the name itself.
    static inline std::vector<QString> boxes;
    static inline QMessageBox::StandardButton boxAnswer = QMessageBox::Yes;
    static inline QString typedName;
    QString folder;
    decltype(cbl::prompts::box) savedBox = nullptr;
    QString (*savedAsk)(QWidget*) = nullptr;
};

TEST_F(FocalPresets, SavedFieldsComeBackIntoAFreshDocument)
{
    for (int type : {0, 2}) {
        SCOPED_TRACE(type);
        MDIChildWin* w = openWindow(type);
        cbl::PanoramaOptions& o = w->project->options;
        cbl::_panoconfig& c = o.panoConfig;
        // Apart from exposureMode, these values differ from what a missing key gives (focalMode 2
        // against 0, focalTolerance 42 against 30), so a key that got lost on the way would show
        // up.
        o.useExif = true;
        c.focalMode = 2;
        c.manualFocalLength = 17.25;
        c.focalTolerance = 42;
        c.sensorFormat = 4;
        c.sensorWidth = 25.2;
        c.sensorHeight = 16.7;
        o.cropFactorSet = true;
        o.cropFactor = 1450;
        c.horizonFlag = true;
        c.distortionValue = -37;
        c.lensKind = 128;
        o.lensKind = 4;
        c.vignettingMode = 0;
        o.exposureMode = 1;
        const std::wstring file = vxpresets::presetFile(QString("trip%1").arg(type));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(vxpresets::savePreset(*w->project, file));

        // presetFile returns the path without the last letter: the file on disk has a "q"
        // appended, which makes the .iniq that writePreset also uses.
        QSettings written(QString::fromStdWString(file) + "q", QSettings::IniFormat);
        written.beginGroup("Settings");
        // One key for each of the fifteen fields set above.
        EXPECT_EQ(written.childKeys().size(), 15);
        // The single-row lens code is translated on saving, 128 becoming 2, while the other lens
        // field is stored as it is, 4 staying 4.
        EXPECT_EQ(written.value("SRBarrelMode").toInt(), 2);
        EXPECT_EQ(written.value("MRBarrelMode").toInt(), 4);

        MDIChildWin* fresh = openWindow(type);
        cbl::PanoramaOptions& n = fresh->project->options;
        // The result tells whether the EXIF value was applied, not whether the file could be read:
        // it is false here, yet the fields below have been loaded.
        EXPECT_FALSE(vxpresets::loadPreset(*fresh->project, file, nullptr)) << "no EXIF value: not applied";
        EXPECT_EQ(n.panoConfig.focalMode, 2);
        // One key, Search, fills two fields, and both must agree after a load.
        EXPECT_EQ(n.focalSearchChosen, 2);
        EXPECT_DOUBLE_EQ(n.panoConfig.manualFocalLength, 17.25);
        EXPECT_EQ(n.panoConfig.focalTolerance, 42);
        EXPECT_EQ(n.panoConfig.sensorFormat, 4);
        EXPECT_DOUBLE_EQ(n.panoConfig.sensorWidth, 25.2);
        EXPECT_DOUBLE_EQ(n.panoConfig.sensorHeight, 16.7);
        EXPECT_TRUE(n.cropFactorSet);
        EXPECT_EQ(n.cropFactor, 1450);
        EXPECT_TRUE(n.panoConfig.horizonFlag);
        EXPECT_EQ(n.panoConfig.distortionValue, -37);
        EXPECT_EQ(n.panoConfig.lensKind, 128);
        EXPECT_EQ(n.lensKind, 4);
        EXPECT_EQ(n.panoConfig.vignettingMode, 0);
        EXPECT_EQ(n.exposureMode, 1);
        delete fresh;
        delete w;
    }
}

// Code 128 takes place 2 in the file, so the codes behind it move up by one: 2 is stored as 3 and
// 4 as 5, while 0 and 1 stay. Loading has to undo exactly this.
TEST_F(FocalPresets, SingleRowLensCodesAreShiftedInTheFile)
{
    MDIChildWin* w = openWindow(0);
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::wstring file = vxpresets::presetFile("lens");
    for (const auto& [code, stored] : {std::pair{128, 2}, std::pair{2, 3}, std::pair{0, 0}, std::pair{1, 1},
                                       std::pair{4, 5}}) {
        SCOPED_TRACE(code);
        w->project->options.panoConfig.lensKind = code;
        ASSERT_TRUE(vxpresets::savePreset(*w->project, file));
        QSettings s(QString::fromStdWString(file) + "q", QSettings::IniFormat);
        EXPECT_EQ(s.value("Settings/SRBarrelMode").toInt(), stored);
        // A value outside the tested codes, so the check below can pass only if the load really
        // wrote the field.
        w->project->options.panoConfig.lensKind = -5;
        vxpresets::loadPreset(*w->project, file, nullptr);
        EXPECT_EQ(w->project->options.panoConfig.lensKind, code);
    }
}

// With a German default locale a number formatted for the user would read 36,5. Files must not
// depend on that, or a preset would change its meaning between machines.
TEST_F(FocalPresets, NumbersAreWrittenAndReadWithAPoint)
{
    if (QLocale("de_DE").decimalPoint() != ',')
        GTEST_SKIP() << "no German locale data";
    const QLocale before;
    QLocale::setDefault(QLocale("de_DE"));
    MDIChildWin* w = openWindow(0);
    w->project->options.panoConfig.sensorWidth = 36.5;
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::wstring file = vxpresets::presetFile("locale");
    ASSERT_TRUE(vxpresets::savePreset(*w->project, file));
    // Looks at the raw text, since reading back alone would also succeed if both directions used a
    // comma.
    EXPECT_TRUE(bytes(QString::fromStdWString(file) + "q").contains("FilmWidth=36.5"));
    // Cleared so the load has to supply the value; 36.5 also differs from the default of 36, so a
    // failed parse can't pass unnoticed.
    w->project->options.panoConfig.sensorWidth = 0;
    vxpresets::loadPreset(*w->project, file, nullptr);
    EXPECT_DOUBLE_EQ(w->project->options.panoConfig.sensorWidth, 36.5);
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(before);
}

TEST_F(FocalPresets, ReadRulesClampAndReplace)
{
    struct Rule {
        const char* key;
        QVariant value;
        std::function<double(const cbl::PanoramaOptions&)> field;
        double expected;
    };
    // Three kinds of rule show here. Codes out of range fall back to a default: Search 7 gives 0,
    // ConverterFactor 3 and 20000 both give 1000. Measures are clamped to the nearest limit: Range
    // 150 gives 100, FocalLength 500 gives 400. Fractions of whole-number fields are cut towards
    // zero: 1499.9 gives 1499 and -12.9 gives -12. A "nan" focal length ends at 1, not at the
    // default of 40.
    const std::vector<Rule> rules = {
        {"Search", 7, [](auto& o) { return o.panoConfig.focalMode; }, 0},
        {"Search", 7, [](auto& o) { return o.focalSearchChosen; }, 0},
        {"Range", 150, [](auto& o) { return o.panoConfig.focalTolerance; }, 100},
        {"FilmWidth", 0.5, [](auto& o) { return o.panoConfig.sensorWidth; }, 1},
        {"ConverterFactor", 3, [](auto& o) { return o.cropFactor; }, 1000},
        {"ConverterFactor", 20000, [](auto& o) { return o.cropFactor; }, 1000},
        {"ConverterFactor", 1499.9, [](auto& o) { return o.cropFactor; }, 1499},
        {"Type", 9, [](auto& o) { return o.panoConfig.sensorFormat; }, 0},
        {"SRFalloffMode", 2, [](auto& o) { return o.panoConfig.vignettingMode; }, 1},
        {"FocalLength", 500, [](auto& o) { return o.panoConfig.manualFocalLength; }, 400},
        {"FocalLength", "nan", [](auto& o) { return o.panoConfig.manualFocalLength; }, 1},
        {"BarrelDistortion", 250.7, [](auto& o) { return o.panoConfig.distortionValue; }, 100},
        {"BarrelDistortion", -12.9, [](auto& o) { return o.panoConfig.distortionValue; }, -12},
    };
    MDIChildWin* w = openWindow(0);
    for (const Rule& r : rules) {
        SCOPED_TRACE(std::string(r.key) + "=" + r.value.toString().toStdString());
        // Without this the file would still hold the keys of the rules before it, and those would
        // be loaded as well.
        QFile::remove(folder + "/rule.iniq");
        writePreset("rule", {{r.key, r.value}});
        vxpresets::loadPreset(*w->project, vxpresets::presetFile("rule"), nullptr);
        EXPECT_DOUBLE_EQ(r.field(w->project->options), r.expected);
    }

    // A missing file gives every default of the table.
    cbl::PanoramaOptions& o = w->project->options;
    // The round-trip test sets neither of these two, yet a load puts both to 0. Starting from
    // other values makes that visible.
    o.panoConfig.vignettingStrength = 0.4;
    o.panoConfig.vignettingCurve = 0.2;
    vxpresets::loadPreset(*w->project, vxpresets::presetFile("none"), nullptr);
    EXPECT_EQ(o.panoConfig.focalMode, 0);
    EXPECT_DOUBLE_EQ(o.panoConfig.manualFocalLength, 40);
    EXPECT_EQ(o.panoConfig.focalTolerance, 30);
    EXPECT_EQ(o.panoConfig.sensorFormat, 0);
    EXPECT_DOUBLE_EQ(o.panoConfig.sensorWidth, 36);
    EXPECT_DOUBLE_EQ(o.panoConfig.sensorHeight, 24);
    EXPECT_FALSE(o.cropFactorSet);
    EXPECT_EQ(o.cropFactor, 1000);
    EXPECT_FALSE(o.panoConfig.horizonFlag);
    EXPECT_EQ(o.panoConfig.distortionValue, 0);
    EXPECT_EQ(o.panoConfig.lensKind, 1);
    EXPECT_EQ(o.lensKind, 1);
    EXPECT_EQ(o.panoConfig.vignettingMode, 1);
    EXPECT_EQ(o.exposureMode, 1);
    EXPECT_DOUBLE_EQ(o.panoConfig.vignettingStrength, 0.0);
    EXPECT_DOUBLE_EQ(o.panoConfig.vignettingCurve, 0.0);
}

// The tool starts out showing format 2, so the load has to move its combo box to 5. If that change
// wrote a size of its own back into the project, the 20 x 15 from the file would be lost.
TEST_F(FocalPresets, LoadingAnotherFilmSizeKeepsItThroughTheRefresh)
{
    MDIChildWin* w = presets(0);
    w->project->options.panoConfig.sensorFormat = 2;
    Toolbox->focalTool->formUpdate(w->project);
    writePreset("Other", {{"Type", 5}, {"FilmWidth", 20}, {"FilmHeight", 15}});
    choose("Other");
    Toolbox->on_LoadButton_clicked();
    const cbl::_panoconfig& c = w->project->options.panoConfig;
    EXPECT_EQ(c.sensorFormat, 5);
    EXPECT_DOUBLE_EQ(c.sensorWidth, 20);
    EXPECT_DOUBLE_EQ(c.sensorHeight, 15);
    EXPECT_EQ(Toolbox->focalTool->ui.camTypeBox->currentIndex(), 5);
    EXPECT_DOUBLE_EQ(Toolbox->focalTool->ui.filmWidth->value(), 20);
}

// The file asks for EXIF and also carries 80 as focal length. With metadata the 35 mm value of 24
// wins over both 80 and the plain 10; without metadata useExif stays off and 80 is taken.
TEST_F(FocalPresets, UseExifAppliesOnlyWithAnExifValue)
{
    writePreset("Exif", {{"UseExif", true}, {"FocalLength", 80}, {"Search", 1}});
    choose("Exif");
    MDIChildWin* w = presets(0);
    w->project->metadata.exifMake = "Maker";
    w->project->metadata.exifModel = "M";
    w->project->metadata.focalLength = 10;
    w->project->metadata.focalLength35 = 24;
    Toolbox->on_LoadButton_clicked();
    EXPECT_TRUE(w->project->options.useExif);
    EXPECT_TRUE(Toolbox->focalTool->ui.exifButton->isChecked());
    EXPECT_DOUBLE_EQ(w->project->options.panoConfig.manualFocalLength, 24);

    // The second window has no metadata; the hook set by choose is still in place and picks the
    // same preset.
    MDIChildWin* plain = presets(0);
    Toolbox->on_LoadButton_clicked();
    EXPECT_FALSE(plain->project->options.useExif);
    EXPECT_DOUBLE_EQ(plain->project->options.panoConfig.manualFocalLength, 80);
}

TEST_F(FocalPresets, LoadReadsNothingWithoutAChosenRow)
{
    MDIChildWin* w = presets(0);
    writePreset("Any", {{"Range", 77}});
    // Accepts the dialog without making any row current, so OK alone must not load the one preset
    // in the list.
    FocalSettingsDialog::runHook = [](FocalSettingsDialog& d) {
        d.UpdateList();
        return int(QDialog::Accepted);
    };
    // 5 is neither the 77 in the file nor the default of 30, so reading the file and falling back
    // to defaults would both be noticed.
    w->project->options.panoConfig.focalTolerance = 5;
    Toolbox->on_LoadButton_clicked();
    EXPECT_EQ(w->project->options.panoConfig.focalTolerance, 5);
    choose("Any");
    // The capture copies the hook from choose before the assignment replaces it; calling runHook
    // by name inside would call this lambda again without end. The row is chosen this time, but
    // the dialog is cancelled.
    FocalSettingsDialog::runHook = [hook = FocalSettingsDialog::runHook](FocalSettingsDialog& d) {
        hook(d);
        return int(QDialog::Rejected);
    };
    Toolbox->on_LoadButton_clicked();
    EXPECT_EQ(w->project->options.panoConfig.focalTolerance, 5);
}

TEST_F(FocalPresets, SaveCleansTheNameAndAsksBeforeOverwriting)
{
    MDIChildWin* w = presets(0);
    typedName = "a/b\\c";
    Toolbox->on_SaveButton_clicked();
    // Slash and backslash each become an underscore, so the name can't lead into a subfolder.
    const QString path = folder + "/a_b_c.iniq";
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(boxes.empty());
    const QByteArray before = bytes(path);

    // Changes the content to be saved; otherwise an overwrite would leave the same bytes and the
    // check after No would prove nothing.
    w->project->options.panoConfig.focalTolerance = 99;
    boxAnswer = QMessageBox::No;
    Toolbox->on_SaveButton_clicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Hinweis|Eine Einstellung mit dieser Bezeichnung existiert bereits!\nÜberschreiben?");
    EXPECT_EQ(bytes(path), before);

    boxAnswer = QMessageBox::Yes;
    Toolbox->on_SaveButton_clicked();
    EXPECT_NE(bytes(path), before);
    EXPECT_TRUE(bytes(path).contains("Range=99"));

    // Cancelling the name question does nothing.
    typedName.clear();
    Toolbox->on_SaveButton_clicked();
    // Still the two overwrite questions, one answered No and one Yes.
    EXPECT_EQ(boxes.size(), 2u);
}

// The boxes add up over the steps: entry 0 is the failure without a window, 1 the failure for the
// long name, 2 the overwrite question and 3 the failure in the read-only folder.
TEST_F(FocalPresets, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    const QString failure =
        "Fehler|Einstellung konnte nicht gespeichert werden!\nDie Bezeichnung enthielt möglicherweise ein ungültiges "
        "Zeichen.";
    typedName = "kept";
    Toolbox->on_SaveButton_clicked();
    ASSERT_EQ(boxes.size(), 1u) << "no window";
    EXPECT_EQ(boxes[0], failure);

    presets(0);
    // A file where the folder belongs is replaced by the folder.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Toolbox->on_SaveButton_clicked();
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(QFileInfo(folder).isDir());
    const QByteArray before = bytes(folder + "/kept.iniq");
    ASSERT_FALSE(before.isEmpty());

    // A name the file system refuses (too long) fails for every user.
    typedName = QString(300, QChar('x'));
    Toolbox->on_SaveButton_clicked();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], failure);
    typedName = "kept";

    // Permission bits don't stop root, so the save below would succeed and the expected failure
    // would never come.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    // Only the folder loses write permission, kept.iniq itself does not. The expected failure
    // therefore shows that saving needs to write in the folder, and the old file has to survive
    // it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Toolbox->on_SaveButton_clicked(); // the overwrite question answers Yes
    // Given back before the assertions, since a failing one would leave the test with a folder
    // whose contents can't be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[3], failure);
    EXPECT_EQ(bytes(folder + "/kept.iniq"), before);
}

} // namespace
} // namespace vxtest
