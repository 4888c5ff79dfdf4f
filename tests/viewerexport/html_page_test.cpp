/*
 * Checks the text of the exported HTML page and how it reaches the disk. The tests set the global
 * Settings::aconfig and a record, build the page in memory through page(), and compare it with
 * golden files or look at single places in it. For file names with awkward characters, between()
 * cuts a place out of the page, and decodeScriptString() or QUrl turns it back into the name, so
 * the escaping is proved by a round trip. The last test goes through createHtml() and looks at the
 * file, its permissions and its folder.
 */
#include "common/path_utils.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/html_page.h"
#include "viewerexport/output_files.h"

#include "viewer_test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>

#include <clocale>
#include <string>

namespace {

using cbl::Settings;
using vxtest::golden;
using vxtest::readAll;

// Settings::aconfig is shared by the whole process, so it is saved and put back around each test.
// The sizes and flags set here are the ones behind page_fixed_pixels.html; changing them breaks
// the golden comparisons.
class HtmlPage : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Settings::aconfig;
        record_ = {};
        record_.pageWidth = 1024;
        record_.pageHeight = 540;
        record_.pageWidthPct = 80;
        record_.pageHeightPct = 60;
        Settings::aconfig.Title = L"Tour";
        Settings::aconfig.ShowWebGLWarning = false;
    }
    void TearDown() override { Settings::aconfig = saved_; }

    QByteArray page(const std::wstring& params = L"tour.js")
    {
        return cbl::htmlPageText(params, params, record_);
    }

    cbl::_ViewerSettings saved_;
    cbl::_VXAQTVRRecord record_;
};

// The steps build on one another: each changes only the fields it names. The last one is back at
// fixed pixels, but with the warning still switched on.
TEST_F(HtmlPage, PagesMatchTheirGoldenFiles)
{
    EXPECT_EQ(page(), golden("page_fixed_pixels.html"));
    record_.pageUnit = 1;
    EXPECT_EQ(page(), golden("page_fixed_percent.html"));
    record_.pageAdjust = 1; // the full window wins over any size
    EXPECT_EQ(page(), golden("page_full_window.html"));
    Settings::aconfig.ShowWebGLWarning = true;
    EXPECT_EQ(page(), golden("page_full_window_webgl_warning.html"));
    record_.pageAdjust = 0;
    record_.pageUnit = 0;
    EXPECT_EQ(page(), golden("page_fixed_webgl_warning.html"));
}

TEST_F(HtmlPage, PagesDoNotDependOnTheLocale)
{
    // Five digits, so that a thousands separator would show: German grouping would turn 12345 into
    // 12.345, which is a different CSS length.
    record_.pageWidth = 12345;
    const QByteArray c = page();
    // setlocale() returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale changes.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    const QLocale oldDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray de = page();
    // Both locales go back before the checks, so a failing comparison cannot leave German settings
    // to the tests that follow.
    std::setlocale(LC_ALL, old.c_str());
    QLocale::setDefault(oldDefault);
    EXPECT_EQ(de, c);
    EXPECT_TRUE(c.contains("width: 12345px;"));
}

TEST_F(HtmlPage, TitleIsTextWithoutTags)
{
    // The closed tags <b> and </b> vanish, while the '<' in "a < b" has no '>' after it and is
    // kept as &lt;.
    Settings::aconfig.Title = LR"(Tom & "Jerry" <b>bold</b> a < b)";
    EXPECT_TRUE(page().contains("\t\t\t<title>Tom &amp; &quot;Jerry&quot; bold a &lt; b</title>\n"));
    Settings::aconfig.Title = L"it's </title><script>x()</script>";
    EXPECT_TRUE(page().contains("<title>it&#39;s x()</title>\n"));
    // Tag starts that no '>' closes stay in the text: escaped, they can neither end the title
    // early (a "</title " closes at the page's own '>') nor start an element.
    Settings::aconfig.Title = L"</title><script>x()</script><script src=a.js";
    const QByteArray written = page();
    EXPECT_TRUE(written.contains("<title>x()&lt;script src=a.js</title>\n")) << written.toStdString();
    EXPECT_EQ(written.count("<script"), 2) << "only the page's own two scripts";
    Settings::aconfig.Title = L"a </title <script";
    EXPECT_TRUE(page().contains("<title>a &lt;/title &lt;script</title>\n"));
}

// An empty title, or one of tags only, gives an empty <title>, whatever the files are called.
TEST_F(HtmlPage, EmptyTitleStaysEmpty)
{
    const struct {
        const wchar_t* title;
        const wchar_t* params;
        const char* expected;
    } cases[] = {
        {L"", L"tour.js", "<title></title>\n"},
        {L"<b></b>", L"tour.json", "<title></title>\n"},
        {L"", LR"(Tom & "Jerry" <1>.js)", "<title></title>\n"},
        {L"Eigener", L"tour.js", "<title>Eigener</title>\n"},
    };
    for (const auto& c : cases) {
        Settings::aconfig.Title = c.title;
        EXPECT_TRUE(page(c.params).contains(c.expected)) << c.expected << "\n" << page(c.params).toStdString();
    }
}

// The text between two markers of one line, or a null array when absent.
QByteArray between(const QByteArray& text, const QByteArray& from, const QByteArray& to)
{
    const int start = text.indexOf(from);
    if (start < 0)
        return {};
    // The search for the end starts behind the opening marker, so a closing marker that also
    // occurs inside the opening one is not taken.
    const int end = text.indexOf(to, start + from.size());
    return end < 0 ? QByteArray() : text.mid(start + from.size(), end - start - from.size());
}

// Decodes a JavaScript string literal's body written with the escapes \\ \" \n \r \t \uXXXX;
// false for anything a literal between double quotes may not hold.
bool decodeScriptString(const QByteArray& body, QString& out)
{
    const QString text = QString::fromUtf8(body);
    out.clear();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == '"' || c == '\n' || c == '\r' || c == QChar(0x2028) || c == QChar(0x2029) ||
            c == '<')
            return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the body is malformed.
        if (++i >= text.size())
            return false;
        const QChar e = text.at(i);
        if (e == '\\' || e == '"')
            out += e;
        else if (e == 'n')
            out += '\n';
        else if (e == 'r')
            out += '\r';
        else if (e == 't')
            out += '\t';
        else if (e == 'u' && i + 4 < text.size()) {
            bool ok = false;
            out += QChar(text.mid(i + 1, 4).toUShort(&ok, 16));
            if (!ok)
                return false;
            // Steps to the last digit; the loop's own ++i then moves past it.
            i += 4;
        } else
            return false;
    }
    return true;
}

// Each name holds something special to HTML, URLs or JavaScript: quotes, a backslash, line breaks,
// %, #, ?, or characters beyond ASCII. It must come back unchanged from both the image address and
// the script call.
TEST_F(HtmlPage, PageNamesCannotBreakOutOfTheirPlaces)
{
    const std::wstring names[] = {
        LR"(it's "x".html)", LR"(back\slash.html)", L"line\nfeed.html", L"50% #1?.html",
        L"\u00f6 \u00fc \u6771\u4eac.html", L"line\u2028separator.html", L"a<b>c.html",
        L"tab\there.html"};
    // Besides the characters a URL may hold unencoded, the set has '%' for the escapes themselves
    // and '/' for the folder separator.
    const QByteArray unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%/";
    for (const std::wstring& name : names) {
        SCOPED_TRACE(QString::fromStdWString(name).toStdString());
        const std::wstring base = cbl::changeFileType(name, std::wstring());
        std::wstring pageName, params, controls;
        cbl::createFileNames(base.c_str(), pageName, params, controls, L".js");
        const QByteArray text = page(params);
        // The count holds for a page without the WebGL warning, as SetUp leaves it. A raw line
        // feed from "line\nfeed.html" would make it 15 or more.
        ASSERT_EQ(text.count('\n'), 14); // no name adds a line

        const QByteArray image = between(text, "<meta property=\"og:image\" content=\"", "\">\n");
        ASSERT_FALSE(image.isNull());
        for (const char c : image)
            EXPECT_TRUE(unreserved.contains(c)) << "raw character " << c << " in " << image.data();
        const QString stem = QString::fromStdWString(cbl::changeFileType(params, std::wstring()));
        // Decoding must give the exact stem, so a literal '%' as in "50% #1?" has to be encoded
        // too.
        EXPECT_EQ(QUrl::fromPercentEncoding(image), stem + "_tiles/" + stem + "_thumb.jpg");

        const QByteArray literal =
            between(text, "vexoViewer.insert(\"vexoViewerID\",\"", "\",{html5:");
        ASSERT_FALSE(literal.isNull());
        QString decoded;
        ASSERT_TRUE(decodeScriptString(literal, decoded)) << literal.data();
        EXPECT_EQ(decoded, QString::fromStdWString(params));
    }
}

TEST_F(HtmlPage, PageIsWrittenSafely)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/tour.html";
    ASSERT_EQ(cbl::createHtml(path.toStdWString().c_str(), L"tour.js", L"tour.js", &record_), 1);
    EXPECT_EQ(readAll(path), golden("page_fixed_pixels.html"));
    // Readable like any file made there: a web server must be able to serve the page.
    QFile plain(dir.path() + "/plain");
    // An ordinary file made by the same process shows which permissions the umask gives. A page
    // that kept the owner-only rights typical of temporary files would differ from it.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(QFile::permissions(path), QFile::permissions(plain.fileName()));
    // Removed so that the folder listing at the end holds only what the export left.
    plain.remove();
    // A folder in the way: no page, and nothing else left behind.
    const QString blocked = dir.path() + "/blocked.html";
    // A folder with the page's name makes the write fail whatever rights the user has.
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_EQ(cbl::createHtml(blocked.toStdWString().c_str(), L"tour.js", L"tour.js", &record_), 0);
    // Hidden entries are listed as well, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"blocked.html", "tour.html"}));
}

} // namespace
