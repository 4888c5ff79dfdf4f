/*
 * Checks how an export gathers the gallery of panoramas lying in its folder. Each test fills a
 * temporary folder through put(), mostly with parameter files built by params(), then runs scan()
 * and compares the entries, often just their names through hrefs(). The export's own entry comes
 * first, followed by the files that findJsonFiles() lists and whose content is accepted. Two tests
 * go through JsonParameters::addGallery() instead, which also writes the gallery file and reports
 * whether that worked.
 */
#include "viewerexport/json_gallery.h"
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"

#include "viewer_test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <string>
#include <unistd.h>

namespace {

using vxtest::golden;
using vxtest::readAll;

using cbl::JsonGallery;
using cbl::Settings;

// A parameter file as an earlier export wrote it; extra goes into its node.
QByteArray params(const QByteArray& version, const QByteArray& extra = {})
{
    // The version is pasted in as raw JSON, so the caller picks its type: "\"4.1\"" makes a
    // string, "4.1" a number. An empty argument leaves the member out altogether, which is not the
    // same as "\"\"", an empty string.
    QByteArray text = "VexoraViewerParams = {\n\"vexoraViewer\": {\n\"node\": {\n\t\"image\": {\"levels\":1}";
    if (!extra.isEmpty())
        text += ",\n\t" + extra;
    text += "\n},\n";
    if (!version.isEmpty())
        text += "\"version\": " + version + "\n";
    else
        text.chop(2), text += "\n";
    // Without a version, the node was the last member: chop(2) takes away the ",\n" behind its
    // brace, so no trailing comma makes the file invalid for a reason the test did not intend.
    return text + "}\n}";
}

// Gives each test its own folder and starts it from initConfig() values, so settings changed by
// one test do not reach the next.
class Gallery : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        saved_ = Settings::aconfig;
        Settings::initConfig();
    }
    void TearDown() override { Settings::aconfig = saved_; }

    // Ends in a slash, unlike dir_.path(), which is what findJsonFiles() is given.
    std::wstring folder() const { return (dir_.path() + QLatin1Char('/')).toStdWString(); }
    QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The own name need not exist on disk: most tests never create c.js, yet its entry is counted
    // in the result.
    QJsonArray scan(const wchar_t* own = L"c.js", const wchar_t* text = L"")
    {
        QJsonArray gallery;
        QJsonObject location;
        JsonGallery::createGalleryJSON(gallery, own, folder().c_str(), text, location);
        return gallery;
    }

    static QStringList hrefs(const QJsonArray& gallery)
    {
        QStringList names;
        for (const QJsonValue& v : gallery)
            names << v.toObject().value("href").toString();
        return names;
    }

    QTemporaryDir dir_;
    cbl::_ViewerSettings saved_;
};

TEST_F(Gallery, OwnExportOnlyMatchesTheGoldenFile)
{
    Settings::aconfig.ShortDescription = L"Marktplatz";
    QJsonObject location{{"lat", 48.5}, {"lon", 9.25}};
    // Starts as the opposite of the expected value, so the check proves that the call set it. The
    // failure test at the end does the same with true.
    bool written = false;
    const QJsonObject entry = cbl::JsonParameters::addGallery(
        folder().c_str(), L"vexoViewerGallery.js", L"c.js", location, &written);
    EXPECT_TRUE(written);
    EXPECT_EQ(entry, (QJsonObject{{"src", "vexoViewerGallery.js"}}));
    EXPECT_EQ(readAll(path("vexoViewerGallery.js")).toStdString(),
              golden("gallery_own_only.js").toStdString());
}

TEST_F(Gallery, OwnEntryFirstThenOthersInListingOrder)
{
    put("a.js", params("\"4.1\""));
    put("b.json", params("4.1"));
    const QJsonArray gallery = scan();
    QStringList listed;
    JsonGallery::findJsonFiles(dir_.path(), listed);
    // The folder's order is not spelled out but taken from findJsonFiles(), so the test does not
    // depend on how the file system sorts. For the same reason a.js is looked up by name below.
    EXPECT_EQ(hrefs(gallery), QStringList{"c.js"} + listed);
    ASSERT_EQ(gallery.size(), 3);
    for (const QJsonValue& v : gallery)
        if (v.toObject().value("href") == "a.js") {
            EXPECT_EQ(v.toObject(),
                      (QJsonObject{{"href", "a.js"}, {"thumbnail", "a_tiles/a_thumb.jpg"}}));
        }
}

// Numbers and numeric strings count alike: 4 and "4.1" pass, 3.9 fails in both forms. An empty,
// missing or boolean version is refused.
TEST_F(Gallery, VersionRules)
{
    const struct {
        const char* name;
        QByteArray version;
        bool accepted;
    } cases[] = {{"n4.js", "4", true},       {"s41.js", "\"4.1\"", true},
                 {"s39.js", "\"3.9\"", false}, {"empty.js", "\"\"", false},
                 {"none.js", "", false},       {"bool.js", "true", false},
                 {"n39.js", "3.9", false}};
    for (const auto& c : cases)
        put(c.name, params(c.version));
    const QStringList names = hrefs(scan());
    for (const auto& c : cases)
        EXPECT_EQ(names.contains(c.name), c.accepted) << c.name;
}

TEST_F(Gallery, AcceptanceOfForeignAndDamagedFiles)
{
    QByteArray comma = params("\"4.1\"");
    // The text ends in "\n}\n}", four characters, so inserting at size - 4 puts the comma right
    // behind the version. Strict JSON forbids such a trailing comma, but the scan has to accept
    // it, along with the blank lines added around the text.
    comma.insert(comma.size() - 4, ',');
    ASSERT_TRUE(comma.endsWith(",\n}\n}"));
    put("comma.js", "  \n" + comma + "\n\n");
    // Here the image stands directly in the viewer object, without a node around it, and is
    // accepted. The next file has a node but no image in it and is refused.
    put("top.js", "VexoraViewerParams = {\"vexoraViewer\": {\"version\": 5, \"image\": {}}}");
    put("noimage.js", "VexoraViewerParams = {\"vexoraViewer\": {\"version\": 5, \"node\": {}}}");
    // Differs from top.js only by the missing space before '=', which is enough for a refusal.
    put("prefix.js", "VexoraViewerParams= {\"vexoraViewer\": {\"version\": 5, \"image\": {}}}");
    put("broken.js", "VexoraViewerParams = {\"vexoraViewer\": {\"version\": 5, ");
    put("root.js", "VexoraViewerParams = {\"other\": {\"version\": 5, \"image\": {}}}");
    put("vexoViewer.js", "function viewer() {}");
    put("pano_controls.js", "VexoraViewerParams = {\n\"vexoraViewer\": {\n\"button\": []\n}\n}");
    put("vexoViewerGallery.js", "VexoraViewerParams = {\n\"vexoraViewer\":\n{\"gallery\": []}\n}");
    const QStringList names = hrefs(scan());
    EXPECT_TRUE(names.contains("comma.js"));
    EXPECT_TRUE(names.contains("top.js"));
    // c.js, comma.js and top.js make 3, so each of the other seven files must have been turned
    // down.
    EXPECT_EQ(names.size(), 3) << names.join(' ').toStdString();
}

// Only the exact own name is held back. pano.json is a different file and stays in the list,
// though it shares the stem and therefore the thumbnail of pano.js.
TEST_F(Gallery, OwnFileFromAnEarlierSaveIsNotListedTwice)
{
    put("pano.js", params("\"4.1\""));
    put("pano.json", params("\"4.1\""));
    const QJsonArray gallery = scan(L"pano.js");
    EXPECT_EQ(hrefs(gallery), (QStringList{"pano.js", "pano.json"}));
    EXPECT_EQ(gallery.at(1).toObject().value("thumbnail").toString(), "pano_tiles/pano_thumb.jpg");
}

TEST_F(Gallery, CandidatesByPatternRegularVisibleFilesOnly)
{
    // All the files hold the same acceptable text, so only the name and the kind of file can
    // decide.
    put("UPPER.JS", params("4.1"));
    put("p.jsonp", params("4.1"));
    put(".hidden.js", params("4.1"));
    put("other.txt", params("4.1"));
    put("real.dat", params("4.1"));
    // The link's target is a valid parameter file: link.js is left out for being a link, not for
    // its content.
    ASSERT_EQ(symlink(path("real.dat").toLocal8Bit().constData(),
                      path("link.js").toLocal8Bit().constData()), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.js"));
    QStringList names;
    JsonGallery::findJsonFiles(dir_.path(), names);
    // Sorted because the listing order is not promised; upper case comes before lower case here.
    names.sort();
    EXPECT_EQ(names, (QStringList{"UPPER.JS", "p.jsonp"}));
    // A missing folder must empty the list, not leave what the caller had in it.
    QStringList none{"stale"};
    JsonGallery::findJsonFiles(path("missing"), none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(Gallery, TextAndLocationOnlyWhenNotEmpty)
{
    put("a.js", params("\"4.1\"", "\"location\": {\"lat\": 1.5, \"name\": \"x\"},\n\t\"view\": "
                                  "{\"shortdescription\": \"Am See\"}"));
    put("b.js", params("\"4.1\"", "\"location\": {},\n\t\"view\": {\"shortdescription\": \"\"}"));
    // Values of the wrong type, a number for the location and for the text, are treated like empty
    // ones: the entry stays, without those members.
    put("c2.js", params("\"4.1\"", "\"location\": 5,\n\t\"view\": {\"shortdescription\": 7}"));
    const QJsonArray gallery = scan(L"own.js");
    ASSERT_EQ(gallery.size(), 4);
    EXPECT_EQ(gallery.at(0).toObject(),
              (QJsonObject{{"href", "own.js"}, {"thumbnail", "own_tiles/own_thumb.jpg"}}));
    for (const QJsonValue& v : gallery) {
        const QJsonObject o = v.toObject();
        if (o.value("href") == "a.js") {
            EXPECT_EQ(o.value("text").toString(), "Am See");
            EXPECT_EQ(o.value("location").toObject(), (QJsonObject{{"lat", 1.5}, {"name", "x"}}));
        } else if (o.value("href") != "own.js") {
            EXPECT_FALSE(o.contains("text"));
            EXPECT_FALSE(o.contains("location"));
        }
    }
}

TEST_F(Gallery, OversizedCandidateIsSkippedUnread)
{
    put("big.js", params("\"4.1\""));
    // truncate() lengthens the file here: the valid text stays at the start and zero bytes follow,
    // up to 1 MiB over the limit. Only c.js and small.js remain, which makes 2.
    ASSERT_EQ(truncate(path("big.js").toLocal8Bit().constData(),
                       JsonGallery::kMaxParameterFileSize + 1024 * 1024), 0);
    put("small.js", params("\"4.1\""));
    EXPECT_EQ(hrefs(scan()).size(), 2);
}

// The current folder belongs to the whole process; a scan that changed it would redirect relative
// paths used elsewhere.
TEST_F(Gallery, CurrentFolderIsLeftAlone)
{
    put("a.js", params("\"4.1\""));
    const QString before = QDir::currentPath();
    EXPECT_EQ(scan().size(), 2);
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(Gallery, UnwritableGalleryFileReportsFailureAndKeepsTheEntry)
{
    // A folder in the gallery file's place makes it impossible to open for writing. The entry is
    // returned all the same, and only the flag tells the caller of the failure.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("vexoViewerGallery.js"));
    QJsonObject location;
    bool written = true;
    const QJsonObject entry = cbl::JsonParameters::addGallery(
        folder().c_str(), L"vexoViewerGallery.js", L"c.js", location, &written);
    EXPECT_FALSE(written);
    EXPECT_EQ(entry, (QJsonObject{{"src", "vexoViewerGallery.js"}}));
}

} // namespace
