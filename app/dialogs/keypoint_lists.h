#pragma once
// The rows of the control-point editor's two lists, built from the working pair list: the
// link list (a group row per image, then a row per pair that image shares) and the point list
// of the shown pair; their sort orders and the texts and colours of their cells.
#include "engine/document/multirow/keypoint_editor_mgr.h"

#include <QColor>
#include <QLocale>
#include <QString>

#include <vector>

namespace cbl::VXMatching {
class MatchingImgPair;
}

// One row of the link list. A group row carries only isLink (false) and image.
struct _link_record {
    bool isLink = false;
    int image = 0;       // the image whose group the row is in
    int otherImage = -1; // the image linked with it
    double error = -1.0; // the pair's deviation in percent, below 0 while not computed
    int numPoints = 0;
    int pairIndex = -1; // in the working pair list
};

namespace cbl::kplists {

using Pairs = std::vector<VXMatching::MatchingImgPair*>;

// Every pair twice, once in the group of each of its images; a group row for every image.
std::vector<_link_record> rebuildLinks(int imageCount, const Pairs& pairs);
// Sorts each run of link rows of one group: column 0 the linked image, 1 the point count,
// 2 the deviation; increasing when forward, else decreasing. Group rows stay.
void sortLinks(std::vector<_link_record>& records, int column, bool forward);

// The points of the first pair of the two images (in either order), with curPair its index
// (-1 for none) and reversed set when its first image is right.
struct PointRows {
    int curPair = -1;
    bool reversed = false;
    std::vector<_kp_key_info> records;
};
PointRows rebuildPoints(const Pairs& pairs, int leftImage, int rightImage);
// Column 0 the point number, 1 x in the left image, 2 x in the right image, 3 the deviation.
void sortPoints(std::vector<_kp_key_info>& records, int column, bool forward, bool reversed);

// Green below 0.4 %, red above 2 %, blended between.
QColor deviationColour(double error);
// "  2 <-> 5" for a link, the translated "Verknüpfungen Bild %d" for a group (1-based).
QString linkText(const _link_record& record);
// The deviation with two decimals and "%"; "-" below 0, and at 0 too when noneAtZero (points).
QString deviationText(double error, bool noneAtZero, const QLocale& locale = QLocale::system());
// "[x/y]" rounded half up.
QString positionText(double x, double y);

} // namespace cbl::kplists
