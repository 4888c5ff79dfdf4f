// The open commands start their dialogs in the remembered folders without moving the process's
// current folder, which workers use to resolve relative paths.
#include "app/dialogs/open_dialogs.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QDir>

namespace {

using vxtest::Prompts;

// Replacement choosers write down the start folder they are given and the current folder at that
// moment, then cancel, while the window's own commands run. The start folders are set in the
// global configuration beforehand.
class OpenFolders : public vxtest::MainWindowCommands {};

TEST_F(OpenFolders, TheCurrentFolderStaysWhileTheChoosersRun)
{
    cbl::globalConfig.importDir = folder.filePath("import").toStdWString();
    cbl::globalConfig.loadProjDir = folder.filePath("projects").toStdWString();
    QStringList startedIn, currentDuring;
    Prompts::openFiles = [&](const QString&, const QString& start, bool) {
        startedIn << start;
        currentDuring << QDir::currentPath();
        return QStringList(); // cancelled
    };
    Prompts::openFile = [&](const QString&, const QString& start) {
        startedIn << start;
        currentDuring << QDir::currentPath();
        return QString();
    };
    newActiveDocument();
    window->on_actionImportImages_triggered();
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    window->importPanoImage(false);
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    window->openProject(false);
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    // Both image commands start in the import folder, so it is listed twice before the project
    // folder, in the order of the calls.
    EXPECT_EQ(startedIn, (QStringList{folder.filePath("import"), folder.filePath("import"), folder.filePath("projects")}));
    // Catches a change that a command undoes before it returns, which the checks between the calls
    // would miss.
    EXPECT_EQ(currentDuring, (QStringList{workingFolder, workingFolder, workingFolder}));
}

} // namespace
