// The texts of an image row: the photo's EXIF values, the alignment, viewpoint and exposure
// values with their editor links, and the tooltip.
#include "app/imagemanager/im_item_texts.h"
#include "app/imagemanager/im_text_pieces.h"
#include "app/imagemanager/im_tree_item.h"
#include "common/c_number.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/exposure_correction.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace imtext {

namespace {

constexpr int32_t kTagExposureTime = 33434;
constexpr int32_t kTagFNumber = 33437;
constexpr int32_t kTagIsoSpeed = 34855;

// The first entry of the tag; later entries with the same tag do not count.
const cbl::_exif_tag_info* firstTag(const cbl::ExifInfo& exif, int32_t tag)
{
    for (const cbl::_exif_tag_info& t : exif.tags)
        if (t.tag == tag)
            return &t;
    return nullptr;
}

// The time is n/d seconds, and a zero in either part gives an empty text. From ten times shorter
// than a second the divisor is rounded to a whole number: 1/250 reads "1/250 s". Between that and
// one second it keeps a decimal unless it is whole: 5/10 gives "1/2 s", 10/25 gives "1/2.5 s". One
// second and longer is written as a decimal number.
std::string shutterText(uint32_t n, uint32_t d)
{
    if (n == 0 || d == 0)
        return std::string();
    const float ratio = float(d) / float(n);
    // Compared in 64 bits, because ten times a large 32-bit numerator would wrap round.
    if (uint64_t(d) >= 10 * uint64_t(n))
        return "1/" + std::to_string(int(ratio + 0.5f)) + " s";
    if (d > n) {
        const uint32_t whole = d / n;
        if (ratio == float(whole))
            return "1/" + std::to_string(whole) + " s";
        return "1/" + cbl::formatFixed(ratio, 1) + " s";
    }
    return cbl::formatFixed(float(n) / float(d), 2) + " s";
}

// The format adds a plus sign above zero; a negative value brings its own sign.
std::string exposureValueText(double ev)
{
    return localeNumber(ev > 0.0 ? "+%.2f EV" : "%.2f EV", ev);
}

// A white-balance ratio in EV; a ratio of 0 or less is shown as it is.
std::string whiteBalanceText(double ratio)
{
    // The logarithm is defined for positive ratios alone. A ratio of 2 reads "+1.00 EV", one of
    // 0.5 "-1.00 EV".
    return exposureValueText(ratio > 0.0 ? std::log2(ratio) : ratio);
}

// fitWeight blends the fitted gain with 1: weight 0 ignores it, weight 1 takes it whole, and
// weight 0.5 with a gain of 3 gives 2. The two exposure factors then multiply the result
// unweighted.
double multiRowGain(const cbl::VXRegistration::ExposureCorrection& e)
{
    return (1.0 - e.fitWeight + e.fitWeight * e.gain) * e.imageExposure * e.panoExposure;
}

// The linear gain of an image in a document without rows, put together from the document's
// correction, its overall offset, the image's own exposure and the match between images. A part
// that is switched off or has no data counts as factor 1.
double documentGain(const cbl::PanoramaOptions& options, const cbl::InputImage& image)
{
    const cbl::_panoconfig& p = options.panoConfig;
    double amount = 1.0;
    if (p.exposureAutoCorrect) {
        // The amount is a percentage: 50 with a gain of 3 gives 1 - 0.5 + 0.5 * 3 = 2.
        const double share = p.exposureCorrectionAmount / 100.0;
        amount = 1.0 - share + share * p.exposureGain;
    }
    // 80 steps of the offset make one EV: 80 gives 2, -80 gives 0.5. The gain is divided by it.
    const double overall = std::pow(2.0, p.exposureOffset / 80.0);
    const cbl::VXRegistration::ExposureCorrection* e = image.projection.exposure;
    const double brightness = e ? e->imageExposure : 1.0;
    const double weight = p.exposureAutoMatch ? options.exposureMatchAmount : 0.0;
    // The matched gain counts only while the work image's match table is valid; otherwise 1 stands
    // in, and the blend below yields 1 whatever the weight is.
    const double matched = e && image.workImage && image.workImage->matchLutValid ? e->gain : 1.0;
    return amount / overall * brightness * (1.0 - weight + weight * matched);
}

// Fills slots 17 to 20 with shutter, aperture, ISO and date; t must already have its full size. A
// value that is absent or unusable leaves its slot untouched, and getImageInformation later turns
// an empty one into "-".
void exifTexts(const cbl::ExifInfo& exif, std::vector<std::string>& t)
{
    if (const cbl::_exif_tag_info* tag = firstTag(exif, kTagExposureTime))
        t[17] = shutterText(tag->raw[0], tag->raw[1]);
    // The f-number is a fraction too: 28/10 reads "f / 2.8". A zero in either part is passed over,
    // which also avoids a division by zero.
    if (const cbl::_exif_tag_info* tag = firstTag(exif, kTagFNumber))
        if (tag->raw[0] != 0 && tag->raw[1] != 0)
            t[18] = "f / " + localeNumber("%.2g", double(tag->raw[0]) / double(tag->raw[1]));
    if (const cbl::_exif_tag_info* tag = firstTag(exif, kTagIsoSpeed))
        if (tag->raw[0] != 0)
            t[19] = std::to_string(tag->raw[0]);
    std::string date;
    if (exif.getCreationDate(date)) {
        // The text must match the EXIF pattern with colons in the date; one that does not parse
        // gives an invalid QDateTime and no date is shown.
        const QDateTime when = QDateTime::fromString(QString::fromStdString(date), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        if (when.isValid())
            t[20] = QLocale::system().toString(when, QLocale::ShortFormat).toUtf8().toStdString();
    }
}

// Label and value go into the markup as they are, so text from outside must be escaped by the
// caller, as updateImageItemText does with the file name.
std::string labelledRow(const std::string& label, const std::string& value)
{
    return "<tr><td align=\"right\"" + labelStyle() + ">" + label + "</td><td" + valueStyle() + ">" + value +
           "</td></tr>";
}

// The key is class, name and href at once. IMPropsDelegate takes the href under the mouse,
// underlines the class of the same name and reports the href on a click, so the three must stay
// equal. spaced changes only blanks inside the tag.
std::string link(const char* key, const std::string& text, bool spaced = false)
{
    const std::string k(key);
    return std::string(spaced ? "<a  class = \"" : "<a  class=\"") + k + "\" name=\"" + k + "\" href=\"" + k + "\">" +
           text + "</a>";
}

// A text shorter than two characters is empty or the "-" placeholder. With shutter "-" and
// aperture "f / 2.8" the result is the aperture alone; with both missing it is the aperture's
// placeholder.
std::string combine(const std::string& shutter, const std::string& aperture)
{
    if (shutter.size() < 2)
        return aperture;
    if (aperture.size() < 2)
        return shutter;
    return shutter + translate("ImageManageWidget", " bei ") + aperture;
}

const std::string kCell = "<td><tt>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</tt></td>";

// A row of blank cells, each seven fixed-width blanks wide, which keeps the columns above it from
// shrinking below that width when their values are short.
std::string spacer(int cells)
{
    std::string s = "<tr>";
    for (int i = 0; i < cells; ++i)
        s += kCell;
    return s + "</tr>";
}

// Values become links only where they can be edited. Without rows that takes an aligned document
// and an image other than the first; with rows it takes an aligned document and an image that
// belongs to the alignment. The cells are the offsets in slots 22 and 23 for the former, the
// angles in 24 to 26 for the latter.
std::string alignmentText(bool multiRow, bool aligned, const ImgItemInfo& info, const std::vector<std::string>& t)
{
    const std::string& R = valueStyle();
    std::string s = "<table>";
    if (!multiRow) {
        const bool links = aligned && info.index != 0;
        s += "<tr><td " + R + ">" + (links ? "<a class=\"yaw\" name=\"yaw\" href=\"yaw\">" + t[22] + "</a>" : t[22]) +
             "</td><td" + R + ">" +
             (links ? "<a class=\"pitch\" name=\"pitch\" href=\"pitch\">" + t[23] + "</a>" : t[23]) + "</td></tr>" +
             spacer(2);
    } else if (!aligned) {
        s += "<tr><td " + R + ">" + t[24] + "</td><td" + R + ">" + t[25] + "</td><td" + R + ">" + t[26] + "</td></tr>" +
             spacer(3);
    } else if (!info.inAlignment) {
        s += "<tr><td " + R + ">" + translate("ImageManageWidget", "nicht zugeordnet") + "</td></tr>" + spacer(1);
    } else {
        s += "<tr><td" + R + "><a class=\"yaw\" name=\"yaw\" href=\"yaw\">" + t[24] + "</a></td><td" + R +
             "><a class=\"pitch\" name=\"pitch\" href=\"pitch\">" + t[25] + "</a></td><td" + R +
             "><a class=\"roll\" name=\"roll\" href=\"roll\">" + t[26] + "</a></td></tr>" + spacer(3);
    }
    return s + "</table>";
}

// Three layouts, each two table rows high: blank cells where there is no viewpoint to edit, a
// single edit link while the five values are all zero, and otherwise the values as links "vp1" to
// "vp5" in the order of slots 27 to 31.
std::string viewpointText(bool multiRow, bool aligned, const ImgItemInfo& info, const std::vector<std::string>& t)
{
    const std::string& L = labelStyle();
    const std::string& R = valueStyle();
    const std::string empty = "<td " + L + ">&nbsp;</td>";
    std::string s = "<table>";
    if (!multiRow || !aligned || !info.inAlignment)
        s += "<tr>" + empty + "</tr><tr>" + empty + "</tr>";
    else if (info.viewpointZero)
        s += "<tr><td rowspan=\"2\" valign=\"middle\" align=\"center\"" + R + ">" +
             link("vp", translate("ImageManageWidget", "bearbeiten"), true) + "</td>" + empty + "</tr><tr>" + empty +
             empty + "</tr>";
    else
        s += "<tr><td align=\"right\"" + L + ">" + translate("ImageManageWidget", "vyaw|vpitch &nbsp;") + "</td><td" +
             R + ">" + link("vp1", t[27], true) + ", " + link("vp2", t[28], true) +
             "</td></tr><tr><td align=\"right\"" + L + ">" + translate("ImageManageWidget", "vx|vy|vz &nbsp;") +
             "</td><td" + R + ">" + link("vp3", t[29]) + ", " + link("vp4", t[30]) + ", " + link("vp5", t[31]) +
             "</td></tr>";
    return s + "</table>";
}

std::string exposureText(bool aligned, const ImgItemInfo& info, const std::vector<std::string>& t)
{
    const std::string& L = labelStyle();
    const std::string& R = valueStyle();
    std::string s = "<table>";
    if (aligned && info.inAlignment) {
        s += "<tr><td align=\"right\"" + L + ">" + translate("ImageManageWidget", "Belichtung") + "&nbsp;</td><td " +
             R + ">" + link("exposure", t[21]) + "</td></tr>";
        // Both slots are still "-" for a document without rows or an image without exposure data;
        // the white balance row is then left out.
        if (t[32] != "-" && t[33] != "-")
            s += "<tr><td align=\"right\"" + L + ">" + translate("ImageManageWidget", "Weißabgleich (R/B)") +
                 "&nbsp;</td><td" + L + ">" + link("wbred", t[32]) + " &nbsp;" + link("wbblue", t[33]) + "</td></tr>";
    } else {
        s += "<tr><td" + R + ">&nbsp;</td></tr>";
    }
    return s + "</table>";
}

QString toQString(const std::string& text) { return QString::fromUtf8(text.c_str(), int(text.size())); }

} // namespace

void getImageInformation(cbl::PanoramaBase* document, int index, std::vector<std::string>& t, ImgItemInfo& info)
{
    // Sized before the checks, so that a caller may index the 34 slots even after an early return.
    // The slots of a fresh vector are then empty, not "-".
    t.resize(kImageCategories);
    if (!document || !document->options || !document->status || index < 0 || size_t(index) >= document->images.size())
        return;
    const cbl::InputImage* image = document->images[size_t(index)];
    if (!image || !image->workImage)
        return;
    auto* multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(document);
    const cbl::tImageProjection& p = image->projection;
    const cbl::VXRegistration::ExposureCorrection* exposure = p.exposure;

    info.image = image->workImage;
    info.index = index;
    if (multiRow) {
        const auto& connected = multiRow->connectedImages;
        // Membership goes by the pointer: the image itself must be in the list, not an equal one.
        info.inAlignment = std::find(connected.begin(), connected.end(), image) != connected.end();
        // One bit of the mask is enough. 0x1D8 covers bits 3, 4, 6, 7 and 8, so bit 5 alone does
        // not set the flag; the mask 7 below covers bits 0 to 2.
        info.viewpointOptimised = (image->optimizeFlags & 0x1D8) != 0;
        info.orientationOptimised = (image->optimizeFlags & 7) != 0;
        info.exposureOptimised = (image->exposureFlags & 1) != 0;
        info.viewpointZero = p.viewpointYaw == 0.0 && p.viewpointPitch == 0.0 && p.viewpointX == 0.0 &&
                             p.viewpointY == 0.0 && p.viewpointZ == 0.0;
    } else {
        // Without rows there is no list of connected images, so each image counts as aligned; the
        // optimisation flags stay false.
        info.inAlignment = true;
    }

    // Without the picture whose size is shown the size reads "-"; the rest still stands.
    if (const cbl::PanoImage* picture = sizeImage(document, image)) {
        t[1] = sizeText(*picture);
        t[2] = depthText(*picture);
    }
    t[3] = exifFocalText(image->metadata.exif);
    if (image->metadata.exif)
        exifTexts(*image->metadata.exif, t);

    // The sign is turned round: a gain of 2 reads "-1.00 EV", a gain of 0.5 "+1.00 EV". With rows
    // but without exposure data the slot stays empty and ends as "-".
    if (!multiRow)
        t[21] = exposureValueText(-std::log2(documentGain(*document->options, *image)));
    else if (exposure)
        t[21] = exposureValueText(-std::log2(multiRowGain(*exposure)));

    t[22] = std::to_string(image->workImage->overlapWidth);
    t[23] = std::to_string(image->workImage->verticalOffset);
    // Before this state the three angles are not filled in and read "-".
    if (document->status->stitchState >= 3) {
        t[24] = localeNumber("%.2f°", p.yaw);
        t[25] = localeNumber("%.2f°", p.pitch);
        t[26] = localeNumber("%.2f°", p.roll);
    }
    const double viewpoint[5] = {p.viewpointYaw, p.viewpointPitch, p.viewpointX, p.viewpointY, p.viewpointZ};
    for (int i = 0; i < 5; ++i)
        t[size_t(27 + i)] = localeNumber("%.3f", viewpoint[i]);
    // Red is element 0 and blue element 2 of the white balance arrays. The fitted factor joins in
    // only when useFitWB is set: without it, a panorama value of 1.5 over an image value of 0.75
    // gives 2, shown as "+1.00 EV".
    if (multiRow && exposure) {
        const double red = (exposure->useFitWB ? exposure->fitWB[0] : 1.0) * exposure->panoWB[0] / exposure->imageWB[0];
        const double blue = (exposure->useFitWB ? exposure->fitWB[2] : 1.0) * exposure->panoWB[2] / exposure->imageWB[2];
        t[32] = whiteBalanceText(red);
        t[33] = whiteBalanceText(blue);
    }
    // Comes after the last slot is filled, because exposureText and combine recognise a missing
    // value by this placeholder.
    for (std::string& text : t)
        if (text.empty())
            text = "-";
}

// Rebuilds the row's columns from the document on each call and keeps nothing between calls. The
// values are gathered first, then put together as HTML, and written to the item at the end, so an
// early return leaves the item as it was.
void updateImageItemText(const IMTextContext& context, int row, IMTreeItem* item)
{
    cbl::PanoramaBase* document = context.document;
    if (row < 0 || !document || !item || !document->status || size_t(row) >= document->images.size())
        return;
    const cbl::InputImage* image = document->images[size_t(row)];
    if (!image)
        return;
    // This picks the cell layouts, while getImageInformation goes by the class. A document of type
    // 2 therefore has to be a PanoramaMultiRow for flags and layout to fit together.
    const bool multiRow = document->panoramaType == 2;

    // The file name comes from outside: it is shown as text, never read as markup.
    std::string fileName = "-";
    if (const cbl::PanoImage* picture = sizeImage(document, image))
        fileName = QFileInfo(QString::fromStdWString(picture->fileInfo.fileName))
                       .fileName()
                       .toHtmlEscaped()
                       .toUtf8()
                       .toStdString();

    std::vector<std::string> t;
    ImgItemInfo info;
    getImageInformation(document, row, t, info);
    // Slots 0 and 16 hold the placeholder by now. The name can go in only after the call, which
    // knows nothing of it.
    t[0].clear();
    t[16] = fileName;

    const std::string focal = oneLine(t[3]);
    const std::string tooltipExposure = combine(t[17], t[18]);
    // Sets just the leading letter in italics: "f / 2.8" becomes "<i>f</i> / 2.8", and "-" stays
    // as it is. The tooltip uses the plain form.
    const std::string italicAperture = t[18].size() >= 2 ? "<i>f</i>" + t[18].substr(1) : t[18];
    const std::string columnExposure = combine(t[17], italicAperture);

    // The width "%1" and the marker in the first cell are still unfilled here; they stay in the
    // stored tooltip text.
    const std::string tooltip =
        "<table cellspacing=\"6\"><tr><td width=\"%1\" valign=\"middle\">\x0bth\x0b</td>"
        "<td valign=\"top\">" +
        translate("ImageManageWidget", "<nobr>Name: ") + t[16] + "</nobr><br/>" +
        translate("ImageManageWidget", "<nobr>Brennweite: ") + focal + "</nobr><br/>" +
        translate("ImageManageWidget", "<nobr>Belichtung: ") + tooltipExposure + "</nobr><br/>" +
        translate("ImageManageWidget", "<nobr>ISO: ") + t[19] + "</nobr><br/>" +
        translate("ImageManageWidget", "<nobr>Abmessungen: ") + t[1] + translate("ImageManageWidget", " Pixel ") + "(" +
        t[2] + translate("ImageManageWidget", " Bit)") + "</nobr><br/>" +
        translate("ImageManageWidget", "<nobr>Aufnahmedatum: ") + t[20] + "</nobr></td></tr></table>";
    const std::string fileText = "<table>" + labelledRow(translate("ImageManageWidget", "Name &nbsp;"), t[16]) +
                                 labelledRow(translate("ImageManageWidget", "Aufnahmedatum &nbsp;"), t[20]) +
                                 "</table>";
    const std::string propertiesText =
        "<table>" + labelledRow(translate("ImageManageWidget", "Belichtung &nbsp;"), columnExposure) +
        labelledRow(translate("ImageManageWidget", "ISO &nbsp;"), t[19]) + "</table>";

    // Bit 1 decides whether column 3 has a check box, bit 2 whether column 5 has one; column 4
    // gets its check state regardless. Flags of 2 thus give a box in column 3 and none in column
    // 5.
    const int options = document->status->categoryFlags;
    // 2 and 0 are Qt::Checked and Qt::Unchecked. An invalid QVariant means no check state at all,
    // which is different from an unticked box.
    auto check = [](bool on) { return QVariant(on ? 2 : 0); };
    item->setData(4, Qt::CheckStateRole, check(info.viewpointOptimised));
    item->setData(3, Qt::CheckStateRole, (options & 2) ? check(info.orientationOptimised) : QVariant());
    item->setData(5, Qt::CheckStateRole, (options & 4) ? check(info.exposureOptimised) : QVariant());
    item->setData(1, Qt::DisplayRole, toQString(fileText));
    item->setData(2, Qt::DisplayRole, toQString(propertiesText));
    item->setData(3, Qt::DisplayRole, toQString(alignmentText(multiRow, context.aligned, info, t)));
    item->setData(4, Qt::DisplayRole, toQString(viewpointText(multiRow, context.aligned, info, t)));
    item->setData(5, Qt::DisplayRole, toQString(exposureText(context.aligned, info, t)));
    const QString tip = toQString(tooltip);
    item->setData(0, Qt::ToolTipRole, tip);
    item->setData(1, Qt::ToolTipRole, tip);
}

} // namespace imtext
