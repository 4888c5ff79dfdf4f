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

// A flat sheet photographed in two rows of three, imported into a multi-row panorama and
// aligned from the window: the second row of photographs lies below the first, column under
// column (a document would join them as one row of six).
TEST_F(FreshInstallation, TheFoldedMapAlignsAsTwoRowsOfThree)
{
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    cbl::engineSteps::useRealEngine();
    MDIChildWin* w = newActiveDocument();
    Prompts::openFiles = [](const QString&, const QString&, bool) {
        QStringList files;
        for (int i = 1; i <= 6; ++i)
            files << QString::fromStdString(vxtest::dataDir() + "/real/budapest/budapest" + std::to_string(i) + ".jpg");
        return files;
    };
    window->on_actionImportImages_triggered();
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->images.size(), 6u);

    Prompts::boxAnswer = QMessageBox::No; // no presets now
    window->on_actionStitchPartial_triggered();
    ASSERT_EQ(doc->connectedImages.size(), 6u);
    EXPECT_GT(w->project->status.stitchState, 9);
    // Yaw and pitch in degrees, the turn from one photograph to the next well inside 180.
    const auto yaw = [&](int i) { return doc->images[size_t(i)]->projection.yaw; };
    const auto pitch = [&](int i) { return doc->images[size_t(i)]->projection.pitch; };
    const double hfov = doc->images[0]->projection.hFov;
    for (int i = 0; i < 6; ++i)
        std::printf("map photo %d: yaw %.2f, pitch %.2f, hfov %.2f\n", i + 1, yaw(i), pitch(i),
                    doc->images[size_t(i)]->projection.hFov);
    for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE(col);
        EXPECT_GT(pitch(col) - pitch(col + 3), hfov / 6) << "the second row lies below the first";
        EXPECT_LT(std::abs(yaw(col) - yaw(col + 3)), hfov / 10) << "in the same column";
        if (col > 0) {
            EXPECT_GT(yaw(col) - yaw(col - 1), hfov / 3);
            EXPECT_GT(yaw(col + 3) - yaw(col + 2), hfov / 3);
        }
    }
}

} // namespace
