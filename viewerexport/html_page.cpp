/*
 * Builds the HTML page around the viewer and saves it. The title and the WebGL option come from
 * the shared Settings::aconfig, which must be filled before, while size and layout come from the
 * record. Text from outside is escaped for the place it goes to: percent-encoding for the
 * thumbnail's address, entities for element text and attributes, string escapes inside the script.
 * Both layouts put the viewer's element first, then the viewer script, then the start call,
 * because that call needs the other two to exist.
 */
#include "viewerexport/html_page.h"

#include "common/path_utils.h"
#include "common/viewer_export_record.h"
#include "viewerexport/output_files.h"
#include "viewerexport/script_string.h"
#include "viewerexport/viewer_file.h"
#include "viewerexport/viewer_settings.h"

#include <QByteArrayList>
#include <QSaveFile>
#include <QString>
#include <QStringList>

namespace cbl {

namespace {

const char kNoScript[] =
    "\t\t\t\t<noscript><div style=\"color: red; width: 30%; border: 1px solid red; padding: 4px; font-family: sans-serif;\">ERROR: Your web browser must have JavaScript enabled to show this panorama.</div></noscript>\n";
const char kScriptTag[] =
    "\t\t\t\t<script type=\"text/javascript\" src=\"vexoViewer.js\"></script>\n";

// Without the viewer script (not copied, not served) the page says so instead of staying white.
const char kScriptMissing[] =
    "{ var e = document.getElementById(\"vexoViewerID\"); if (e) e.innerHTML = '<div class=\"vexoViewerFailure\" "
    "role=\"alert\" style=\"color: red; width: 30%; margin: 20px auto; border: 1px solid red; padding: 4px; "
    "font-family: sans-serif; background: #fff;\">ERROR: The viewer script vexoViewer.js is missing, so this "
    "panorama cannot be shown.</div>'; }";

// Each segment percent-encoded (only unreserved characters kept), so that any page name
// makes a URL that names exactly that file.
QByteArray encodedRelativeUrl(const QString& path)
{
    // The path is split first, so the slashes between folders survive while everything else in a
    // segment is encoded: "Haus 1/ä.jpg" becomes "Haus%201/%C3%A4.jpg".
    QByteArrayList segments;
    for (const QString& segment : path.split(QLatin1Char('/')))
        segments << segment.toUtf8().toPercentEncoding();
    return segments.join('/');
}

QByteArray thumbnailReference(const std::wstring& params)
{
    // The picture is expected beside the page, in a folder named after the parameter file's stem:
    // a stem "pano" gives pano_tiles/pano_thumb.jpg.
    const QString stem = QString::fromStdWString(changeFileType(removePath(params), std::wstring()));
    return htmlEscaped(encodedRelativeUrl(stem + QStringLiteral("_tiles/") + stem +
                                          QStringLiteral("_thumb.jpg")));
}

// The viewer script's start call with the parameter file's name as one string literal.
QByteArray insertLine(const std::wstring& paramsRef)
{
    const QByteArray name =
        escapedForPageScript(QString::fromStdWString(paramsRef)).toUtf8();
    // The viewer warns about a missing WebGL unless told not to.
    const QByteArray options = Settings::aconfig.ShowWebGLWarning
                                   ? QByteArrayLiteral("html5:\"viewport_fit_cover\"")
                                   : QByteArrayLiteral("html5:\"viewport_fit_cover|disable_webgl_warning\"");
    // Testing the property on window gives undefined when the script did not load, where the bare
    // name would raise an error and the message would not appear. The message code is a braced
    // block, so it can follow else directly.
    return "\t\t\t\t<script type=\"text/javascript\">if (window.vexoViewer) vexoViewer.insert(\"vexoViewerID\",\"" +
           name + "\",{" + options + "}); else " + kScriptMissing + "</script>\n";
}

QByteArray fixedSizePage(const QByteArray& thumb, const QByteArray& title,
                         const QByteArray& insert, const _VXAQTVRRecord& r)
{
    // A nonzero pageUnit selects the percent fields of the record, zero the pixel fields; the two
    // pairs are stored apart.
    const bool percent = r.pageUnit != 0;
    const QByteArray width = QByteArray::number(percent ? r.pageWidthPct : r.pageWidth) +
                             (percent ? "%" : "px");
    // The height uses vh because a percentage would refer to the body, which has no height set on
    // this page. So 80 percent in both directions gives a width of 80% and a height of 80vh.
    const QByteArray height = QByteArray::number(percent ? r.pageHeightPct : r.pageHeight) +
                              (percent ? "vh" : "px");
    QByteArray page;
    page += "<!DOCTYPE HTML>\n";
    page += "  \t\t   <html><head>\n";
    page += "\t\t    <meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">\n";
    page += "\t\t\t<meta property=\"og:image\" content=\"" + thumb + "\">\n";
    page += "\t\t\t<title>" + title + "</title>\n";
    page += "\t\t\t</head>\n";
    page += "\t\t\t<body style=\"margin: 0px;\">\n";
    page += "\t\t\t\t<div align=\"center\" style=\"margin: 0 auto; width: " + width +
            "; height: " + height + ";\">\n";
    page += kNoScript;
    page += "\t\t\t\t<div id=\"vexoViewerID\" style=\"position: relative; margin: auto; padding: 0px; left: 0px; top: 0px; width: 100%; height: 100%;\"></div>\n";
    page += kScriptTag;
    page += insert;
    page += "\t\t\t\t</div>\n";
    page += "\t\t\t</body></html>\n";
    return page;
}

QByteArray fullWindowPage(const QByteArray& thumb, const QByteArray& title,
                          const QByteArray& insert)
{
    QByteArray page;
    page += "<!DOCTYPE HTML>\n";
    page += "  \t   <html><head>\n";
    page += "\t    <meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">\n";
    page += "\t\t<meta property=\"og:image\" content=\"" + thumb + "\">\n";
    page += "\t\t<title>" + title + "</title>\n";
    page += "\t\t</head>\n";
    page += "\t\t<body>\n";
    page += "\t\t\t \t<div align=\"center\" style=\"height: 100%; overflow:hidden;\">\n";
    page += kNoScript;
    // With no positioned ancestor, an absolute block of 100% takes its size from the window,
    // whatever the height of the elements around it.
    page += "\t\t\t\t<div id=\"vexoViewerID\" style=\"position: absolute; left: 0px; top: 0px; width: 100% ; height: 100% ;\"></div>\n";
    page += kScriptTag;
    page += insert;
    page += "\t\t\t</div>\n";
    page += "\t\t</body></html>\n";
    return page;
}

} // namespace

// Works byte by byte in a single pass, so the ampersands it writes are not escaped again.
// Multi-byte UTF-8 characters pass unchanged, as their bytes lie above the ASCII range and match
// none of the cases.
QByteArray htmlEscaped(const QByteArray& utf8)
{
    QByteArray out;
    out.reserve(utf8.size() + 16);
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The two names serve different ends: params gives the stem of the thumbnail's path, paramsRef is
// what the start call loads. With pageAdjust set, the page fills the window and the record's width
// and height go unused.
QByteArray htmlPageText(const std::wstring& params, const std::wstring& paramsRef,
                        const _VXAQTVRRecord& record)
{
    // The title is text: tags go, and what is left cannot make markup of its own.
    const std::string text = removeTags(wstringToUtf8(Settings::aconfig.Title));
    const QByteArray title = htmlEscaped(QByteArray::fromStdString(text));
    const QByteArray thumb = thumbnailReference(params);
    const QByteArray insert = insertLine(paramsRef);
    return record.pageAdjust != 0 ? fullWindowPage(thumb, title, insert)
                                  : fixedSizePage(thumb, title, insert, record);
}

// Missing arguments return 0 before any file is opened.
int createHtml(const wchar_t* pagePath, const wchar_t* params, const wchar_t* paramsRef,
               _VXAQTVRRecord* record)
{
    if (!pagePath || !params || !paramsRef || !record)
        return 0;
    // QSaveFile collects the bytes in a temporary file and replaces the target on commit.
    QSaveFile file(QString::fromWCharArray(pagePath));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    return writeWhole(file, htmlPageText(params, paramsRef, *record)) ? 1 : 0;
}

} // namespace cbl
