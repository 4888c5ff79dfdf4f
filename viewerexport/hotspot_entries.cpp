/*
 * Turns the document's hotspot list into two JSON arrays, one of picture hotspots and one of lens
 * flares. For a picture hotspot the image is first put into the output folder under a claimed
 * name, and the object is then built around that name; without a usable image the hotspot drops
 * out. Positions stay normalised for a flat image and otherwise become pan and tilt through
 * unitToDeg. Both builders skip null entries and split the rest by type, so a flare does not turn
 * up among the hotspots.
 */
#include "viewerexport/hotspot_entries.h"

#include "common/c_number.h"
#include "common/file_utils.h"
#include "common/geometry_types.h"
#include "common/hotspot_record.h"
#include "common/polygon.h"
#include "viewerexport/hotspot_images.h"
#include "viewerexport/json_parameters.h"

#include <QFileInfo>

#include <cmath>

namespace cbl {

namespace {

constexpr int kLinkAction = 0;
constexpr int kInfoAction = 1;

const char* const kTooltipStyle =
    "color:#ffffff; font-family: Arial, Helvetica, sans-serif; font-size: 12px; font-weight: normal; text-align:center; display: inline;";
// Refers to the hsinfo object that addLinkKeys stores in the same hotspot, so the two must be
// written together.
const char* const kToggleInfo =
    "function(){ this.viewer.action('toggleMessage',this.hsinfo); }";

bool isLensFlare(int type) { return type >= hsLensFlare0 && type <= hsLensFlare6; }

QString utf8(const std::string& text) { return QString::fromUtf8(text.data(), int(text.size())); }

// Opacity share of a transparency in percent, with a decimal point whatever the locale.
std::string opacity(int transparency) { return formatFixed((100 - transparency) / 100.0, 2); }

void placeDegrees(const HotspotPlacement& p, double x, double y, double& pan, double& tilt)
{
    JsonParameters::unitToDeg(tVertex(x, y), p.linear, &pan, &tilt, p.extent, p.minTilt,
                              p.maxTilt, p.width, 0);
}

// The file name the hotspot's image gets in the output folder, after putting it there; empty
// when the hotspot has no image that may be published.
QString placeImage(const hotSpotv3& h, const QString& folder,
                   vexlet::ExportResourceHotspotProc exportResource, HotspotImageNames& names)
{
    const QString source = QString::fromStdWString(h.file);
    if (source.isEmpty())
        return QString();
    const QString fileName = QFileInfo(source).fileName();
    if (fileName.isEmpty())
        return QString();
    // A leading colon marks a Qt resource, which the callback has to write out. Its name gets a
    // prefix that keeps it apart from an image file of the same name.
    if (source.startsWith(QLatin1Char(':'))) {
        const QString name = names.claim(source, QStringLiteral("vxp_") + fileName);
        if (exportResource)
            exportResource(h.file.c_str(), (folder + name).toStdWString().c_str());
        return name;
    }
    // Checked before a name is claimed, so a rejected file does not use one up.
    if (!isPublishableImage(fileName))
        return QString();
    // Claimed by absolute path, so two hotspots showing the same file share one output name, even
    // if one of them gives the path relative to the working directory.
    const QString name = names.claim(QFileInfo(source).absoluteFilePath(), fileName);
    tCopyFileW(h.file.c_str(), (folder + name).toStdWString().c_str());
    return name;
}

void addLinkKeys(QJsonObject& o, const hotSpotv3& h, int design, int number)
{
    if (h.action == kLinkAction) {
        o.insert(QStringLiteral("href"), utf8(h.url));
        o.insert(QStringLiteral("target"), utf8(h.target));
        const int fx = h.blendFx;
        // Bit 0 asks for a blend and bit 1 for a zoom, so 3 gives both. Zero writes an empty
        // transition, whereas a value with neither bit, such as 4, writes no key at all. The test
        // for both bits must come before the single ones, or 3 would end as a plain blend.
        if (fx == 0)
            o.insert(QStringLiteral("transition"), QString());
        else if ((fx & 3) == 3)
            o.insert(QStringLiteral("transition"), QStringLiteral("zoomin,2;blend,2"));
        else if (fx & 1)
            o.insert(QStringLiteral("transition"), QStringLiteral("blend,2"));
        else if (fx & 2)
            o.insert(QStringLiteral("transition"), QStringLiteral("zoomin,2"));
    } else if (h.action == kInfoAction) {
        o.insert(QStringLiteral("href"), QStringLiteral("javascript:"));
        // Without a text there is no box to toggle, so the click script is left out as well.
        if (!h.infoText.empty()) {
            o.insert(QStringLiteral("onclick"), QLatin1String(kToggleInfo));
            QJsonObject box;
            JsonParameters::createMessageBox(box, design, utf8(h.infoText),
                                             QStringLiteral("hsinfo") + QString::number(number));
            o.insert(QStringLiteral("hsinfo"), box);
        }
    }
}

QJsonObject animationObject(const hotSpotv3& h)
{
    QJsonObject a;
    a.insert(QStringLiteral("width"), h.frameWidth);
    a.insert(QStringLiteral("height"), h.frameHeight);
    a.insert(QStringLiteral("frames"), h.frameCount);
    a.insert(QStringLiteral("duration"), h.duration);
    // An animation that runs under the mouse can have a start frame; one that runs by itself has
    // delay and repeat count instead. Values of zero or less are left out rather than written.
    if (h.mouseOverOnly) {
        a.insert(QStringLiteral("mouseover"), true);
        if (h.startFrame > 0)
            a.insert(QStringLiteral("frameOffset"), h.startFrame);
    } else {
        if (h.delay > 0)
            a.insert(QStringLiteral("delay"), h.delay);
        if (h.iterations >= 1)
            a.insert(QStringLiteral("iterations"), h.iterations);
    }
    return a;
}

QJsonObject hotspotObject(const hotSpotv3& h, const QString& bitmap, const HotspotPlacement& p,
                          int design, int number)
{
    QJsonObject o;
    o.insert(QStringLiteral("bitmap"), bitmap);
    const bool embedded = h.bitmapMode != 0;
    if (embedded) {
        // For a panorama the width is a share of the horizontal extent: 0.1 at an extent of 360
        // gives 36 degrees. A flat image keeps the share itself.
        const double w = p.flat ? double(h.embeddedWidth) : double(h.embeddedWidth) * p.extent;
        o.insert(QStringLiteral("embeddedwidth"), w);
        o.insert(QStringLiteral("rotate"), double(h.rotation));
    } else {
        o.insert(QStringLiteral("bitmapscale"),
                 h.type == hsAnimation ? QStringLiteral("1.0") : QStringLiteral("1.0;1.1"));
    }
    // Normal and hover opacity in one string: transparencies of 25 and 0 become "0.75;1.00".
    o.insert(QStringLiteral("opacity"),
             QString::fromStdString(opacity(h.transparency) + ';' + opacity(h.hoverTransparency)));
    o.insert(QStringLiteral("bitmaptype"),
             embedded ? QStringLiteral("embedded") : QStringLiteral("floating"));
    double a = h.x;
    double b = h.y;
    if (!p.flat)
        placeDegrees(p, h.x, h.y, a, b);
    o.insert(QStringLiteral("position"),
             QString::fromStdString(formatFixed(a, 4) + ',' + formatFixed(b, 4)));
    o.insert(QStringLiteral("unit"), p.flat ? QStringLiteral("norm") : QStringLiteral("deg"));
    addLinkKeys(o, h, design, number);
    if (!h.tooltip.empty()) {
        o.insert(QStringLiteral("textbox"),
                 QJsonObject{{QStringLiteral("text"), utf8(h.tooltip)},
                             {QStringLiteral("align"), QStringLiteral("top")},
                             {QStringLiteral("style"), QLatin1String(kTooltipStyle)}});
    }
    // A single frame is no animation, so such a hotspot is written as a still picture.
    if (h.type == hsAnimation && h.frameCount >= 2)
        o.insert(QStringLiteral("animation"), animationObject(h));
    return o;
}

} // namespace

void JsonParameters::unitToDeg(const tVertex& point, bool linear, double* pan, double* tilt,
                               double extent, double minTilt, double maxTilt, double /*width*/,
                               double /*unused*/)
{
    *pan = point.x * extent;
    // The share y counts up from minTilt. With an extent of 360 and tilts from -90 to 90, the
    // point (0.25, 0.75) gives pan 90 and tilt -90 + 180 * 0.75 = 45.
    if (linear) {
        *tilt = minTilt + (maxTilt - minTilt) * point.y;
        return;
    }
    // The cylinder radius cancels out of atan(s / r), so no division by a zero extent.
    const double a = std::tan(minTilt * kDegToRad);
    // On a cylinder the height is proportional to the tangent of the tilt, so the interpolation
    // runs between tangents. For tilts from -45 to 45 they are -1 and 1; y = 0.75 gives atan(0.5),
    // about 26.6 degrees, where the linear way would give 22.5. Both limits must lie strictly
    // between -90 and 90 degrees.
    const double b = std::tan(maxTilt * kDegToRad);
    *tilt = std::atan(a + (b - a) * point.y) * kRadToDeg;
}

QJsonArray hotspotArray(const std::vector<hotSpotv3*>* list, const HotspotPlacement& place,
                        int design, const QString& folder,
                        vexlet::ExportResourceHotspotProc exportResource,
                        HotspotImageNames& names)
{
    QJsonArray result;
    if (!list)
        return result;
    int number = 0;
    for (const hotSpotv3* h : *list) {
        if (!h)
            continue;
        // Entries with a points list are left out here, as are lens flares, which lensFlareArray
        // handles.
        if (!isLensFlare(h->type) && !h->points) {
            const QString bitmap = placeImage(*h, folder, exportResource, names);
            if (!bitmap.isEmpty())
                result.append(hotspotObject(*h, bitmap, place, design, number));
        }
        // Counts skipped entries too, null ones excepted, so the number in a message box id
        // follows the list and not the output. With a flare first and an info hotspot second, the
        // box is called hsinfo1.
        ++number;
    }
    return result;
}

QJsonArray lensFlareArray(const std::vector<hotSpotv3*>* list, const HotspotPlacement& place)
{
    QJsonArray result;
    if (!list || place.flat)
        return result;
    for (const hotSpotv3* h : *list) {
        if (!h || !isLensFlare(h->type))
            continue;
        double pan = 0;
        double tilt = 0;
        placeDegrees(place, h->x, h->y, pan, tilt);
        // The type is written as the distance from hsLensFlare0, so the first kind becomes 0.
        result.append(QJsonObject{{QStringLiteral("pan"), pan},
                                  {QStringLiteral("tilt"), tilt},
                                  {QStringLiteral("type"), int(h->type) - hsLensFlare0},
                                  {QStringLiteral("brightening"), 1.0},
                                  {QStringLiteral("scale"), 1.0}});
    }
    return result;
}

} // namespace cbl
