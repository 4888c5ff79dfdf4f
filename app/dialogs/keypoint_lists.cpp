/*
 * Turns the working pair list into flat row records, sorts them and formats their cells. Nothing
 * is kept between calls: the records carry pairIndex and pointIndex, so a row still finds its pair
 * or point after sorting. rebuildLinks puts each group row directly before its links, and
 * sortLinks relies on that layout to find the groups' limits. The reversed flag from rebuildPoints
 * has to be passed on to sortPoints, because the records themselves are not swapped.
 */
#include "app/dialogs/keypoint_lists.h"

#include "common/placeholders.h"
#include "engine/features/image_match.h"

#include <QCoreApplication>

#include <algorithm>

namespace cbl::kplists {

// Three images and one pair of images 0 and 2 give five rows: group 0, link to 2, group 1, group
// 2, link to 0.
std::vector<_link_record> rebuildLinks(int imageCount, const Pairs& pairs)
{
    std::vector<_link_record> records;
    for (int i = 0; i < imageCount; ++i) {
        _link_record group;
        group.image = i;
        records.push_back(group);
        for (size_t j = 0; j < pairs.size(); ++j) {
            const VXMatching::MatchingImgPair* p = pairs[j];
            // Null pairs are skipped but still counted by j, so pairIndex stays valid for the
            // unfiltered list.
            if (!p || (p->img1 != i && p->img2 != i))
                continue;
            _link_record link;
            link.isLink = true;
            link.image = i;
            link.otherImage = p->img1 == i ? p->img2 : p->img1;
            link.error = p->rms;
            link.numPoints = p->numInliers;
            link.pairIndex = int(j);
            records.push_back(link);
        }
    }
    return records;
}

void sortLinks(std::vector<_link_record>& records, int column, bool forward)
{
    auto key = [column](const _link_record& r) {
        return column == 1 ? double(r.numPoints) : column == 2 ? r.error : double(r.otherImage);
    };
    // Decreasing order swaps the operands instead of negating the result, which keeps equal keys
    // equivalent as stable_sort requires.
    auto less = [&](const _link_record& a, const _link_record& b) {
        return forward ? key(a) < key(b) : key(b) < key(a);
    };
    for (auto run = records.begin(); run != records.end();) {
        if (!run->isLink) {
            ++run;
            continue;
        }
        // The run starts on a link, so end lies at least one row further and the outer loop always
        // advances.
        auto end = std::find_if(run, records.end(), [](const _link_record& r) { return !r.isLink; });
        std::stable_sort(run, end, less);
        run = end;
    }
}

PointRows rebuildPoints(const Pairs& pairs, int leftImage, int rightImage)
{
    PointRows rows;
    // The search stops at the first match, so later pairs of the same two images are not shown.
    for (size_t j = 0; j < pairs.size() && rows.curPair < 0; ++j) {
        const VXMatching::MatchingImgPair* p = pairs[j];
        if (!p)
            continue;
        if (p->img1 == leftImage && p->img2 == rightImage)
            rows.curPair = int(j);
        else if (p->img1 == rightImage && p->img2 == leftImage) {
            rows.curPair = int(j);
            rows.reversed = true;
        }
    }
    if (rows.curPair < 0)
        return rows;
    const VXMatching::MatchingImgPair* p = pairs[size_t(rows.curPair)];
    // Without a point array, or with a negative count, the pair is still reported through curPair
    // but has no rows.
    const int count = p->inliers ? std::max(0, p->numInliers) : 0;
    for (int k = 0; k < count; ++k) {
        const VXMatching::_ControlPointPair& c = p->inliers[k];
        _kp_key_info r;
        r.pairIndex = rows.curPair;
        r.pointIndex = k;
        // A stays the pair's first image even when reversed; sortPoints and setPointCells do the
        // swapping.
        r.xA = c.x1, r.yA = c.y1, r.xB = c.x2, r.yB = c.y2;
        r.error = c.error;
        // Bit 0 of flags means focused and bit 1 selected, so a value of 3 sets both.
        r.focused = c.flags & 1;
        r.selected = (c.flags >> 1) & 1;
        rows.records.push_back(r);
    }
    return rows;
}

void sortPoints(std::vector<_kp_key_info>& records, int column, bool forward, bool reversed)
{
    auto key = [column, reversed](const _kp_key_info& r) {
        switch (column) {
        case 1: return reversed ? r.xB : r.xA;
        case 2: return reversed ? r.xA : r.xB;
        case 3: return r.error;
        default: return double(r.pointIndex);
        }
    };
    std::stable_sort(records.begin(), records.end(), [&](const _kp_key_info& a, const _kp_key_info& b) {
        return forward ? key(a) < key(b) : key(b) < key(a);
    });
}

QColor deviationColour(double e)
{
    if (e < 0.4)
        return QColor(0, 160, 0);
    if (e > 2.0)
        return QColor(255, 0, 0);
    // 1.2 - 0.4 is a hair below 0.8 in binary: the small guard keeps halfway values rounding up.
    constexpr double kGuard = 1e-9;
    // t runs from 0 at 0.4 to 1 at 2.0, so the blend meets both fixed colours. For 1.2 it is 0.5,
    // which gives (128, 80, 0).
    const double t = (e - 0.4) / 1.6;
    return QColor(int(255.0 * t + 0.5 + kGuard), int(160.0 - 160.0 * t + 0.5 + kGuard), 0);
}

QString linkText(const _link_record& r)
{
    if (!r.isLink) {
        const char* source = QT_TRANSLATE_NOOP("QObject", "Verknüpfungen Bild %d");
        return cbl::fillPlaceholders(QCoreApplication::translate("QObject", source), QString::fromUtf8(source),
                                     r.image + 1);
    }
    return QStringLiteral("  %1 <-> %2").arg(r.image + 1).arg(r.otherImage + 1);
}

QString deviationText(double e, bool noneAtZero, const QLocale& locale)
{
    // Only 0 itself and negative values become a dash; 0.001 is still written as 0.00%.
    if (e < 0.0 || (noneAtZero && e <= 0.0))
        return QStringLiteral("-");
    QLocale plain = locale; // "%.2f" writes no group separators
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(e, 'f', 2) + QLatin1Char('%');
}

QString positionText(double x, double y)
{
    return QStringLiteral("[%1/%2]").arg(int(x + 0.5)).arg(int(y + 0.5));
}

} // namespace cbl::kplists
