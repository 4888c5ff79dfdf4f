// Viewer presets: listing, saving, loading (old keys, clamps, the start view) and deleting.
#include "settings_dialog_fixture.h"

#include "common/ini_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using cbl::Settings;

// Adds helpers for preset files to the shared dialog fixture. Tests prepare files with the write
// helpers or by saving through the form, then check the controls, the preset list or the bytes on
// disk.
class Presets : public vxtest::SettingsDialogTest {
protected:
    Ui_interactivesettingswidget& ui() { return widget->ui; }

    std::wstring iniName(const QString& preset) const
    {
        // The write functions are given a name ending in .ini, yet the preset is found as .iniq:
        // ConstructionAppliesNoPreset writes one this way and sees it in the list, which leaves
        // out old.ini.
        return (presetsFolder() + "/" + preset + ".ini").toStdWString();
    }
    void writeText(const QString& preset, const wchar_t* key, const QString& value)
    {
        // Writing a key needs an existing folder, so the helpers create it and can be called in
        // any order.
        makeFolder();
        ASSERT_TRUE(iniWriteString(L"Applet", key, value.toStdWString(), iniName(preset).c_str()));
    }
    void writeInt(const QString& preset, const wchar_t* key, int value)
    {
        makeFolder();
        ASSERT_TRUE(iniWriteInteger(L"Applet", key, value, iniName(preset).c_str()));
    }
    void writeBool(const QString& preset, const wchar_t* key, bool value)
    {
        makeFolder();
        ASSERT_TRUE(iniWriteBool(L"Applet", key, value, iniName(preset).c_str()));
    }
    // Returns an empty array when the file cannot be opened. A test that compares contents must
    // first make sure that it got some.
    QByteArray bytes(const QString& preset) const
    {
        QFile f(presetsFolder() + "/" + preset + ".iniq");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Copies the entries in the order shown, so comparing the result checks the sorting as well.
    QStringList listed() const
    {
        QStringList items;
        for (int i = 0; i < widget->ui.settingsBox->count(); ++i)
            items << widget->ui.settingsBox->itemText(i);
        return items;
    }
    void makeFolder() { ASSERT_TRUE(QDir().mkpath(presetsFolder())); }
    // An empty file is enough for the list, which goes by the name.
    void touch(const QString& name)
    {
        QFile f(presetsFolder() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

// The three kept names are chosen for their order: sorting by character code would put "B" and
// "Studio" before "a".
TEST_F(Presets, ListsIniqFilesByNameIgnoringCase)
{
    makeWidget();
    EXPECT_TRUE(listed().isEmpty()); // no folder yet

    makeFolder();
    const QString processFolder = QDir::currentPath();
    for (const char* name : {"Studio.iniq", "B.iniq", "a.iniq", "notes.txt", "old.ini"})
        touch(name);
    // The list is filled when a widget is made, so files created after the first one need a second
    // widget to show up.
    makeWidget();
    EXPECT_EQ(listed(), QStringList({"a", "B", "Studio"}));
    // Reading the folder must not move the working directory of the whole process.
    EXPECT_EQ(QDir::currentPath(), processFolder);
    EXPECT_EQ(ui().settingsBox->currentIndex(), -1);
}

TEST_F(Presets, SavingReplacesSlashesAndMakesOwnerOnlyFiles)
{
    makeWidget();
    // names holds the replies of the name dialog, and an empty list stands for Cancel. This name
    // has both kinds of slash, which would otherwise point into subfolders.
    names = {"a/b\\c"};
    ui().saveSettingButton->click();
    ASSERT_EQ(nameTitles.size(), 1u);
    EXPECT_EQ(nameTitles[0], QString::fromUtf8("Einstellungen speichern|Bezeichnung:\t\t\t\t\t\t\t"));
    EXPECT_TRUE(QFileInfo::exists(presetsFolder() + "/a_b_c.iniq"));
    EXPECT_EQ(listed(), QStringList({"a_b_c"}));
    EXPECT_EQ(ui().settingsBox->currentIndex(), 0);
    EXPECT_TRUE(ui().deleteSettingButton->isEnabled());
    // In Qt's permission bits 0x0070 is the group and 0x0007 the others, so the result must be 0
    // for the file and for the folder.
    const int groupAndOthers = 0x0077;
    EXPECT_EQ(QFileInfo(presetsFolder() + "/a_b_c.iniq").permissions() & groupAndOthers, 0);
    EXPECT_EQ(QFileInfo(presetsFolder()).permissions() & groupAndOthers, 0);
    // The owner needs the execute bit on the folder to reach the files in it.
    EXPECT_TRUE(QFileInfo(presetsFolder()).permissions() & QFile::ExeOwner);
    EXPECT_TRUE(messages.empty());

    names = {}; // cancelled
    ui().saveSettingButton->click();
    EXPECT_EQ(listed().size(), 1);
}

TEST_F(Presets, OverwritingTheSelectedPresetAsksFirst)
{
    makeWidget();
    names = {"Studio"};
    ui().saveSettingButton->click();
    const QByteArray before = bytes("Studio");
    ASSERT_FALSE(before.isEmpty());

    // Flips one setting so that a file that really was overwritten must differ from the bytes read
    // before.
    ui().autoPlayBox->setChecked(!ui().autoPlayBox->isChecked());
    answer = QMessageBox::No;
    names = {"Studio"};
    ui().saveSettingButton->click();
    EXPECT_EQ(proposedNames.back(), "Studio");
    // Exactly one message so far: the first save, under a new name, asked nothing.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Die Einstellung 'Studio' überschreiben?"));
    EXPECT_EQ(messages[0].title, "Hinweis");
    EXPECT_EQ(bytes("Studio"), before);

    answer = QMessageBox::Yes;
    names = {"Studio"};
    ui().saveSettingButton->click();
    EXPECT_NE(bytes("Studio"), before);
    EXPECT_EQ(listed(), QStringList({"Studio"})); // kept its place, not added twice
}

TEST_F(Presets, TextsSurviveSaveAndLoad)
{
    makeWidget();
    // Quotes, line breaks, an equals sign, a section name and a semicolon all mean something in an
    // ini file. Stored unprotected, they would cut or split the text.
    const QString info = QString::fromUtf8("<p class=\"a\">Grüße aus Köln</p>\n'zweite' Zeile\r\n= [Applet] ;x");
    ui().infoTextEdit->setPlainText(info);
    ui().titleEdit->setText(QString::fromUtf8("Titel \"ä\" / \\"));
    ui().miCaptionEdit->setText("Mein Eintrag");
    ui().miActionEdit->setPlainText("alert(\"hi\");\nreturn 0;");
    names = {"texts"};
    ui().saveSettingButton->click();

    // The fields are emptied first, so the texts compared below can have come just from the file.
    ui().infoTextEdit->clear();
    ui().titleEdit->clear();
    ui().miCaptionEdit->clear();
    ui().miActionEdit->clear();
    ASSERT_TRUE(widget->loadSetting(L"texts"));
    // The editor returns its lines with a plain line feed, so the carriage return is not expected
    // back.
    EXPECT_EQ(ui().infoTextEdit->toPlainText(), QString(info).replace("\r\n", "\n"));
    EXPECT_EQ(ui().titleEdit->text(), QString::fromUtf8("Titel \"ä\" / \\"));
    EXPECT_EQ(ui().miCaptionEdit->text(), "Mein Eintrag");
    EXPECT_EQ(ui().miActionEdit->toPlainText(), "alert(\"hi\");\nreturn 0;");
}

// Each text can be stored under a plain key and a newer encoded one, and the two disagree on
// priority: a plain InfoHTML that is not empty wins, while for the title a Title64 that is not
// empty wins.
TEST_F(Presets, OldKeysStillLoad)
{
    makeWidget();
    // A null encoded text means that the key is not written at all, an empty string that it is
    // written without content. Both must fall back to the plain key.
    const struct {
        const char* info;
        const char* info64;
        const char* title;
        const char* title64;
        const char* shownInfo;
        const char* shownTitle;
    } cases[] = {
        {"old info", nullptr, "old title", nullptr, "old info", "old title"},
        {"plain wins", "new info", "old title", "new title", "plain wins", "new title"},
        {"", "new info", "old title", "", "new info", "old title"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A separate file for each case, old0 to old2, so no key is left over from the case
        // before.
        const QString preset = QString("old%1").arg(n++);
        writeText(preset, L"InfoHTML", c.info);
        writeText(preset, L"Title", c.title);
        if (c.info64)
            writeText(preset, L"InfoHTML64", widget->base64Encode(c.info64));
        if (c.title64)
            writeText(preset, L"Title64", widget->base64Encode(c.title64));
        ASSERT_TRUE(widget->loadSetting(preset.toStdWString()));
        EXPECT_EQ(ui().infoTextEdit->toPlainText(), c.shownInfo) << preset.toStdString();
        EXPECT_EQ(ui().titleEdit->text(), c.shownTitle) << preset.toStdString();
    }

    // One old key has to set two controls, the gyro option and its toolbar button, and must not
    // switch the gyro on at the start.
    writeBool("gyro", L"AddGyroButton", true);
    ASSERT_TRUE(widget->loadSetting(L"gyro"));
    EXPECT_TRUE(ui().addGyro->isChecked());
    EXPECT_TRUE(ui().gyroButton->isChecked());
    EXPECT_FALSE(ui().gyroEnabled->isChecked());
}

// Out-of-range numbers are handled in two ways: zoom 25 and map type 7 stop at their upper limits
// of 20 and 3, while mouse mode 5 and position 9 go back to the first entry.
TEST_F(Presets, StoredValuesAreClampedAndExclusive)
{
    makeWidget();
    writeInt("c", L"outputScale", 12);
    writeInt("c", L"JpgQuality", 85);
    writeInt("c", L"MapZoom", 25);
    writeInt("c", L"MapType", 7);
    writeInt("c", L"MouseMode", 5);
    writeInt("c", L"Position", 9);
    writeBool("c", L"AddMap", true);
    // Both start states are stored as on, which the form does not allow together. After loading,
    // the map keeps its state and the gallery loses it.
    writeBool("c", L"GalleryThumbnailVisible", true);
    writeBool("c", L"MapVisible", true);
    writeText("c", L"LogoImage", "/no/such/logo.png");
    ASSERT_TRUE(widget->loadSetting(L"c"));
    EXPECT_EQ(ui().scaleBox->currentText(), "15%");
    EXPECT_EQ(ui().jpgQualityBox->currentIndex(), 1);
    EXPECT_EQ(ui().gmZoomBox->value(), 20);
    EXPECT_EQ(ui().mapTypeBox->currentIndex(), 3);
    EXPECT_EQ(ui().mouseModeBox->currentIndex(), 0);
    EXPECT_EQ(ui().positionBox->currentIndex(), 0);
    EXPECT_TRUE(ui().mapVisibleBox->isChecked());
    EXPECT_FALSE(ui().galleryThumbsVisible->isChecked());
    EXPECT_TRUE(ui().addMapBox->isChecked());
    EXPECT_TRUE(ui().logoImage->text().isEmpty());

    // The same file is loaded again. AddMap is still true in it, so just the missing position can
    // have cleared the box.
    hasPosition = false; // a panorama without a position has no map
    ASSERT_TRUE(widget->loadSetting(L"c"));
    EXPECT_FALSE(ui().addMapBox->isChecked());
}

TEST_F(Presets, StartViewAndIntroBelongToThePanorama)
{
    makeWidget();
    ui().pan->setValue(123);
    ui().hfov->setValue(77);
    ui().littlePlanetIntroBox->setChecked(true);
    names = {"view"};
    ui().saveSettingButton->click();

    // The horizontal extent is the same in both cases, so the vertical one alone decides: 180
    // brings back 123 and 77, and 90 leaves the values set before loading.
    const struct {
        double h, v;
        bool restored;
    } cases[] = {{360, 180, true}, {360, 90, false}};
    for (const auto& c : cases) {
        // The order matters: the extents come first, then the field of view is reset, then the
        // widget is made from both.
        setExtents(c.h, c.v);
        Settings::initFov();
        makeWidget();
        ui().pan->setValue(10);
        ui().hfov->setValue(50);
        ASSERT_TRUE(widget->loadSetting(L"view"));
        EXPECT_DOUBLE_EQ(ui().pan->value(), c.restored ? 123 : 10) << c.v;
        EXPECT_DOUBLE_EQ(ui().hfov->value(), c.restored ? 77 : 50) << c.v;
        EXPECT_EQ(ui().littlePlanetIntroBox->isChecked(), c.restored) << c.v; // full sphere only
    }
}

TEST_F(Presets, SelectingAppliesDeletingDoesNot)
{
    makeWidget();
    for (const char* name : {"a", "b", "c"}) {
        ui().titleEdit->setText(name);
        names = {name};
        ui().saveSettingButton->click();
    }
    // Clearing the selection first makes the step to index 1 a real change, which is what applies
    // preset "b".
    ui().settingsBox->setCurrentIndex(-1);
    ui().settingsBox->setCurrentIndex(1);
    EXPECT_EQ(ui().titleEdit->text(), "b");

    ui().autoPlayBox->setChecked(true); // an unsaved edit
    answer = QMessageBox::No;
    ui().deleteSettingButton->click();
    EXPECT_TRUE(QFileInfo::exists(presetsFolder() + "/b.iniq"));

    answer = QMessageBox::Yes;
    ui().deleteSettingButton->click();
    EXPECT_EQ(messages.back().text, QString::fromUtf8("Diese Einstellung wirklich löschen?"));
    EXPECT_FALSE(QFileInfo::exists(presetsFolder() + "/b.iniq"));
    EXPECT_EQ(listed(), QStringList({"a", "c"}));
    // Removing the current entry of a combo box would normally select a neighbour, and selecting
    // applies a preset. The list must end with no selection instead.
    EXPECT_EQ(ui().settingsBox->currentIndex(), -1);
    EXPECT_FALSE(ui().deleteSettingButton->isEnabled());
    EXPECT_EQ(ui().titleEdit->text(), "b"); // "c" was not applied over the edits
    EXPECT_TRUE(ui().autoPlayBox->isChecked());
}

// Filling the list must not count as choosing from it, or the first preset would replace the title
// that comes from the settings.
TEST_F(Presets, ConstructionAppliesNoPreset)
{
    makeFolder();
    writeText("first", L"Title64", "ZnJvbSBwcmVzZXQ=");
    Settings::aconfig.Title = L"from settings";
    makeWidget();
    EXPECT_EQ(ui().titleEdit->text(), "from settings");
    EXPECT_EQ(listed(), QStringList({"first"}));
    EXPECT_EQ(ui().settingsBox->currentIndex(), -1);
}

TEST_F(Presets, DamagedOrMissingFilesNeverCrash)
{
    makeWidget();
    makeFolder();
    {
        // The inner scope closes the file and so writes it out before it is loaded.
        QFile f(presetsFolder() + "/broken.iniq");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is passed because the text contains a zero byte, at which a plain C string
        // would end.
        f.write(QByteArray("[Applet]\nAutoPlay=true\n\0\xff\xfe", 27));
    }
    ui().titleEdit->setText("kept");
    EXPECT_FALSE(widget->loadSetting(L"broken"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, cbl::MessageKind::critical);
    EXPECT_TRUE(messages[0].text.contains("broken"));
    EXPECT_EQ(ui().titleEdit->text(), "kept");

    // Gone since it was listed: every control gets its default.
    ui().autoPlayBox->setChecked(true);
    // A missing file counts as an empty preset: it succeeds, resets the controls and shows no
    // message. The damaged one above fails, reports an error and leaves the form alone.
    EXPECT_TRUE(widget->loadSetting(L"vanished"));
    EXPECT_FALSE(ui().autoPlayBox->isChecked());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Presets, WithoutApplicationDataNothingIsTouched)
{
    // Set before the widget is made, so that its construction has to cope without the folder too.
    record.appDataDir = nullptr;
    makeWidget();
    EXPECT_FALSE(widget->loadSetting(L"x"));
    EXPECT_FALSE(widget->saveSetting(L"x"));
    ui().saveSettingButton->click();
    // Saving stops before asking for a name, since there is nowhere to put the file.
    EXPECT_TRUE(nameTitles.empty());
}

TEST_F(Presets, Base64FollowsTheStandardAndDecodesLeniently)
{
    makeWidget();
    // One, two and three bytes give two, one and no padding signs. The last word has four letters
    // but five bytes in UTF-8, so it also shows that the text is encoded as UTF-8.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"Über", "w5xiZXI="}};
    for (const auto& c : cases) {
        EXPECT_EQ(widget->base64Encode(QString::fromUtf8(c.text)), c.encoded);
        EXPECT_EQ(widget->base64Decode(c.encoded), QString::fromUtf8(c.text));
    }
    // A line break between two groups is skipped, so wrapped text still decodes as one.
    EXPECT_EQ(widget->base64Decode("Zm9v\nYmFy"), "foobar");
    EXPECT_EQ(widget->base64Decode("YQBi"), "a"); // cut at the zero byte
}

} // namespace
