// The preferences, opened through the main window: each setting shown and stored back, the
// factory reset, what OK does with the temporary folder, the language and the camera files,
// the in-dialog rules, and the camera list editing.
#include "app/dialogs/cam_edit_dialog.h"
#include "app/dialogs/clickable_label.h"
#include "app/dialogs/prefs_dialog.h"
#include "app/shell/translator.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/singlerow/overlap.h"
#include "tests/support/clipped_texts.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "support/program_language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <unistd.h>

#include <functional>

namespace {

using vxtest::Prompts;

// The focal lengths are the same for each camera and fit together, 28 / 5 = 112 / 20 = 5.6; the
// tests tell cameras apart by their names.
cbl::_digicam camera(const char* make, const char* model, const char* exifMake, const char* exifModel)
{
    cbl::_digicam c;
    c.make = make;
    c.model = model;
    c.exifMake = exifMake;
    c.exifModel = exifModel;
    c.minFocal = 5;
    c.maxFocal = 20;
    c.minFocal35 = 28;
    c.maxFocal35 = 112;
    return c;
}

// The dialog reads and writes global state: settings, translator, colour management, camera
// database and environment. The fixture saves what it replaces, points the paths into one
// temporary folder and puts the globals back afterwards. Tests go through open and then look at
// the globals or at the recorded message boxes.
class Prefs : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        // Every path below lies in this folder, so a test must not go on without it.
        ASSERT_TRUE(temp.isValid());
        savedTmp = qgetenv("TMPDIR");
        QDir(temp.path()).mkpath("system");
        // Qt takes the system's temporary folder from this variable on Unix, which makes the
        // system choice in the dialog predictable.
        qputenv("TMPDIR", QFile::encodeName(temp.filePath("system")));
        savedAppData = AppDataDir;
        AppDataDir = (temp.filePath("appdata") + "/").toStdWString();
        // Folders for the camera files have to exist before saving. The folder named user is left
        // out on purpose: the label test expects the dialog to create it.
        QDir(temp.path()).mkpath("appdata");
        QDir(temp.path()).mkpath("program");
        savedVals[0] = cbl::singlerow::Overlap::vals[0];
        savedVals[1] = cbl::singlerow::Overlap::vals[1];
        savedCms = cbl::ColorManagement::cmsEnabled;
        savedDisplay = cbl::ColorManagement::displayTransformEnabled;
        savedProfile = cbl::ColorManagement::monitorProfileDescription;
        savedLanguages = tTranslator::languageList;
        savedIndex = tTranslator::currentIndex;
        // Tests choose languages by index: 0 follows the system, 1 is English and 2 is French.
        tTranslator::languageList = {{QString(), "automatisch", "system"},
                                     {"vexora_en.qm", "English", "en-GB"},
                                     {"vexora_fr.qm", QString::fromUtf8("Français"), "fr-FR"}};
        tTranslator::currentIndex = 0;
        savedDigicams = cbl::Digicams;
        // The global pointer leads to the fixture's own list, so tests can see in cameras what OK
        // has handed over.
        cbl::Digicams = &cameras;
        cameras.programDbPath = temp.filePath("program/camdb.dat").toStdWString();
        cameras.userDbPath = temp.filePath("appdata/camdb.dat").toStdWString();
        // The third camera has no model, which the grid helper shows as "Gamma|".
        cameras.cameras = {camera("Alpha", "A1", "ALPHA", "A-1"), camera("Beta", "B2", "BETA", "B-2"),
                           camera("Gamma", "", "GAMMA", "G")};
        cbl::globalConfig.useSystemTemp = false;
        cbl::globalConfig.tempDir = (temp.filePath("user") + "/").toStdWString();
        cbl::globalConfig.tempPath = L"/earlier/path/";
        // Stands in for the real folder switch. It counts its calls and changes the path as a real
        // switch would, so tests can tell whether a switch took place.
        PrefsDialog::updateTempDir = [this](int* fellBack) {
            ++tempSwitches;
            if (tempFails)
                *fellBack = 1;
            cbl::globalConfig.tempPath = L"/changed/path/";
            return true;
        };
        // The 4000 bytes on top of 12 MiB check that the label drops the fraction and says 12.
        PrefsDialog::freeSpace = [](const std::wstring&) { return int64_t(12) * 1048576 + 4000; };
        CamEditDialog::runHook = nullptr;
    }
    void TearDown() override
    {
        // The hooks go first, as some refer to this fixture, which is about to be destroyed.
        PrefsDialog::runHook = nullptr;
        PrefsDialog::updateTempDir = nullptr;
        PrefsDialog::freeSpace = nullptr;
        CamEditDialog::runHook = nullptr;
        // The global must stop pointing at the fixture's list before that list is destroyed.
        cbl::Digicams = savedDigicams;
        tTranslator::languageList = savedLanguages;
        tTranslator::currentIndex = savedIndex;
        cbl::ColorManagement::cmsEnabled = savedCms;
        cbl::ColorManagement::displayTransformEnabled = savedDisplay;
        cbl::ColorManagement::monitorProfileDescription = savedProfile;
        cbl::singlerow::Overlap::vals[0] = savedVals[0];
        cbl::singlerow::Overlap::vals[1] = savedVals[1];
        AppDataDir = savedAppData;
        qputenv("TMPDIR", savedTmp);
        // The base class was set up first and so is taken down last, once the globals are back in
        // place.
        MainWindowCommands::TearDown();
    }

    // Opens the preferences through the main window, shows them, runs body and closes them
    // with OK (or Cancel); the dialog's result.
    int open(const std::function<void(PrefsDialog&)>& body, bool ok = true, bool generalPage = false)
    {
        // Stays -1 if the dialog was not opened at all, which no dialog result equals.
        int result = -1;
        // The hook takes the place of the user in the open dialog. It refers to local variables of
        // this function, so each opening has to go through here, where the hook is set anew.
        PrefsDialog::runHook = [&](PrefsDialog& d) {
            d.show();
            // Lets the layout settle, so that the body finds final sizes and positions.
            QApplication::processEvents();
            body(d);
            // Clicking the real button runs the same code as a user's click, including all that OK
            // stores. The result is read afterwards, once the click has set it.
            d.buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            result = d.result();
            return result;
        };
        window->showPrefsDlg(generalPage);
        return result;
    }
    // The list as the dialog shows it, one "make|model" string per row. Edits appear here at once,
    // but in the database only after OK.
    static QStringList grid(PrefsDialog& d)
    {
        QStringList rows;
        for (int r = 0; r < d.camModel->rowCount(); ++r)
            rows << d.camModel->index(r, 0).data().toString() + "|" + d.camModel->index(r, 1).data().toString();
        return rows;
    }
    // The makes in a database, in stored order, whether it is the program's own or one read back
    // from a file.
    static QStringList makes(const cbl::CamDB& db)
    {
        QStringList out;
        for (const cbl::_digicam& c : db.cameras)
            out << QString::fromStdString(c.make);
        return out;
    }
    // With the closing slash, as the folder label prints it.
    QString system() const { return temp.filePath("system") + "/"; }

    QTemporaryDir temp;
    cbl::CamDB cameras;
    int tempSwitches = 0;
    bool tempFails = false;
    QByteArray savedTmp;
    std::wstring savedAppData;
    int savedVals[2] = {};
    bool savedCms = true, savedDisplay = true;
    std::wstring savedProfile;
    QList<tLanguage> savedLanguages;
    int savedIndex = 0;
    cbl::CamDB* savedDigicams = nullptr;
};

// A stored value, what the dialog shows for it (and what the user changes), the value OK stores.
struct RoundTrip {
    const char* name;
    std::function<void()> store;
    std::function<void(PrefsDialog&)> inDialog;
    std::function<void()> stored;
};

TEST_F(Prefs, EachSettingIsShownAndStoredBack)
{
    cbl::_CONFIG& c = cbl::globalConfig;
    cbl::StitchSettings& s = c.stitch;
    const QString unlimited = QString::fromUtf8("unbeschränkt");
    // The preview size has an entry of its own for the tested values 3 and 10. For -1, 0 and 11
    // the dialog shows the unlimited entry, and OK then stores -1, so odd values are normalised
    // just by confirming.
    const std::vector<RoundTrip> cases = {
        {"MPSR 10", [&] { c.mpsr = 10; }, [&](PrefsDialog& d) { EXPECT_EQ(d.srPreviewSizeBox->currentText(), "10 Megapixel"); },
         [&] { EXPECT_EQ(c.mpsr, 10); }},
        {"MPSR -1", [&] { c.mpsr = -1; }, [&](PrefsDialog& d) { EXPECT_EQ(d.srPreviewSizeBox->currentText(), unlimited); },
         [&] { EXPECT_EQ(c.mpsr, -1); }},
        {"MPSR 0", [&] { c.mpsr = 0; }, [&](PrefsDialog& d) { EXPECT_EQ(d.srPreviewSizeBox->currentText(), unlimited); },
         [&] { EXPECT_EQ(c.mpsr, -1); }},
        {"MPSR 11", [&] { c.mpsr = 11; }, [&](PrefsDialog& d) { EXPECT_EQ(d.srPreviewSizeBox->currentText(), unlimited); },
         [&] { EXPECT_EQ(c.mpsr, -1); }},
        {"MPSR 3, unlimited chosen", [&] { c.mpsr = 3; },
         [&](PrefsDialog& d) {
             EXPECT_EQ(d.srPreviewSizeBox->currentText(), "3 Megapixel");
             // The entry after the ten sizes is the unlimited one, which is stored as -1 and not
             // as its index.
             d.srPreviewSizeBox->setCurrentIndex(10);
         },
         [&] { EXPECT_EQ(c.mpsr, -1); }},
        {"AdaptiveMr 0", [&] { s.adaptiveMr = 0; },
         [&](PrefsDialog& d) {
             // One number holds three choices: 0 is static, 1000000 is adaptive without a size,
             // and a number such as 250 is the size itself. The spin box shows 100 when the number
             // is no size, and that 100 must not be stored.
             EXPECT_TRUE(d.mrBlendStaticBox->isChecked());
             EXPECT_EQ(d.blendMPEdit->value(), 100);
             EXPECT_FALSE(d.blendMPEdit->isEnabled());
         },
         [&] { EXPECT_EQ(s.adaptiveMr, 0); }},
        {"AdaptiveMr 250", [&] { s.adaptiveMr = 250; },
         [&](PrefsDialog& d) {
             EXPECT_TRUE(d.mrBlendAdaptiveMPBox->isChecked());
             EXPECT_EQ(d.blendMPEdit->value(), 250);
             EXPECT_TRUE(d.blendMPEdit->isEnabled());
         },
         [&] { EXPECT_EQ(s.adaptiveMr, 250); }},
        {"AdaptiveMr 1000000", [&] { s.adaptiveMr = 1000000; },
         [&](PrefsDialog& d) {
             // 1000000 selects its own radio button and must not turn up in the spin box as a
             // size.
             EXPECT_TRUE(d.mrBlendAdaptiveBox->isChecked());
             EXPECT_EQ(d.blendMPEdit->value(), 100);
             EXPECT_FALSE(d.blendMPEdit->isEnabled());
         },
         [&] { EXPECT_EQ(s.adaptiveMr, 1000000); }},
        {"AdaptiveMr 250, static chosen, then back", [&] { s.adaptiveMr = 250; },
         [&](PrefsDialog& d) {
             // Going back to the size choice has to unlock the spin box again; the 40 typed after
             // that is what OK stores.
             d.mrBlendStaticBox->click();
             EXPECT_FALSE(d.blendMPEdit->isEnabled()) << "the spin box goes with its radio";
             d.mrBlendAdaptiveMPBox->click();
             EXPECT_TRUE(d.blendMPEdit->isEnabled());
             d.blendMPEdit->setValue(40);
         },
         [&] { EXPECT_EQ(s.adaptiveMr, 40); }},
        {"Adaptive 0", [&] { s.adaptive = 0; },
         [&](PrefsDialog& d) {
             // The entries are not in the order of the stored numbers, 1 being entry 0, so this
             // one is identified by its text.
             EXPECT_EQ(d.blendingBox->currentText(), "Statisches Multiband-Blending (Standard)");
         },
         [&] { EXPECT_EQ(s.adaptive, 0); }},
        {"Adaptive 1", [&] { s.adaptive = 1; }, [&](PrefsDialog& d) { EXPECT_EQ(d.blendingBox->currentIndex(), 0); },
         [&] { EXPECT_EQ(s.adaptive, 1); }},
        {"optimize modes 0 and 1",
         [&] {
             // Two different values, so that mixing up the two boxes would show.
             s.optimizeModeR = 0;
             s.optimizeModeF = 1;
         },
         [&](PrefsDialog& d) {
             EXPECT_EQ(d.optimizeBoxRegular->currentIndex(), 0);
             EXPECT_EQ(d.optimizeBoxFisheye->currentIndex(), 1);
         },
         [&] {
             EXPECT_EQ(s.optimizeModeR, 0);
             EXPECT_EQ(s.optimizeModeF, 1);
         }},
        {"optimize modes swapped in the dialog",
         [&] {
             s.optimizeModeR = 0;
             s.optimizeModeF = 1;
         },
         [&](PrefsDialog& d) {
             // The opposite direction: each box must write to its own setting, not just leave both
             // as they were.
             d.optimizeBoxRegular->setCurrentIndex(1);
             d.optimizeBoxFisheye->setCurrentIndex(0);
         },
         [&] {
             EXPECT_EQ(s.optimizeModeR, 1);
             EXPECT_EQ(s.optimizeModeF, 0);
         }},
        {"display transform on", [&] { cbl::ColorManagement::displayTransformEnabled = true; },
         [&](PrefsDialog& d) { EXPECT_EQ(d.monitorCMSBox->currentIndex(), 1); },
         [&] { EXPECT_TRUE(cbl::ColorManagement::displayTransformEnabled); }},
        {"display transform off", [&] { cbl::ColorManagement::displayTransformEnabled = false; },
         [&](PrefsDialog& d) { EXPECT_EQ(d.monitorCMSBox->currentIndex(), 0); },
         [&] { EXPECT_FALSE(cbl::ColorManagement::displayTransformEnabled); }},
        {"sliders",
         [&] {
             // Five different numbers, so a slider wired to the wrong setting or label is noticed.
             // The last two live in the overlap code rather than in the settings, which is why the
             // fixture saves them separately.
             s.minOverlap = 25;
             s.maxOverlap = 60;
             s.maxVertOffset = 3;
             cbl::singlerow::Overlap::vals[0] = 24;
             cbl::singlerow::Overlap::vals[1] = 4;
         },
         [&](PrefsDialog& d) {
             EXPECT_EQ(d.minOverlapLabel->text(), "25%");
             EXPECT_EQ(d.maxOverlapLabel->text(), "60%");
             EXPECT_EQ(d.vertOffsetLabel->text(), "3%");
             EXPECT_EQ(d.minTileLabel->text(), "24");
             EXPECT_EQ(d.iterLabel->text(), "4");
         },
         [&] {
             EXPECT_EQ(s.minOverlap, 25);
             EXPECT_EQ(s.maxOverlap, 60);
             EXPECT_EQ(s.maxVertOffset, 3);
             EXPECT_EQ(cbl::singlerow::Overlap::vals[0], 24);
             EXPECT_EQ(cbl::singlerow::Overlap::vals[1], 4);
         }},
        {"detection 2", [&] { s.detection = 2; }, [&](PrefsDialog& d) { EXPECT_EQ(d.detectionBox->currentText(), "Hoch"); },
         [&] { EXPECT_EQ(s.detection, 2); }},
        {"system temporary folder", [&] { c.useSystemTemp = true; },
         [&](PrefsDialog& d) {
             EXPECT_TRUE(d.winTempRadio->isChecked());
             EXPECT_FALSE(d.dirEdit->isEnabled());
             // The user's own folder stays visible while the system folder is in use, so it is not
             // lost when switching back.
             EXPECT_EQ(d.dirEdit->text(), temp.filePath("user") + "/");
         },
         [&] { EXPECT_TRUE(c.useSystemTemp); }},
        {"own temporary folder typed", [&] { c.useSystemTemp = true; },
         [&](PrefsDialog& d) {
             // The radio button comes first because it enables the edit field. The folder is
             // stored just as typed, with no slash added.
             d.userTempRadio->click();
             d.dirEdit->setText(temp.filePath("other"));
         },
         [&] {
             EXPECT_FALSE(c.useSystemTemp);
             EXPECT_EQ(QString::fromStdWString(c.tempDir), temp.filePath("other"));
         }},
    };
    // The cases share one fixture and settings carry over from one to the next, so each case sets
    // what it checks.
    for (const RoundTrip& t : cases) {
        SCOPED_TRACE(t.name);
        t.store();
        EXPECT_EQ(open(t.inDialog), int(QDialog::Accepted));
        t.stored();
    }
}

// Every check box, on and off, against its setting.
TEST_F(Prefs, CheckBoxesFollowTheirSettings)
{
    cbl::_CONFIG& c = cbl::globalConfig;
    cbl::StitchSettings& s = c.stitch;
    // One check box and the way to reach its setting, whatever type that setting has.
    struct Flag {
        const char* box;
        std::function<void(bool)> set;
        std::function<bool()> get;
    };
    // Setter and getter refer to the setting itself, not to a copy, so the getter sees what OK has
    // stored.
    auto boolean = [](bool& field) -> Flag { return {nullptr, [&field](bool on) { field = on; }, [&field] { return field; }}; };
    // Some flags are kept as integers: written as 0 or 1, with anything but 0 read as on.
    auto integer = [](int32_t& field) -> Flag {
        return {nullptr, [&field](bool on) { field = on ? 1 : 0; }, [&field] { return field != 0; }};
    };
    // Adds the object name that the two helpers above leave empty.
    auto named = [](const char* name, Flag f) {
        f.box = name;
        return f;
    };
    const std::vector<Flag> flags = {
        named("projectDialogBox", boolean(c.showProjectDialog)),
        named("viewpointNotice", boolean(c.showViewpointNotice)),
        named("polygonNotice", boolean(c.showPolygonHotspotsNotice)),
        named("imageSizeNotice", integer(c.formatsMessage)),
        named("fisheyeNotice", boolean(c.fisheyeModeMessage)),
        named("updateNotice", boolean(c.autoUpdateCheck)),
        named("exifRotateBox", boolean(c.exifAutoRotate)),
        named("keepExifBox", boolean(c.keepExif)),
        named("exportAsImportDirBox", boolean(c.useImportAsExportDir)),
        named("saveImportNameBox", boolean(c.suggestNameFromSrc)),
        named("photosphereBox", boolean(c.pSphereXMP)),
        named("useExifBox", boolean(c.useExifFocalLength)),
        named("autoOptimizeBox", boolean(s.autoOptimize)),
        named("autoStrongDistortionBox", boolean(s.autoStrongDistortion)),
        named("expCorrectBox", integer(s.exposureAutoCorrect)),
        named("expMatchBox", integer(s.exposureAutoMatch)),
        named("wbMatchBox", integer(s.whiteBalanceAutoCorrect)),
        named("CMSBox", boolean(cbl::ColorManagement::cmsEnabled)),
    };
    // Both starting states are run, so a box that is stuck in one state fails in one of the
    // rounds.
    for (bool on : {true, false}) {
        for (const Flag& f : flags)
            f.set(on);
        open([&](PrefsDialog& d) {
            for (const Flag& f : flags) {
                SCOPED_TRACE(f.box);
                auto* box = d.findChild<QCheckBox*>(f.box);
                // A missing box ends just this body; the dialog is still closed by open.
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->isChecked(), on);
                // Each box is turned the other way, so the check after OK cannot pass on a value
                // that was merely left alone.
                box->setChecked(!on);
            }
        });
        for (const Flag& f : flags)
            EXPECT_EQ(f.get(), !on) << f.box;
    }
}

TEST_F(Prefs, FactoryResetTakesEffectAtOnceAndKeepsTheCameraDatabase)
{
    cbl::_CONFIG& c = cbl::globalConfig;
    // All of these differ from the factory values, so each one shows whether the reset reached it.
    c.stitch.maxOverlap = 85;
    c.stitch.whiteBalanceAutoCorrect = 1;
    c.useSystemTemp = false;
    tTranslator::currentIndex = 2;
    cbl::ColorManagement::cmsEnabled = false;
    // The same answer serves both questions that follow, the one for deleting a camera and the one
    // for the reset.
    Prompts::boxAnswer = QMessageBox::Yes;
    open(
        [&](PrefsDialog& d) {
            d.deleteCamButton->click(); // not confirmed with OK: dropped by the reset
            ASSERT_EQ(d.camModel->rowCount(), 2);
            // Drops the delete question, so the next count covers the reset alone.
            Prompts::boxes.clear();
            d.buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
            ASSERT_EQ(Prompts::boxes.size(), 1u);
            EXPECT_EQ(Prompts::boxes[0].text, "Alle Einstellungen auf Werkseinstellungen zurücksetzen?");
            // The reset writes to the settings directly and also refreshes the widgets, unlike
            // ordinary changes in the dialog, which wait for OK.
            EXPECT_EQ(c.stitch.maxOverlap, 70) << "in the settings before OK";
            EXPECT_EQ(d.maxOverlapBar->value(), 70);
            EXPECT_EQ(d.maxOverlapLabel->text(), "70%");
            EXPECT_FALSE(d.wbMatchBox->isChecked());
            EXPECT_EQ(d.langBox->currentIndex(), 0);
            EXPECT_TRUE(d.winTempRadio->isChecked());
            // The factory value for the user's folder is the home folder with exactly one closing
            // slash, also where the home path already ends in one.
            EXPECT_EQ(d.dirEdit->text(), QDir::homePath() + (QDir::homePath().endsWith('/') ? "" : "/"));
            EXPECT_TRUE(d.CMSBox->isChecked());
            EXPECT_EQ(d.camModel->rowCount(), 3);
        },
        false);
    EXPECT_EQ(c.stitch.maxOverlap, 70) << "Cancel keeps the reset";
    EXPECT_EQ(c.stitch.whiteBalanceAutoCorrect, 0);
    EXPECT_EQ(tTranslator::currentIndex, 0);
    EXPECT_TRUE(c.useSystemTemp);
    EXPECT_TRUE(cbl::ColorManagement::cmsEnabled);
    // The language went from 2 back to 0, but the notice belongs to OK, which was not pressed.
    EXPECT_EQ(Prompts::boxes.size(), 1u) << "no restart notice";
    EXPECT_EQ(cameras.cameras.size(), 3u);
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(cameras.userDbPath))) << "Cancel saves no camera file";
    // The reset changes the choice of temporary folder but does not switch folders; that is left
    // to OK.
    EXPECT_EQ(tempSwitches, 0);

    // The same button once more with the question answered No: the value set here must stay.
    c.stitch.maxOverlap = 85;
    Prompts::boxAnswer = QMessageBox::No;
    open([&](PrefsDialog& d) { d.buttonBox->button(QDialogButtonBox::RestoreDefaults)->click(); }, false);
    EXPECT_EQ(c.stitch.maxOverlap, 85) << "not confirmed";
}

TEST_F(Prefs, ALanguageChangeIsNoticedOnceOnOk)
{
    // Choosing the language already in use must not bring up the notice; choosing another one
    // brings up exactly one.
    for (int chosen : {0, 2}) {
        SCOPED_TRACE(chosen);
        // Without this the second round would start from whatever the first one stored.
        tTranslator::currentIndex = 0;
        Prompts::boxes.clear();
        open([&](PrefsDialog& d) { d.langBox->setCurrentIndex(chosen); });
        EXPECT_EQ(tTranslator::currentIndex, chosen);
        ASSERT_EQ(Prompts::boxes.size(), chosen == 0 ? 0u : 1u);
        if (chosen) {
            EXPECT_EQ(Prompts::boxes[0].icon, QMessageBox::Information);
            EXPECT_EQ(Prompts::boxes[0].text,
                      "Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt.");
        }
    }
}

TEST_F(Prefs, OkSavesTheCameraListToBothFiles)
{
    cbl::CamDB shipped;
    // The program's file starts with one camera out of the three. It has to exist beforehand,
    // since OK does not create it, and the longer list may replace it.
    shipped.cameras = {camera("Alpha", "A1", "ALPHA", "A-1")};
    ASSERT_TRUE(shipped.saveDB(cameras.programDbPath));
    // Nothing is changed in the dialog: OK alone writes the files.
    open([](PrefsDialog&) {});
    // Both files are read back from disk, so this checks what was written and not the list in
    // memory.
    for (const std::wstring& path : {cameras.programDbPath, cameras.userDbPath}) {
        cbl::CamDB read;
        read.readDB(path);
        EXPECT_EQ(makes(read), QStringList({"Alpha", "Beta", "Gamma"})) << QString::fromStdWString(path).toStdString();
    }
    EXPECT_TRUE(Prompts::boxes.empty());
}

// The program folder's file belongs to the installation: never made, never shrunk, never
// forced; the user's changes always reach the user's file.
TEST_F(Prefs, TheProgramCameraFileIsOnlyUpdatedWhenNothingIsLost)
{
    struct Case {
        const char* name;
        int shipped;      // cameras in the program folder's file, -1 for none
        bool readOnly;    // file and folder without write permission
        int expected;     // cameras in the program folder's file afterwards, -1 for none
        bool logged;
    };
    const bool root = ::geteuid() == 0;
    // The dialog's list has three cameras. A file with 2 grows to 3, one with 5 is kept and the
    // skipped update is logged, one that cannot be written stays at 2 and is logged, and a missing
    // one stays missing without a word.
    for (const Case& t : {Case{"no shipped file", -1, false, -1, false}, Case{"fewer shipped", 2, false, 3, false},
                          Case{"more shipped", 5, false, 5, true}, Case{"read-only", 2, true, 2, true}}) {
        SCOPED_TRACE(t.name);
        if (t.readOnly && root)
            continue; // root writes into read-only folders
        const QString program = QString::fromStdWString(cameras.programDbPath);
        // Clears what the previous case left, so that the case without a file really has none.
        QFile::remove(program);
        if (t.shipped >= 0) {
            cbl::CamDB shipped;
            for (int i = 0; i < t.shipped; ++i)
                shipped.cameras.push_back(camera("Shipped", std::to_string(i).c_str(), "SHIP", std::to_string(i).c_str()));
            ASSERT_TRUE(shipped.saveDB(cameras.programDbPath));
        }
        const QString folder = QFileInfo(program).absolutePath();
        if (t.readOnly) {
            // The file is locked before its folder. The folder keeps its execute permission,
            // without which the file inside could not be reached at all.
            QFile::setPermissions(program, QFile::ReadOwner);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        cameras.cameras = {camera("Alpha", "A1", "ALPHA", "A-1"), camera("Beta", "B2", "BETA", "B-2"),
                           camera("Gamma", "", "GAMMA", "G")};
        Prompts::boxes.clear();
        // The log is the only sign of a skipped update, as no message box may appear. It is
        // captured around the opening alone, so other output does not count.
        testing::internal::CaptureStderr();
        open([](PrefsDialog&) {});
        const std::string log = testing::internal::GetCapturedStderr();
        // Write access returns before the checks, also because the temporary folder can only be
        // cleaned up if its subfolders are writable.
        if (t.readOnly) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
        }
        EXPECT_EQ(QFile::exists(program), t.expected >= 0);
        if (t.expected >= 0) {
            cbl::CamDB read;
            read.readDB(cameras.programDbPath);
            EXPECT_EQ(int(read.cameras.size()), t.expected);
        }
        // A log entry counts if it names the camera file; the rest of its wording is free.
        EXPECT_EQ(log.find("camdb.dat") != std::string::npos, t.logged) << log;
        // Whatever happened to the program's file, the user's file holds the complete list.
        cbl::CamDB user;
        user.readDB(cameras.userDbPath);
        EXPECT_EQ(makes(user), QStringList({"Alpha", "Beta", "Gamma"}));
        EXPECT_TRUE(Prompts::boxes.empty());
    }
}

TEST_F(Prefs, AnUnsavableUserCameraFileIsReported)
{
    struct Case {
        const char* name;
        bool programFails, userFails;
    };
    // Each case takes away one of the two folders, which makes saving there fail. Only the user's
    // file matters enough for a message.
    for (const Case& t : {Case{"user folder missing", false, true}, Case{"program folder missing", true, false}}) {
        SCOPED_TRACE(t.name);
        cameras.programDbPath = temp.filePath(t.programFails ? "gone/p/camdb.dat" : "program/camdb.dat").toStdWString();
        cameras.userDbPath = temp.filePath(t.userFails ? "gone/u/camdb.dat" : "appdata/camdb.dat").toStdWString();
        // An empty database is enough: the file exists and has fewer cameras than the list, so OK
        // may update it.
        if (!t.programFails) {
            cbl::CamDB shipped;
            ASSERT_TRUE(shipped.saveDB(cameras.programDbPath));
        }
        Prompts::boxes.clear();
        open([](PrefsDialog&) {});
        if (t.userFails) {
            ASSERT_EQ(Prompts::boxes.size(), 1u);
            EXPECT_EQ(Prompts::boxes[0].icon, QMessageBox::Critical);
            EXPECT_EQ(Prompts::boxes[0].text, "Fehler beim Speichern! Datenträger voll oder schreibgeschützt!");
        } else {
            EXPECT_TRUE(Prompts::boxes.empty()) << "the program folder is read-only on most installs";
        }
        // A missing folder is not created for the program's file.
        EXPECT_EQ(QFile::exists(QString::fromStdWString(cameras.programDbPath)), !t.programFails);
    }
}

TEST_F(Prefs, AFailedTemporaryFolderSwitchKeepsThePreviousFolder)
{
    struct Case {
        const char* name;
        bool returns;
        int flag;
    };
    // A switch fails in two ways: the call returns true but sets its flag because another folder
    // had to be used, or it returns false. Both must lead to the same message and the same
    // restoring.
    for (const Case& t : {Case{"fell back", true, 1}, Case{"failed", false, 0}}) {
        SCOPED_TRACE(t.name);
        PrefsDialog::updateTempDir = [&](int* fellBack) {
            *fellBack = t.flag;
            cbl::globalConfig.tempPath = L"/fallback/";
            cbl::globalConfig.tempBaseDir = L"/fallback-base/";
            return t.returns;
        };
        cbl::globalConfig.tempDir = L"/earlier/";
        cbl::globalConfig.tempPath = L"/earlier/path/";
        cbl::globalConfig.tempBaseDir = L"/earlier/base/";
        // Starts on the system folder, so that choosing the user's folder below is a real change.
        cbl::globalConfig.useSystemTemp = true;
        cbl::globalConfig.stitch.maxOverlap = 50;
        Prompts::boxes.clear();
        open([&](PrefsDialog& d) {
            d.userTempRadio->click();
            // The typed folder must not remain in the settings after the failure.
            d.dirEdit->setText(temp.filePath("file.txt/sub"));
            d.maxOverlapBar->setValue(80);
        });
        ASSERT_EQ(Prompts::boxes.size(), 1u);
        EXPECT_EQ(Prompts::boxes[0].title, "Fehler");
        EXPECT_EQ(Prompts::boxes[0].text, "Wechsel auf den eingestellten temporären Ordner fehlgeschlagen");
        EXPECT_EQ(cbl::globalConfig.tempDir, L"/earlier/");
        EXPECT_EQ(cbl::globalConfig.tempPath, L"/earlier/path/");
        EXPECT_EQ(cbl::globalConfig.tempBaseDir, L"/earlier/base/");
        EXPECT_FALSE(cbl::globalConfig.useSystemTemp) << "the switch keeps its new value";
        EXPECT_EQ(cbl::globalConfig.stitch.maxOverlap, 80) << "the other settings are applied";
    }
}

TEST_F(Prefs, TheTemporaryFolderLabelFollowsTheChoice)
{
    open([&](PrefsDialog& d) {
        EXPECT_EQ(d.memLabel->text(), "Ordner: " + temp.filePath("user") + "/\n12 MB auf zugehörigem Laufwerk verfügbar.");
        EXPECT_TRUE(QDir(temp.filePath("user")).exists()) << "a missing folder is created";

        // Changing the radio button refreshes the label at once and locks the folder field with
        // its button.
        d.winTempRadio->click();
        EXPECT_FALSE(d.dirEdit->isEnabled());
        EXPECT_FALSE(d.dirButton->isEnabled());
        EXPECT_EQ(d.memLabel->text(), "Ordner: " + system() + "\n12 MB auf zugehörigem Laufwerk verfügbar.");

        d.userTempRadio->click();
        EXPECT_TRUE(d.dirEdit->isEnabled());
        EXPECT_TRUE(d.dirButton->isEnabled());
        d.dirEdit->setText(temp.filePath("a/b"));
        // Setting text from code does not count as finished editing. The field gets the focus and
        // a Return key, as from a user, and that refreshes the label and creates the nested
        // folder.
        d.dirEdit->setFocus();
        QTest::keyClick(d.dirEdit, Qt::Key_Return);
        EXPECT_EQ(d.memLabel->text(), "Ordner: " + temp.filePath("a/b") + "/\n12 MB auf zugehörigem Laufwerk verfügbar.");
        EXPECT_TRUE(QDir(temp.filePath("a/b")).exists());

        // 5 TiB are 5242880 MB, and their number of bytes is far beyond 32 bits.
        PrefsDialog::freeSpace = [](const std::wstring&) { return int64_t(5) << 40; };
        // A plain file stands where a folder would be needed, so nothing can be created below it
        // and the label has to report the error.
        QFile file(temp.filePath("file.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        d.dirEdit->setText(temp.filePath("file.txt/sub"));
        // The label is refreshed directly here, as the text was set from code.
        d.UpdateMemLabel();
        EXPECT_EQ(d.memLabel->text(), "Fehler!\nIm Ordner " + temp.filePath("file.txt/sub") +
                                          "/\nkann kein temporäres Verzeichnis erzeugt werden!");
        d.dirEdit->setText(temp.filePath("big"));
        d.UpdateMemLabel();
        EXPECT_TRUE(d.memLabel->text().endsWith("\n5242880 MB auf zugehörigem Laufwerk verfügbar.")) << "64-bit sizes";

        // One answer is queued for two clicks: the first takes it, the second finds none and
        // counts as cancelled. The typed folder must then stay, although the chooser was asked
        // both times.
        Prompts::folders = {temp.filePath("chosen")};
        d.dirButton->click();
        EXPECT_EQ(Prompts::folderStart, temp.filePath("big")) << "the chooser opens in the typed folder";
        EXPECT_EQ(d.dirEdit->text(), temp.filePath("chosen"));
        EXPECT_TRUE(d.memLabel->text().startsWith("Ordner: " + temp.filePath("chosen") + "/\n"));
        d.dirButton->click(); // cancelled
        EXPECT_EQ(d.dirEdit->text(), temp.filePath("chosen"));
        EXPECT_EQ(Prompts::folderQuestions, 2);
    });
}

TEST_F(Prefs, TheDisplayProfileIsNamed)
{
    // An empty description means that no display profile is known, and the label then names sRGB.
    for (const std::wstring& description : {std::wstring(L"Studio Display"), std::wstring()}) {
        cbl::ColorManagement::monitorProfileDescription = description;
        open([&](PrefsDialog& d) {
            EXPECT_EQ(d.monitorProfileLabel_2->text(),
                      description.empty() ? QString("keines (sRGB)") : QString::fromStdWString(description));
        });
    }
}

TEST_F(Prefs, InDialogRules)
{
    open([&](PrefsDialog& d) {
        d.minOverlapBar->setValue(25);
        EXPECT_EQ(d.minOverlapLabel->text(), "25%");
        d.iterBar->setValue(4);
        EXPECT_EQ(d.iterLabel->text(), "4");

        // Two switches work together. With colour management off all four widgets are locked; with
        // it on, the display choice and its label are free, and the profile labels are free only
        // if the display transform is selected too.
        d.CMSBox->setChecked(true);
        d.monitorCMSBox->setCurrentIndex(1);
        for (QWidget* w : {static_cast<QWidget*>(d.monitorCMSBox), static_cast<QWidget*>(d.monitorCMSLabel),
                           static_cast<QWidget*>(d.monitorProfileLabel), static_cast<QWidget*>(d.monitorProfileLabel_2)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        d.CMSBox->setChecked(false);
        for (QWidget* w : {static_cast<QWidget*>(d.monitorCMSBox), static_cast<QWidget*>(d.monitorCMSLabel),
                           static_cast<QWidget*>(d.monitorProfileLabel), static_cast<QWidget*>(d.monitorProfileLabel_2)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        d.CMSBox->setChecked(true);
        d.monitorCMSBox->setCurrentIndex(0);
        EXPECT_TRUE(d.monitorCMSBox->isEnabled());
        EXPECT_TRUE(d.monitorCMSLabel->isEnabled());
        EXPECT_FALSE(d.monitorProfileLabel->isEnabled());
        EXPECT_FALSE(d.monitorProfileLabel_2->isEnabled());

        // Selecting a category turns to its page, which also brings the label clicked below onto
        // the screen.
        d.catList->setCurrentRow(2);
        EXPECT_EQ(d.tabWidget->currentWidget(), d.renderSheet);
        const bool strong = d.autoStrongDistortionBox->isChecked();
        // The text beside the box is a widget of its own and has to pass its clicks on. Two clicks
        // lead back to the starting state.
        QTest::mouseClick(d.autoStrongDistortionLabel, Qt::LeftButton);
        EXPECT_NE(d.autoStrongDistortionBox->isChecked(), strong);
        QTest::mouseClick(d.autoStrongDistortionLabel, Qt::LeftButton);
        EXPECT_EQ(d.autoStrongDistortionBox->isChecked(), strong);

        d.stitchTab->setCurrentWidget(d.singleRowSheet);
        // Asks for the box's own hidden flag and not for its visibility, which would also depend
        // on the pages around it.
        EXPECT_TRUE(d.wbMatchBox->isHidden());
        d.stitchTab->setCurrentWidget(d.multiRowSheet);
        EXPECT_FALSE(d.wbMatchBox->isHidden());

        EXPECT_EQ(d.showDialogsBox->maximumHeight(), 25) << "starts folded";
        d.showDialogsBox->setChecked(true);
        // Minimum and maximum are set together, so the layout can neither stretch nor squeeze the
        // group: 25 pixels folded, 154 open.
        EXPECT_EQ(d.showDialogsBox->minimumHeight(), 154);
        EXPECT_EQ(d.showDialogsBox->maximumHeight(), 154);
        d.showDialogsBox->setChecked(false);
        EXPECT_EQ(d.showDialogsBox->minimumHeight(), 25);
        EXPECT_EQ(d.showDialogsBox->maximumHeight(), 25);

        for (bool dark : {true, false}) {
            cbl::globalConfig.darkPalette = dark;
            // The event is sent directly and handled before the call returns, so the header's
            // colour can be checked right after it.
            QEvent styleChange(QEvent::StyleChange);
            QApplication::sendEvent(&d, &styleChange);
            EXPECT_EQ(d.headerLabel->styleSheet(), dark ? "QLabel { color: #AAAAAA; }" : "QLabel { color: #555555; }");
        }

        // The list must not stay without a selection: clearing it goes back to the first category
        // and its page.
        d.catList->setCurrentRow(-1);
        EXPECT_EQ(d.catList->currentRow(), 0);
        EXPECT_EQ(d.tabWidget->currentIndex(), 0);
    });
}

TEST_F(Prefs, TheFormIsFixedAndOpensOnTheGeneralPage)
{
    // Both ways of opening end on the same page. The dialog is closed with Cancel, so neither
    // round stores anything.
    for (bool generalPage : {false, true}) {
        SCOPED_TRACE(generalPage);
        open(
            [&](PrefsDialog& d) {
                EXPECT_EQ(d.tabWidget->currentWidget(), d.tempSheet);
                EXPECT_EQ(d.catList->currentRow(), 0);
                EXPECT_EQ(d.catList->count(), 5);
                EXPECT_EQ(d.tabWidget->count(), 5);
                EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "fixed size";
                EXPECT_EQ(d.windowTitle(), "Einstellungen");
                EXPECT_NE(d.buttonBox->button(QDialogButtonBox::RestoreDefaults), nullptr);
                // The row of a category is used as the index of its page, so pages and categories
                // must keep the same order.
                const QWidget* pages[] = {d.tempSheet, d.importExportSheet, d.renderSheet, d.dbSheet, d.cmsSheet};
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(d.tabWidget->widget(i), pages[i]);
            },
            false, generalPage);
    }
}

TEST_F(Prefs, FrenchTexts)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(VX_BIN_DIR "/vexora_fr.qm"))) << "the build compiles the translations";
    // Installed before the dialog is opened, so that its texts are already translated when they
    // are first set.
    QCoreApplication::installTranslator(&french);
    open([&](PrefsDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Préférences"));
        EXPECT_EQ(d.catList->item(4)->text(), "Gestion des couleurs");
        EXPECT_EQ(d.memLabel->text(), "Dossier : " + temp.filePath("user") + "/\n12 Mo disponibles sur ce lecteur.");
    });
    // Later tests in this program expect the German texts again.
    QCoreApplication::removeTranslator(&french);
}

// The category list shows every entry whole in German, English and French.
TEST_F(Prefs, TheCategoriesFitTheirListInEveryLanguage)
{
    // An empty name stands for German, the language of the source texts.
    for (const char* language : {"", "en", "fr"}) {
        SCOPED_TRACE(*language ? language : "de");
        // Lives for one round of the loop, so each language starts without the one before.
        const vxtest::ProgramLanguage translation(language);
        open([&](PrefsDialog& d) {
            QCoreApplication::processEvents();
            // The viewport is the area where entries are drawn, without the frame and any scroll
            // bar, so the text has to fit into this width.
            const int room = d.catList->viewport()->width();
            for (int i = 0; i < d.catList->count(); ++i) {
                const QString text = d.catList->item(i)->text();
                EXPECT_LE(d.catList->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
            }
        });
    }
}

// Every page's texts whole in German, English and French: a longer translation widens the form.
TEST_F(Prefs, EveryPagesTextsFitInEveryLanguage)
{
    for (const char* language : {"", "en", "fr"}) {
        SCOPED_TRACE(*language ? language : "de");
        const vxtest::ProgramLanguage translation(language);
        open([&](PrefsDialog& d) {
            for (int page = 0; page < d.catList->count(); ++page) {
                SCOPED_TRACE(page);
                // Each page is turned to before it is measured, and the events are processed so
                // that its layout has taken effect.
                d.catList->setCurrentRow(page);
                QCoreApplication::processEvents();
                for (const std::string& clipped : vxtest::clippedTexts(&d))
                    ADD_FAILURE() << clipped;
            }
            // The form may be wider in another language, but it still cannot be resized.
            EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "still fixed";
        });
    }
}

TEST_F(Prefs, AddingACameraWithAKnownExifNameAsksToReplaceIt)
{
    struct Case {
        const char* name;
        const char* exifMake;
        QMessageBox::StandardButton answer;
        QStringList rows;
        // The row that should be selected afterwards; -2 means that it is not checked.
        int current;
    };
    // With a known EXIF name, No leaves the list alone and Yes puts the new camera in the old
    // one's row 1. An unknown name is added at the end as row 3 without a question.
    const std::vector<Case> cases = {
        {"known, No", "BETA", QMessageBox::No, {"Alpha|A1", "Beta|B2", "Gamma|"}, -2},
        {"known, Yes", "BETA", QMessageBox::Yes, {"Alpha|A1", "New|N1", "Gamma|"}, 1},
        {"new", "NEW", QMessageBox::Yes, {"Alpha|A1", "Beta|B2", "Gamma|", "New|N1"}, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        int editorRuns = 0;
        // Plays the user in the camera editor: it checks that a new camera starts out empty with a
        // factor of 1, then fills in the fields.
        CamEditDialog::runHook = [&](CamEditDialog& e) {
            ++editorRuns;
            EXPECT_TRUE(e.make.empty());
            EXPECT_EQ(e.factor, 1.0);
            EXPECT_EQ(e.minFocal, 0.0);
            e.make = "New";
            e.model = "N1";
            e.eMake = t.exifMake;
            // Make and model together match the second camera in the first two cases and none in
            // the third.
            e.eModel = std::string(t.exifMake) == "BETA" ? "B-2" : "N-1";
            return int(QDialog::Accepted);
        };
        Prompts::boxAnswer = t.answer;
        Prompts::boxes.clear();
        open([&](PrefsDialog& d) {
            d.catList->setCurrentRow(3);
            // Selecting the third row beforehand shows that the selection moves to the replaced or
            // added camera, as neither ends up in row 2.
            d.camGrid->setCurrentIndex(d.camModel->index(2, 0));
            d.addCamButton->click();
            EXPECT_EQ(grid(d), t.rows);
            if (t.current != -2) {
                EXPECT_EQ(d.camGrid->currentIndex().row(), t.current);
            }
        });
        EXPECT_EQ(editorRuns, 1);
        // The question appears for the known name alone, whichever way it is answered.
        EXPECT_EQ(Prompts::boxes.size(), std::string(t.exifMake) == "BETA" ? 1u : 0u);
        QStringList expected;
        // The part before the bar is the make, which is what the database helper returns.
        for (const QString& row : t.rows)
            expected << row.section('|', 0, 0);
        EXPECT_EQ(makes(cameras), expected) << "OK hands the list to the program";
        // OK has changed the shared list, so the next case needs the three cameras back.
        cameras.cameras = {camera("Alpha", "A1", "ALPHA", "A-1"), camera("Beta", "B2", "BETA", "B-2"),
                           camera("Gamma", "", "GAMMA", "G")};
    }
}

TEST_F(Prefs, EditingAndDeletingWorkOnTheSelectedCamera)
{
    Prompts::boxAnswer = QMessageBox::Yes;
    std::vector<std::string> edited;
    // Remembers which camera the editor was opened for and changes the make but not the model, so
    // the row becomes "Renamed|B2".
    CamEditDialog::runHook = [&](CamEditDialog& e) {
        edited.push_back(e.make);
        e.make = "Renamed";
        e.eMake = "ALPHA"; // another camera's EXIF name: no question when editing
        e.eModel = "A-1";
        return int(QDialog::Accepted);
    };
    open(
        [&](PrefsDialog& d) {
            d.catList->setCurrentRow(3);
            // The page has just been turned to; its rows need a position before one can be
            // clicked.
            QApplication::processEvents();
            const QRect row1 = d.camGrid->visualRect(d.camModel->index(1, 0));
            ASSERT_FALSE(row1.isEmpty());
            // As a user's double click: the first press selects the row.
            QTest::mouseClick(d.camGrid->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
            QTest::mouseDClick(d.camGrid->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
            ASSERT_EQ(edited, std::vector<std::string>({"Beta"})) << "the double-clicked row";
            EXPECT_EQ(grid(d), QStringList({"Alpha|A1", "Renamed|B2", "Gamma|"}));
            EXPECT_EQ(d.camGrid->currentIndex().row(), 1);
            // The edited camera now shares its EXIF name with the first one, which leads to a
            // question when adding but not here.
            EXPECT_TRUE(Prompts::boxes.empty());

            d.camGrid->setCurrentIndex(d.camModel->index(2, 0));
            d.deleteCamButton->click();
            ASSERT_EQ(Prompts::boxes.size(), 1u);
            EXPECT_EQ(Prompts::boxes[0].text, "Kamera wirklich aus der Liste entfernen?");
            EXPECT_EQ(grid(d), QStringList({"Alpha|A1", "Renamed|B2"}));
            EXPECT_EQ(d.camGrid->currentIndex().row(), 0) << "the first row after a delete";

            // The same deletion, not confirmed: both remaining rows stay.
            Prompts::boxAnswer = QMessageBox::No;
            d.camGrid->setCurrentIndex(d.camModel->index(1, 0));
            d.deleteCamButton->click();
            EXPECT_EQ(d.camModel->rowCount(), 2);

            // Without a selected row both buttons must do nothing, not even ask.
            d.camGrid->setCurrentIndex(QModelIndex());
            Prompts::boxes.clear();
            d.editCamButton->click();
            d.deleteCamButton->click();
            EXPECT_EQ(edited.size(), 1u) << "nothing selected: no editor";
            EXPECT_TRUE(Prompts::boxes.empty());
        },
        false);
    EXPECT_EQ(makes(cameras), QStringList({"Alpha", "Beta", "Gamma"})) << "Cancel leaves the database alone";
}

} // namespace
