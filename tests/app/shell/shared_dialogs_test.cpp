// The first show makes the shared file dialogs and hands the open and save dialogs to the
// format host before the plug-ins register their types.
#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/save_dialog.h"
#include "engine/imaging/formats/image_formats.h"
#include "tests/app/shell/mainwindow/main_window_fixture.h"

namespace {

class SharedDialogs : public MainWindowFormTest {};

TEST_F(SharedDialogs, TheFirstShowMakesThemAndTheHostFillsTheirTypes)
{
    if (!QFile::exists(QStringLiteral(VX_BIN_DIR "/io/stdformats.fmx")))
        GTEST_SKIP() << "the format plug-ins are not built";
    VexoraQT& w = build();
    w.show();
    ASSERT_NE(Formats, nullptr);
    ASSERT_NE(OpenDialog, nullptr);
    ASSERT_NE(SaveDialog, nullptr);
    ASSERT_NE(SaveLayerDialog, nullptr);
    ASSERT_NE(OpenProjectDialog, nullptr);
    EXPECT_EQ(Formats->openDialog, OpenDialog);
    EXPECT_EQ(Formats->saveDialog, SaveDialog);
    EXPECT_FALSE(SaveDialog->fixedFormat);
    EXPECT_TRUE(SaveLayerDialog->fixedFormat);
    EXPECT_EQ(SaveDialog->title, QStringLiteral("Als Bild speichern unter..."));
    EXPECT_EQ(OpenDialog->title, QStringLiteral("Bilder importieren..."));
    EXPECT_TRUE(OpenDialog->multiSelect);
    // "All files" first, then one type per loadable format in registration order.
    ASSERT_GT(OpenDialog->nameFilters.size(), 1);
    EXPECT_EQ(OpenDialog->nameFilters.front(), QStringLiteral("Alle Dateien (*.*)"));
    EXPECT_TRUE(OpenDialog->nameFilters.contains(QStringLiteral("JPEG (*.jpg *.jpeg)"))
                || OpenDialog->nameFilters.filter(QStringLiteral("JPEG")).size() == 1)
        << OpenDialog->nameFilters.join("|").toStdString();
    EXPECT_FALSE(SaveDialog->nameFilters.isEmpty()) << "the save list is set from the writable formats";
    EXPECT_EQ(OpenProjectDialog->nameFilters, (QStringList{"Panorama Projekt (*.vxp)", "Alle Dateien (*.*)"}));

    // A second show makes nothing new.
    IOpenDialog* open = OpenDialog;
    ISaveDialog* save = SaveDialog;
    w.hide();
    w.show();
    EXPECT_EQ(OpenDialog, open);
    EXPECT_EQ(SaveDialog, save);
}

} // namespace
