/*
 * Checks the helpers that name, measure and test the export's output files, and those that strip
 * tags and convert text to UTF-8. The naming tests set global state, ExtensionJSON and parcd, and
 * put it back before they return. The file tests work in temporary folders, which QTemporaryDir
 * deletes at the end.
 */
#include "viewerexport/export_applet.h"
#include "viewerexport/output_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>

namespace {

using cbl::Settings;

struct NameCase {
    const wchar_t* base;
    bool json;
    const wchar_t* page;
    const wchar_t* params;
    const wchar_t* controls;
    const wchar_t* tiles;
    const wchar_t* gallery;
};

TEST(OutputFiles, NamesFollowTheBaseName)
{
    // The last case shows that folders in the base are dropped: /some/folder/pano gives pano.html,
    // and the tiles go under /out.
    const NameCase cases[] = {
        {L"tour", false, L"tour.html", L"tour.js", L"tour_controls.js", L"/out/tour_tiles",
         L"vexoViewerGallery.js"},
        // The chosen page a.b.html has the base a.b: no dot stays before the extensions.
        {L"a.b", false, L"a.html", L"a.js", L"a_controls.js", L"/out/a_tiles",
         L"vexoViewerGallery.js"},
        {L"tour", true, L"tour.html", L"tour.json", L"tour_controls.json", L"/out/tour_tiles",
         L"vexoViewerGallery.json"},
        {L"/some/folder/pano", false, L"pano.html", L"pano.js", L"pano_controls.js",
         L"/out/pano_tiles", L"vexoViewerGallery.js"},
    };
    const bool savedJson = Settings::aconfig.ExtensionJSON;
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromWCharArray(c.base).toStdString() << c.json);
        // galleryFileName() takes no argument and follows this setting, while createFileNames() is
        // given the extension. Both must be set to match for each case.
        Settings::aconfig.ExtensionJSON = c.json;
        std::wstring page, params, controls;
        cbl::createFileNames(c.base, page, params, controls, c.json ? L".json" : L".js");
        EXPECT_EQ(page, c.page);
        EXPECT_EQ(params, c.params);
        EXPECT_EQ(controls, c.controls);
        // The tile folder is named after the parameter file without its extension: tour.js gives
        // tour_tiles.
        EXPECT_EQ(cbl::getTileFolderName(L"/out/", params.c_str()), c.tiles);
        EXPECT_EQ(cbl::galleryFileName(), c.gallery);
    }
    Settings::aconfig.ExtensionJSON = savedJson;
    // A file as folder source names its folder; a bare name none.
    EXPECT_EQ(cbl::getTileFolderName(L"/out/tour.html", L"tour.js"), L"/out/tour_tiles");
    EXPECT_EQ(cbl::getTileFolderName(L"", L"tour.js"), L"tour_tiles");
}

TEST(OutputFiles, ViewerScriptComesFromTheProgramFolder)
{
    cbl::_VXAQTVRRecord record{};
    cbl::_VXAQTVRRecord* saved = cbl::parcd;
    // The global points at a local variable from here on, so it must be put back before the
    // function returns and the record is gone.
    cbl::parcd = &record;
    EXPECT_EQ(cbl::getVexoViewerJSPath(), L"");
    record.programDir = L"/opt/vexora/";
    EXPECT_EQ(cbl::getVexoViewerJSPath(), L"/opt/vexora/VexoraViewer/vexoViewer.js");
    cbl::parcd = saved;
}

TEST(OutputFiles, RemoveTagsMatchesTheTagExpression)
{
    // The same expression in another engine.
    const QRegularExpression tag("<[^>]+>");
    // The expression needs at least one character between the brackets, so <> stays. It starts at
    // the first < and ends at the next >: "<<b>>" leaves ">", and "a < b and c > d" loses
    // everything from < to >.
    const char* cases[] = {"",
                           "plain",
                           "a <b>bold</b> word",
                           "a < b and c > d",
                           "<>empty<> stays",
                           "<<b>>",
                           "open <tag without end",
                           "x<a\nhref='y'>z</a>",
                           "<i>one</i><i>two</i>",
                           "Tom & \"Jerry\" <b>bold</b> a < b"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_EQ(cbl::removeTags(c), QString::fromUtf8(c).remove(tag).toStdString());
    }
    // Long input that would overflow the stack of a recursive matcher.
    const std::string longText = "<" + std::string(200000, 'x');
    EXPECT_EQ(cbl::removeTags(longText), longText);
    EXPECT_EQ(cbl::removeTags(longText + ">tail"), "tail");
}

TEST(OutputFiles, Utf8EndsAtTheFirstNul)
{
    EXPECT_EQ(cbl::wstringToUtf8(L"\u00f6\u6771x"), "\xc3\xb6\xe6\x9d\xb1x");
    // The length 5 is needed to get the NUL into the string; without it the constructor itself
    // would stop after "ab".
    EXPECT_EQ(cbl::wstringToUtf8(std::wstring(L"ab\0cd", 5)), "ab");
}

TEST(OutputFiles, FolderSizeCountsOnlyItsOwnPlainFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tiles = dir.path() + "/tour_tiles";
    ASSERT_TRUE(QDir().mkpath(tiles + "/sub"));
    // An ASSERT in the lambda leaves only the lambda, so the test goes on after a failure. The
    // file is closed when f goes out of scope.
    auto put = [](const QString& path, int bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    };
    // Only a.jpg and b.jpg count among these, 1500 + 600 = 2100. The hidden file, the one in the
    // subfolder and the link must add nothing.
    put(tiles + "/a.jpg", 1500);
    put(tiles + "/b.jpg", 600);
    put(tiles + "/.hidden", 50);
    put(tiles + "/sub/c.jpg", 7000);
    ASSERT_TRUE(QFile::link(tiles + "/a.jpg", tiles + "/link.jpg"));
    // A sparse 3 GiB file: sizes are 64-bit.
    QFile big(tiles + "/big.bin");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The ll suffix makes the shift 64-bit; 3 << 30 is 3221225472, too large for a 32-bit int.
    ASSERT_TRUE(big.resize(3ll << 30));
    big.close();

    const QString before = QDir::currentPath();
    EXPECT_EQ(cbl::sizeOfFilesInDirectory(tiles.toStdWString().c_str()), 2100 + (3ll << 30));
    EXPECT_EQ(QDir::currentPath(), before); // full paths, the current folder untouched
    EXPECT_EQ(cbl::fileSize((tiles + "/big.bin").toStdWString()), 3ll << 30);
    EXPECT_EQ(cbl::fileSize((tiles + "/missing").toStdWString()), 0);
    EXPECT_EQ(cbl::sizeOfFilesInDirectory((dir.path() + "/none").toStdWString().c_str()), 0);
    EXPECT_EQ(cbl::sizeOfFilesInDirectory(L""), 0);
}

TEST(OutputFiles, WriteTestLeavesNoFileBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.path() + "/tour.html";
    EXPECT_TRUE(cbl::isWritable(page.toStdWString(), nullptr));
    EXPECT_FALSE(QFile::exists(page));

    QFile old(page);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old page");
    // Closing writes out the buffered text, so the file is complete before it is tested and read
    // back.
    old.close();
    EXPECT_TRUE(cbl::isWritable(page.toStdWString(), nullptr));
    QFile check(page);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "old page"); // opened, not truncated

    // A missing parent folder means not writable, and the test must not create that folder. A
    // folder that has the page's name is refused as well.
    EXPECT_FALSE(cbl::isWritable((dir.path() + "/no/such/folder.html").toStdWString(), nullptr));
    EXPECT_FALSE(QDir(dir.path() + "/no").exists());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/folder.html"));
    EXPECT_FALSE(cbl::isWritable((dir.path() + "/folder.html").toStdWString(), nullptr));
}

} // namespace
