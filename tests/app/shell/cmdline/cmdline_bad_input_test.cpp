// Hostile and broken input on the command line: no output replaces an input, the project or a
// special file; bad images, FIFOs, impossible headers and unwritable viewer folders end the
// run with a status and a message, never with a crash, a hang or a huge allocation.
#include "tests/app/shell/cmdline/cmdline_input_fixture.h"

#include <QColor>
#include <QImage>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using namespace vxtest::cmdline;

constexpr qint64 kTwoGiB = qint64(2) << 30;

class CmdLineBadInput : public CmdLineCopiedInputs {};

// Every spelling of an input, a link to it, a FIFO or a device as the output: the run fails
// before it renders with status 5, and nothing is replaced.
TEST_F(CmdLineBadInput, OutputNeverReplacesAnInputOrASpecialFile)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QStringList inputs = copiedWeir();
    ASSERT_EQ(::symlink("in/weir_3.jpg", QFile::encodeName(start("link.jpg")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(start("pipe.jpg")).constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(start("null.jpg")).constData()), 0);
    // Root can make a real device node, as the sweep did with a copy of /dev/full.
    const bool device = ::geteuid() == 0 &&
                        ::mknod(QFile::encodeName(start("full.jpg")).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;

    struct Case {
        const char* name;
        QStringList output;
        const char* says;
    };
    std::vector<Case> cases = {
        {"the same path with ./", {"-o", "./in/weir_1.jpg"}, "is the input"},
        {"a relative detour", {"-o", "in/../in/weir_2.jpg"}, "is the input"},
        {"the absolute path", {"-o", inputs[0]}, "is the input"},
        {"a symbolic link", {"-o", "link.jpg"}, "is the input"},
        {"the viewer page", {"-oi", "in/weir_2.jpg"}, "is the input"},
        {"a FIFO", {"-o", "pipe.jpg"}, "is not a regular file"},
        {"a link to a device", {"-o", "null.jpg"}, "is not a regular file"},
    };
    if (device)
        cases.push_back({"a device node", {"-o", "full.jpg"}, "is not a regular file"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(QStringList{"-pA", "-pR"} + c.output + QStringList{"-x"} + inputs);
        EXPECT_EQ(r.status, 5);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Error saving")) << r.err.toStdString();
        expectUnchanged(inputs);
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(start("pipe.jpg")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(QFileInfo(start("null.jpg")).isSymLink());
    EXPECT_TRUE(QFileInfo(start("link.jpg")).isSymLink());
    if (device) {
        ASSERT_EQ(::stat(QFile::encodeName(start("full.jpg")).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

// The project being rendered and the images it names are inputs too.
TEST_F(CmdLineBadInput, OutputNeverReplacesTheProjectOrItsImages)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QStringList inputs = copiedWeir();
    decode(QString()); // loads the format plug-ins into this process
    ASSERT_TRUE(::Formats);
    const QString projectPath = start("row.vxp");
    {
        vxtest::RecordingHost host;
        cbl::PanoramaProject project(L"row", 1, 0);
        auto* doc = static_cast<cbl::singlerow::PanoramaSingleRow*>(project.document);
        std::vector<std::wstring> files;
        for (const QString& f : inputs)
            files.push_back(f.toStdWString());
        ASSERT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
        ASSERT_TRUE(cbl::ProjectFile::saveProject(projectPath.toStdWString(), &project));
    }
    const QByteArray before = contents(projectPath);
    for (const QStringList& output : {QStringList{"-o", "row.vxp"}, QStringList{"-o", "./in/weir_2.jpg"},
                                      QStringList{"-oi", "row.vxp"}}) {
        SCOPED_TRACE(output.join(' ').toStdString());
        const Result r = run(QStringList{"-pR"} + output + QStringList{"-x", projectPath});
        EXPECT_EQ(r.status, 5);
        EXPECT_TRUE(r.err.contains("is the input")) << r.err.toStdString();
        EXPECT_EQ(contents(projectPath), before);
        expectUnchanged(inputs);
    }
}

// Images the detector cannot work on, a FIFO and an impossible header beside good photographs:
// each ends the run with status 3 and a message naming the file and why, within the limit.
TEST_F(CmdLineBadInput, BadImagesFailTheLoadWithTheirName)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    makeJpeg(start("tiny.jpg"), 1, 1);
    makeJpeg(start("sliver.jpg"), 5000, 3);
    makeClaimingJpeg(start("huge.jpg"), 60000, 60000);
    ASSERT_EQ(::mkfifo(QFile::encodeName(start("fifo.jpg")).constData(), 0600), 0);
    struct Case {
        const char* file;
        const char* why;
    };
    const Case cases[] = {
        {"tiny.jpg", "too small"},
        {"sliver.jpg", "too small"},
        {"huge.jpg", "too large"},
        {"fifo.jpg", "not a regular file"},
    };
    const QStringList photos = weir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Result r = run({"-pA", "-pR", "-o", "out.jpg", "-x", photos[0], start(c.file), photos[1]}, kTwoGiB);
        EXPECT_EQ(r.status, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("Error loading images")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.file)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.why)) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(start("out.jpg")));
    }
    // A FIFO first or last is where a project is looked for: it is never opened.
    for (const QStringList& args : {QStringList{start("fifo.jpg"), "-x"}, QStringList{"-x", start("fifo.jpg")}}) {
        const Result r = run(args);
        EXPECT_EQ(r.status, 3) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("not a regular file")) << r.err.toStdString();
    }
}

// A viewer export into a folder it cannot write fails at once instead of waiting at a box.
TEST_F(CmdLineBadInput, ViewerFolderThatCannotBeWritten)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    writeFile(start("plain"), "a file, not a folder");
    ASSERT_TRUE(QDir(folder("start")).mkdir("locked"));
    QFile::setPermissions(start("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStringList pages = {"missing/page.html", "plain/page.html"};
    if (::geteuid() != 0) // root writes into any folder
        pages << "locked/page.html";
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const Result r = run(QStringList{"-pA", "-pR", "-oi", page, "-x"} + weir());
        EXPECT_EQ(r.status, 5);
        EXPECT_TRUE(r.err.contains("Error saving interactive panorama!")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QFileInfo(start(page)).absolutePath().toUtf8())) << r.err.toStdString();
    }
    QFile::setPermissions(start("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A file name made to drive a terminal reaches stderr with its control characters replaced.
TEST_F(CmdLineBadInput, FileNamesCannotDriveTheTerminal)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString name = QString::fromLatin1("bad\x1b[2J\x1b]0;title\x07name.jpg");
    writeFile(start(name), "not an image");
    const Result r = run({"-pA", "-pR", "-o", "out.jpg", "-x", weir()[0], start(name), weir()[1]});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("bad?[2J?]0;title?name.jpg")) << r.err.toStdString();
    for (const char c : r.err)
        EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7f)
            << "control character " << int(c) << " in " << r.err.toStdString();
}

// A single-row project damaged by 7 inserted bytes: opening it renders or fails, within 2 GB.
TEST_F(CmdLineBadInput, DamagedSingleRowProjectStaysInMemory)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    decode(QString());
    ASSERT_TRUE(::Formats);
    const QString projectPath = start("row.vxp");
    int width = 0, height = 0;
    saveRenderedWeirRow(projectPath, width, height);
    ASSERT_FALSE(HasFailure());
    const QByteArray saved = contents(projectPath);
    ASSERT_GT(saved.size(), 10794);
    for (const QByteArray& inserted : {QByteArray(7, '\xff'), QByteArray("\xff\xff\xff\x7f\0\0\x80", 7),
                                       QByteArray(7, '\0')}) {
        SCOPED_TRACE(inserted.toHex().toStdString());
        QByteArray damaged = saved;
        damaged.insert(10794, inserted);
        const QString broken = start("broken.vxp");
        writeFile(broken, damaged);
        const Result r = run({"-o", "out.jpg", "-x", broken}, kTwoGiB);
        EXPECT_GE(r.status, 0) << "killed or crashed: " << r.err.toStdString();
        EXPECT_NE(r.status, 134);
        EXPECT_EQ(contents(broken), damaged) << "the project is never written";
        QFile::remove(start("out.jpg"));
    }
}

} // namespace
