// A fresh installation's first stitch from the main window: a new home folder, no settings
// file, the window built as the program builds it, the three weir photographs imported and
// stitched with the stitch command (the presets question answered No).
#include "app/shell/commands/stitch_engine.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QFile>

namespace {

using vxtest::Prompts;

class FreshInstallation : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"home", "config", "tmp"})
            ASSERT_TRUE(QDir().mkpath(root.filePath(name)));
        savedHome = qgetenv("HOME");
        savedTmp = qgetenv("TMPDIR");
        savedAppData = AppDataDir;
        savedOwnFiles = OwnFilesDir;
        qputenv("HOME", QFile::encodeName(root.filePath("home")));
        qputenv("TMPDIR", QFile::encodeName(root.filePath("tmp")));
        AppDataDir = (root.filePath("config") + "/").toStdWString();
        OwnFilesDir = (root.filePath("home") + "/").toStdWString();
        MainWindowCommands::SetUp();
    }
    void TearDown() override
    {
        MainWindowCommands::TearDown();
        qputenv("HOME", savedHome);
        qputenv("TMPDIR", savedTmp);
        AppDataDir = savedAppData;
        OwnFilesDir = savedOwnFiles;
    }

    QTemporaryDir root;
    QByteArray savedHome, savedTmp;
    std::wstring savedAppData, savedOwnFiles;
};

TEST_F(FreshInstallation, TheFirstStitchAlignsEveryWeirPhotograph)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    ASSERT_FALSE(QFile::exists(QString::fromStdWString(AppDataDir) + "Vexora.INIq"));
    cbl::engineSteps::useRealEngine();
    MDIChildWin* w = newActiveDocument();
    Prompts::openFiles = [](const QString&, const QString&, bool) {
        return QStringList{QString::fromStdWString(weir(1)), QString::fromStdWString(weir(2)),
                           QString::fromStdWString(weir(3))};
    };
    window->on_actionImportImages_triggered();
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->images.size(), 3u);

    Prompts::boxAnswer = QMessageBox::No; // no presets now
    window->on_actionStitchPartial_triggered();
    EXPECT_EQ(doc->connectedImages.size(), 3u);
    EXPECT_GT(w->project->status.stitchState, 9);
    for (const vxtest::Box& box : Prompts::boxes)
        std::printf("asked: %s\n", box.text.toUtf8().constData());
    std::printf("fresh installation: %zu of %zu aligned, stitch state %d, focal %.2f mm\n",
                doc->connectedImages.size(), doc->images.size(), w->project->status.stitchState,
                w->project->options.panoConfig.manualFocalLength);
}

} // namespace
