// The text of a lens-group row: the merged values of the group's images.
#include "app/imagemanager/im_item_texts.h"
#include "app/imagemanager/im_text_pieces.h"
#include "app/imagemanager/im_tree_item.h"
#include "common/placeholders.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace imtext {

namespace {

// Codes 3 and 4 are the ones lensTypeText names as fisheyes; every other code counts as a regular
// lens.
bool isFisheye(int lensCode) { return lensCode == 3 || lensCode == 4; }

std::string lensTypeText(int lensCode)
{
    if (lensCode == 3)
        return translate("ImageManageWidget", "Vollbild-Fischauge (fullframe)");
    if (lensCode == 4)
        return translate("ImageManageWidget", "Rundbild-Fischauge (circular)");
    return translate("ImageManageWidget", "reguläres Objektiv");
}

// Horizontal field of view of a single-row or document image from the document's focal
// length and film size.
double documentFieldOfView(const cbl::PanoramaOptions& options, int lensCode, const cbl::PanoImage& work)
{
    const cbl::_panoconfig& p = options.panoConfig;
    const double w = work.width;
    const double h = work.height;
    // The lower limit of 1 keeps the division below defined when the film size is zero.
    const double film = std::max(1.0, std::sqrt(p.sensorWidth * p.sensorWidth + p.sensorHeight * p.sensorHeight));
    // Converts the focal length to pixels by the ratio of the two diagonals, which is the same for
    // portrait and landscape. With 50 mm, 36 x 24 film and 6000 x 4000 pixels, f is about 8333.
    double f = p.focalLength * std::sqrt(w * w + h * h) / film;
    if (f == 0.0)
        f = 1.0;
    // A fisheye maps angle evenly to distance, so width over f is already the angle; a regular
    // lens needs the arctangent of half the width. For a width of 6000 and f of 8333 that gives
    // about 41.3 degrees against 39.6.
    const double radians = isFisheye(lensCode) ? w / f : 2.0 * std::atan(w / (2.0 * f));
    return radians * 180.0 / 3.141592653589793;
}

// The 16 texts of one image of the group; connected tells whether the alignment's values
// belong to it.
void imageTexts(cbl::PanoramaBase* document, const cbl::InputImage& image, const cbl::PanoImage& picture,
                bool connected, int lensCode, std::vector<std::string>& t)
{
    const bool multiRow = document->panoramaType == 2;
    const cbl::PanoImage& work = *image.workImage;
    // The caller passes the same vector for each image, so it is emptied first; a slot left empty
    // means that this image has no such value.
    t.assign(kGroupCategories, std::string());
    t[1] = sizeText(picture);
    t[2] = depthText(picture);
    t[3] = exifFocalText(image.metadata.exif);
    const double focal = document->options->panoConfig.focalLength;
    // The computed focal length appears from state 3 on, the same threshold at which
    // updateGroupItemText switches to aCategories.
    if (document->status->stitchState >= 3 && focal > 0.0 && connected) {
        t[4] = localeNumber("%.2fmm", focal);
        // Multi-row images carry their own angle, so the angles within a group can differ;
        // otherwise it is worked out from the document's values.
        const double fov = multiRow ? image.projection.hFov : documentFieldOfView(*document->options, lensCode, work);
        t[5] = localeNumber(QT_TRANSLATE_NOOP("QObject", "%.2f°"), fov);
    }
    t[6] = lensTypeText(lensCode);
    // The slots up to here, apart from 4 and 5, are filled for unaligned images too; the rest
    // comes from the alignment.
    if (!connected)
        return;
    if (const cbl::VXRegistration::ImageDistortion* lens = image.projection.distortion) {
        const double values[4] = {lens->a, lens->b, lens->c, lens->d};
        for (int i = 0; i < 4; ++i)
            t[size_t(7 + i)] = localeNumber("%.4f", values[i]);
        // A square image takes the portrait shift, since its width is not greater than its height.
        const cbl::_tpointd& shift = work.width > work.height ? lens->shiftLandscape : lens->shiftPortrait;
        t[11] = localeNumber("%.4f", shift.x);
        t[12] = localeNumber("%.4f", shift.y);
    }
    const cbl::VXRegistration::ExposureCorrection* exposure = image.projection.exposure;
    if (exposure && exposure->vignettingOn) {
        t[13] = localeNumber("%.3f", exposure->vig1);
        t[14] = localeNumber("%.3f", exposure->vig2);
        t[15] = localeNumber("%.3f", exposure->vig3);
    }
}

// Label and value are inserted as markup, unescaped, which lets callers pass links and &nbsp;.
std::string row(const std::string& label, const std::string& value, bool boldLabel = false)
{
    return "<tr><td align=\"right\"" + labelStyle() + ">" + (boldLabel ? "<b>" + label + "</b>" : label) +
           "</td><td" + valueStyle() + ">" + value + "</td></tr>";
}

std::string propertiesBlock(bool kindDocument, const std::vector<std::string>& t)
{
    std::string s = "<td><table>";
    // The blank row takes the place of the focal length line, so the block has two rows in either
    // case.
    if (kindDocument)
        s += row("&nbsp;", "&nbsp;");
    else
        s += row(translate("ImageManageWidget", "Brennweite &nbsp;"),
                 "<a class=\"focal1\" name=\"focal1\" href=\"focal1\"><b>" + oneLine(t[3]) + "</b>, " + t[6] + "</a>",
                 true);
    s += row(translate("ImageManageWidget", "Abmessungen &nbsp;"),
             t[1] + " (" + t[2] + translate("ImageManageWidget", ")"));
    return s + "</table></td>";
}

std::string alignmentBlock(const std::vector<std::string>& t)
{
    return "<td><table>" +
           row(translate("ImageManageWidget", "Brennweite (berechnet) &nbsp;"),
               "<a class=\"focal2\" name=\"focal2\" href=\"focal2\"><b>" + t[4] + "</b></a>", true) +
           row(translate("ImageManageWidget", "HFoV &nbsp;"), t[5]) + "</table></td>";
}

// Builds one row for the lens link and one for the vignetting link, shown by column bits 2 and 4.
// A hovered link shows its values in place of its caption, so the text has to be built again when
// a hover flag changes. The href endings tell multi-row from single-row documents.
std::string linkBlock(bool multiRow, int columns, const IMTreeItem& item, const std::vector<std::string>& t)
{
    const std::string lensHref = multiRow ? "lens" : "lens_sr";
    const std::string vignHref = multiRow ? "vign" : "vign_sr";
    std::string s = "<td><table><tr>";
    // The blank cell keeps the first row in place, so the vignetting link stays on the second.
    if (!(columns & 2))
        s += "<td>&nbsp;</td>";
    else if (item.lensLinkHovered)
        s += "<td" + valueStyle() + "><a class=\"lens\" name=\"lens\" href=\"" + lensHref + "\">...[" + t[7] + ", " +
             t[8] + ", " + t[9] + ", " + t[10] + ", " + t[11] + ", " + t[12] + "]&nbsp;</a></td>";
    else
        s += "<td align=\"left\"" + labelStyle() + "><a class=\"lens\" name=\"lens\" href=\"" + lensHref + "\">" +
             translate("ImageManageWidget", "Objektiv-Parameter [a,b,c,d,x,y]...&nbsp;") + "</a></td>";
    s += "</tr><tr>";
    if (!(columns & 4)) {
    } else if (item.vignLinkHovered)
        s += "<td" + valueStyle() + "><a class=\"vign\" name=\"vign\" href=\"" + vignHref + "\">...[" + t[13] + ", " +
             t[14] + ", " + t[15] + "]&nbsp;</a></td>";
    else
        s += "<td align=\"left\"" + labelStyle() + "><a class=\"vign\" name=\"vign\" href=\"" + vignHref + "\">" +
             translate("ImageManageWidget", "Vignettierung [v1,v2,v3]...&nbsp;") + "</a></td>";
    return s + "</tr></table></td>";
}

std::string countBlock(int count)
{
    const std::string countText =
        count == 1 ? translate("ImageManageWidget", "1 Bild")
                   : cbl::fillPlaceholders(QCoreApplication::translate("ImageManageWidget", "%d Bilder"),
                                           QStringLiteral(QT_TRANSLATE_NOOP("ImageManageWidget", "%d Bilder")), count)
                         .toUtf8()
                         .toStdString();
    return "<td><table>" + row(countText, "&nbsp;") + row("&nbsp;", "&nbsp;") + "</table></td>";
}

} // namespace

// Merges the texts of the group's images slot by slot and returns how many images took part.
// Without a document, options or status it returns 0 and leaves the slots empty, with no dashes.
int getGroupInformation(cbl::PanoramaBase* document, int group, std::vector<std::string>& texts)
{
    texts.assign(kGroupCategories, std::string());
    if (!document || !document->options || !document->status)
        return 0;
    // The cast gives null for other kinds of document, whose images then all count as connected.
    auto* multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(document);
    const int lensCode = documentLensCode(document);
    const std::string variable = translate("ImageManageWidget", "variabel");
    std::vector<std::string> own;
    int count = 0;
    for (cbl::InputImage* image : document->images) {
        // imageTexts dereferences workImage, so images without one are left out, and they are not
        // counted either.
        if (!image || image->lensGroup != group || !image->workImage)
            continue;
        const cbl::PanoImage* picture = sizeImage(document, image);
        if (!picture)
            continue;
        ++count;
        // Every image of the group shares in its size, depth, EXIF focal length and lens
        // type; only the aligned ones have alignment values to add.
        const bool connected =
            !multiRow || std::find(multiRow->connectedImages.begin(), multiRow->connectedImages.end(), image) !=
                             multiRow->connectedImages.end();
        imageTexts(document, *image, *picture, connected, lensCode, own);
        for (int k = 0; k < kGroupCategories; ++k) {
            std::string& merged = texts[size_t(k)];
            const std::string& mine = own[size_t(k)];
            // A missing value is no difference: an unaligned image does not turn the values of the
            // aligned ones into "variabel".
            if (mine.empty())
                continue;
            // The first value found is kept until another differs. The formatted texts are
            // compared, so angles of 39.601 and 39.604 both read 39.60 and count as equal, while
            // 39.60 and 39.61 give "variabel".
            if (merged.empty())
                merged = mine;
            else if (merged != mine)
                merged = variable;
        }
    }
    // Units are added only after merging, so that "variabel" stands without one.
    if (texts[1] != variable)
        texts[1] += translate("ImageManageWidget", " Pixel");
    if (texts[2] != variable)
        texts[2] += translate("ImageManageWidget", " Bit");
    for (std::string& t : texts)
        if (t.empty())
            t = "-";
    return count;
}

// Turns the merged texts into one HTML table row and stores it as the item's display text. The
// column bits choose the blocks: 1 for the properties, 2 for the alignment, and 2 or 4 for the
// links.
void updateGroupItemText(const IMTextContext& context, int group, IMTreeItem* item)
{
    cbl::PanoramaBase* document = context.document;
    if (!document || !item || !document->status)
        return;
    std::vector<std::string> t;
    const int count = getGroupInformation(document, group, t);
    const int columns = document->status->stitchState >= 3 ? context.aCategories : context.pCategories;
    const bool kindDocument = document->panoramaType == 1;
    const bool multiRow = document->panoramaType == 2;

    std::vector<std::string> blocks;
    if (columns & 1)
        blocks.push_back(propertiesBlock(kindDocument, t));
    if ((columns & 2) && !kindDocument)
        blocks.push_back(alignmentBlock(t));
    // Either bit is enough. With columns at 5 in an aligned document that is not of type 1, the
    // row has the properties and a link block whose lens line is blank.
    if (context.aligned && !kindDocument && (columns & 6))
        blocks.push_back(linkBlock(multiRow, columns, *item, t));
    // Keeps the row from being empty, for example when no column is chosen, or when a document of
    // type 1 has only bits 2 and 4 set.
    if (blocks.empty())
        blocks.push_back(countBlock(count));

    std::string html = "<table border=\"0\" style=\"margin-top:0px; margin-bottom:0px; margin-left:5px; "
                       "margin-right:5px;\" cellspacing=\"2\" cellpadding=\"0\"><tr>";
    // The narrow coloured cell goes between blocks only, so the row neither starts nor ends with a
    // divider.
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i > 0)
            html += "<td bgcolor=\"#686868\" width=\"0\"></td>";
        html += blocks[i];
    }
    html += "</tr></table>";
    item->setData(0, Qt::DisplayRole, QString::fromUtf8(html.c_str(), int(html.size())));
    // An empty text replaces any tooltip the item had before.
    item->setData(0, Qt::ToolTipRole, QString());
}

} // namespace imtext
