// build/bin/vexora as an unattended stitcher: photographs in, a JPEG out, an exit status that
// says what went wrong, and the user's settings left as they were.
#include "tests/app/shell/cmdline/cmdline_input_fixture.h"

namespace {

using namespace vxtest::cmdline;

TEST_F(CmdLineProgram, FailuresEndWithTheirStatus)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString out = start("out.jpg");
    {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older panorama");
    }
    const Result missing =
        run({"-pA", "-pR", "-o", "out.jpg", "-x", weir()[0], start("missing.jpg"), weir()[2]});
    EXPECT_EQ(missing.status, 3);
    EXPECT_TRUE(missing.err.contains("Error loading images")) << missing.err.toStdString();
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an older panorama"));
    kept.close();
    ASSERT_TRUE(QFile::remove(out));

    const Result notAligned = run(QStringList{"-pR", "-o", "out.jpg", "-x"} + weir());
    EXPECT_EQ(notAligned.status, 4);
    EXPECT_TRUE(notAligned.err.contains("Panorama not aligned, nothing rendered")) << notAligned.err.toStdString();

    for (const char* mode : {"-ms", "-md"}) {
        const Result other = run(QStringList{mode, "-pA", "-pR", "-o", "out.jpg", "-x"} + weir());
        EXPECT_EQ(other.status, 1) << mode; // a wrong command line
        EXPECT_TRUE(other.err.contains("multi-row mode")) << other.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(out));

    const Result noInput = run({"-o", "out.jpg", "-x"});
    EXPECT_EQ(noInput.status, 1);
    EXPECT_TRUE(noInput.err.contains("No input images")) << noInput.err.toStdString();
    EXPECT_TRUE(noInput.out.isEmpty());

    // An output without a render, or a render without an output, can do nothing.
    for (const QStringList& request : {QStringList{"-pA", "-o", "out.jpg"}, QStringList{"-pA", "-pR"}}) {
        const Result r = run(request + QStringList{"-x"} + weir());
        EXPECT_EQ(r.status, 1) << request.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }

    const Result quitAlone = run({"-x"});
    EXPECT_EQ(quitAlone.status, 0) << quitAlone.err.toStdString();

    // Aligning alone succeeds and writes nothing.
    const Result aligned = run(QStringList{"-pA", "-x"} + weir());
    EXPECT_EQ(aligned.status, 0) << aligned.err.toStdString();
    expectNoErrorText(aligned);
    EXPECT_TRUE(QDir(folder("start")).entryList(QDir::Files).isEmpty());
}

TEST_F(CmdLineProgram, OverridesAreNotSaved)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile()).absolutePath()));
    const std::wstring ini = settingsFile().toStdWString();
    ASSERT_TRUE(VexoraQT::iniWriteInteger(L"Stitch", L"Interpolation", 1, ini.c_str()));
    ASSERT_TRUE(VexoraQT::iniWriteInteger(L"Stitch", L"FillGaps", 0, ini.c_str()));
    ASSERT_TRUE(VexoraQT::iniWriteString(L"RecentFiles", L"ImportDir", L"/somewhere/else/", ini.c_str()));

    // The render settings are applied whether or not the render then succeeds.
    const Result r = run(QStringList{"-pA", "-pR", "-pi", "La3", "-pF", "-o", "out.jpg", "-x"} + weir());
    EXPECT_NE(r.status, 3) << r.err.toStdString();
    EXPECT_NE(r.status, 4) << r.err.toStdString();
    EXPECT_EQ(VexoraQT::iniReadInteger(L"Stitch", L"Interpolation", -1, ini.c_str()), 1);
    EXPECT_EQ(VexoraQT::iniReadInteger(L"Stitch", L"FillGaps", -1, ini.c_str()), 0);
    EXPECT_EQ(VexoraQT::iniReadString(L"RecentFiles", L"ImportDir", L"", ini.c_str()), L"/somewhere/else/");
    EXPECT_FALSE(r.err.contains("splash")) << r.err.toStdString();
}

TEST_F(CmdLineProgram, ViewerExportBesideTheJpegAndAlone)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    // The viewer script is built into the program folder by its own target; without it the
    // export must fail loudly, never report success.
    const bool script = QFileInfo::exists(VX_BIN_DIR "/VexoraViewer/vexoViewer.js");
    const Result r = run(QStringList{"-pA", "-pR", "-oi", "page.html", "-o", "out.jpg", "-x"} + weir());
    EXPECT_GT(decode(start("out.jpg")).width, 0);
    if (!script) {
        EXPECT_EQ(r.status, 5);
        EXPECT_TRUE(r.err.contains("Error saving interactive panorama!")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(start("page.html")));
        return;
    }
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(start("page.html")));
    EXPECT_TRUE(QFileInfo(start("page_tiles")).isDir());
    EXPECT_TRUE(QFileInfo::exists(start("vexoViewer.js")));

    const Result alone = run(QStringList{"-pA", "-pR", "-oi", "alone.html", "-x"} + weir());
    EXPECT_EQ(alone.status, 0) << alone.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(start("alone.html")));
    EXPECT_TRUE(QFileInfo(start("alone_tiles")).isDir());
}

TEST_F(CmdLineProgram, UnwritableOutputFolder)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    // A plain file where the folder should be stops root as well as anyone else.
    {
        QFile plain(start("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    for (const char* target : {"plain/out.jpg", "no-such-folder/out.jpg"}) {
        SCOPED_TRACE(target);
        const Result r = run(QStringList{"-pA", "-pR", "-o", target, "-x"} + weir());
        EXPECT_EQ(r.status, 5);
        EXPECT_TRUE(r.err.contains("Error saving panorama!")) << r.err.toStdString();
        EXPECT_EQ(QDir(folder("start")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"plain"});
    }
}

TEST_F(CmdLineProgram, RelativeInputsFromTheInputFolderOutputInTheStartFolder)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    VX_REQUIRE_RENDER();
    const Result r = run({"-i", data("real/weir"), "-pA", "-pR", "-o", "rel.jpg", "-x", "weir_1.jpg", "weir_2.jpg",
                          "weir_3.jpg"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_GT(decode(start("rel.jpg")).width, 0);
    EXPECT_FALSE(QFileInfo::exists(data("real/weir/rel.jpg")));
}

struct EndToEnd {
    const char* name;
    const char* probe;
    QStringList options;
    int set; // 0 weir, 1 row, 2 sphere
};

TEST_F(CmdLineProgram, StitchesTheExampleSets)
{
    VX_REQUIRE_RENDER();
    const EndToEnd cases[] = {
        {"weir", "real/weir/weir_3.jpg", {}, 0},
        {"row", "synthetic/row/view08.jpg", {"-ps", "0.5"}, 1},
        {"sphere", "synthetic/sphere/view21.jpg", {"-ps", "0.5", "-pE"}, 2},
    };
    for (const EndToEnd& c : cases) {
        SCOPED_TRACE(c.name);
        if (!vxtest::dataPresent(c.probe))
            continue;
        const QStringList files = c.set == 0 ? weir() : c.set == 1 ? views("row", 9) : views("sphere", 22);
        const QString out = start(QStringLiteral("%1.jpg").arg(c.name));
        const Result r = run(QStringList{"-pA", "-pR"} + c.options + QStringList{"-o", out, "-x"} + files);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        expectNoErrorText(r);
        const Decoded d = decode(out);
        ASSERT_GT(d.height, 0);
        if (c.set == 0) {
            EXPECT_GT(d.width, 1.3 * d.height);
        } else if (c.set == 1) {
            EXPECT_GE(d.width, 4 * d.height);
        } else {
            EXPECT_NEAR(d.width, 2 * d.height, 1);
        }
        EXPECT_GT(d.lumaDeviation, 10.0);
    }
}

// A project aligned in this process and saved at state 10 renders from the command line;
// the run leaves the project file as it was.
TEST_F(CmdLineProgram, RendersAnAlignedProject)
{
    VX_REQUIRE_RENDER();
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString projectPath = start("weir.vxp");
    ASSERT_NO_FATAL_FAILURE(saveWeirMultiRow(projectPath, weir(), false));
    QFile saved(projectPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    ASSERT_EQ(before[5], 2);

    const QString out = start("out.jpg");
    const Result r = run({"-pR", "-o", out, "-x", projectPath});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    expectNoErrorText(r);
    const Decoded d = decode(out);
    ASSERT_GT(d.height, 0);
    EXPECT_GT(d.width, 1.3 * d.height);
    EXPECT_GT(d.lumaDeviation, 10.0);
    const QString look = QString::fromStdString(vxtest::testOutputDir()) + "/cmdline_project_weir.jpg";
    QFile::remove(look);
    QFile::copy(out, look); // for a person to look at
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before) << "the run does not write the project";

    // A project whose image is gone ends with status 3 and names the image.
    QFile::remove(start("out.jpg"));
    QByteArray moved = before;
    const int at = moved.indexOf("weir_2.jpg");
    ASSERT_GT(at, 0);
    moved[at + 5] = 'X';
    const QString broken = start("moved.vxp");
    QFile m(broken);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write(moved);
    m.close();
    const Result missing = run({"-pR", "-o", out, "-x", broken});
    EXPECT_EQ(missing.status, 3);
    EXPECT_TRUE(missing.err.contains("weir_X.jpg")) << missing.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

// A single-row project that was never rendered: the run says so and writes no blank file.
TEST_F(CmdLineProgram, ASingleRowProjectWritesNothing)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    decode(QString()); // loads the format plug-ins into this process
    ASSERT_TRUE(::Formats);
    const QString projectPath = start("row.vxp");
    {
        vxtest::RecordingHost host;
        cbl::PanoramaProject project(L"row", 1, 0);
        auto* doc = static_cast<cbl::singlerow::PanoramaSingleRow*>(project.document);
        std::vector<std::wstring> files = weirFiles();
        ASSERT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
        ASSERT_FALSE(doc->render()) << "nothing to render without a crop";
        ASSERT_TRUE(cbl::ProjectFile::saveProject(projectPath.toStdWString(), &project));
    }
    const QString out = start("out.jpg");
    const Result r = run({"-pR", "-o", out, "-x", projectPath});
    EXPECT_EQ(r.status, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Panorama not aligned, nothing rendered")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

// A single-row project saved after its render: opening it renders it again, and the run writes
// that picture.
TEST_F(CmdLineProgram, ARenderedSingleRowProjectIsWritten)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    decode(QString()); // loads the format plug-ins into this process
    ASSERT_TRUE(::Formats);
    const QString projectPath = start("row.vxp");
    int renderedWidth = 0, renderedHeight = 0;
    ASSERT_NO_FATAL_FAILURE(saveRenderedWeirRow(projectPath, renderedWidth, renderedHeight));
    ASSERT_FALSE(HasFailure());
    ASSERT_GT(renderedWidth, 0);
    const QString out = start("out.jpg");
    const Result r = run({"-o", out, "-x", projectPath});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    expectNoErrorText(r);
    const Decoded d = decode(out);
    EXPECT_EQ(d.width, renderedWidth);
    EXPECT_EQ(d.height, renderedHeight);
    EXPECT_GT(d.lumaDeviation, 10.0);
    const QString look = QString::fromStdString(vxtest::testOutputDir()) + "/cmdline_project_single_row.jpg";
    QFile::remove(look);
    QFile::copy(out, look); // for a person to look at
}

// Under a French locale every line the command line writes is in one language, English: its fixed
// lines, the reasons added to them and its own notes.
TEST_F(CmdLineCopiedInputs, UnderAFrenchLocaleEachLineIsInOneLanguage)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    environment = {{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};
    // The inputs are copies: an output that wrongly went through would not touch the shared photographs.
    const QStringList photos = copiedWeir();
    const QString first = photos[0], second = photos[1];
    writeFile(start("plain"), QByteArray());
    const QString missing = start("missing.jpg");
    struct Case {
        const char* name;
        QStringList args;
        QStringList lines;
    };
    const Case cases[] = {
        {"a missing file",
         {"-pA", "-pR", "-o", "out.jpg", "-ps", "5", "-x", first, missing},
         {"Option -ps: 5 is outside the range [0.1;1.0], 1 is used",
          "Error loading images: " + missing + ": file not found"}},
        {"an output over an input",
         {"-pA", "-pR", "-o", first, "-x", first, second},
         {"The output " + first + " is the input " + first + ": nothing is written over it",
          "Error saving panorama!"}},
        {"a save into a file for a folder",
         {"-pA", "-pR", "-oi", "plain/page.html", "-x", first, second},
         {start("plain") + " is not a folder", "Error saving interactive panorama!"}},
        {"an output into a missing folder",
         {"-pA", "-pR", "-o", "no-such-folder/out.jpg", "-x", first, second},
         {"The folder " + start("no-such-folder") + " does not exist", "Error saving panorama!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args);
        EXPECT_NE(r.status, 0);
        QStringList lines;
        for (const QString& line : QString::fromUtf8(r.err).split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith(QLatin1String("This plugin does not support"))) // the offscreen platform's own
                lines << line;
        EXPECT_EQ(lines.join('\n').toStdString(), c.lines.join('\n').toStdString());
    }
    expectUnchanged(photos);
}

} // namespace
