// The document stitch of the main window on the folded city map: a sheet of two rows of three
// parts stitched as one document gets the warning that the images match poorly, with the hint
// to the multi-row mode; each row of it alone is stitched without one.
#include "app/shell/commands/stitch_engine.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"

namespace {

using vxtest::Prompts;

const QString kPoorMatch = QString::fromUtf8("Die Bilder im Panorama stimmen nur schlecht überein.");

class DocumentStitchWarning : public vxtest::MainWindowCommands {
protected:
    void TearDown() override
    {
        cbl::engineSteps::useRealEngine();
        MainWindowCommands::TearDown();
    }
    static QStringList map(int first, int count)
    {
        QStringList files;
        for (int i = first; i < first + count; ++i)
            files << QString::fromStdString(vxtest::dataDir() + "/real/budapest/budapest" + std::to_string(i) + ".jpg");
        return files;
    }
};

TEST_F(DocumentStitchWarning, ASheetOfTwoRowsIsWarnedAboutItsRowsAreNot)
{
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    cbl::engineSteps::useRealEngine();
    const struct {
        const char* what;
        int first, count;
        bool warned;
    } cases[] = {{"the whole sheet", 1, 6, true}, {"the upper row", 1, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = newActiveDocument();
        window->modeIndexChanged(2); // document
        static QStringList files;
        files = map(c.first, c.count);
        Prompts::openFiles = [](const QString&, const QString&, bool) { return files; };
        window->on_actionImportImages_triggered();
        auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(doc->panoramaType, 1);
        ASSERT_EQ(doc->images.size(), size_t(c.count));
        Prompts::boxes.clear();
        window->on_actionStitchPartial_triggered();
        EXPECT_GE(w->project->status.stitchState, 9) << "stitched all the same";
        int warnings = 0;
        for (const vxtest::Box& box : Prompts::boxes) {
            if (!box.text.startsWith(kPoorMatch))
                continue;
            ++warnings;
            EXPECT_EQ(box.icon, QMessageBox::Warning);
            EXPECT_EQ(box.title, "Achtung");
            EXPECT_TRUE(box.text.contains("Mehrreihiges Panorama erstellen")) << box.text.toStdString();
        }
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
    }
}

} // namespace
