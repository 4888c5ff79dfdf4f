// Sharing a view's width among columns, and the captions broken into two lines.
#include "app/imagemanager/column_fit.h"
#include "app/imagemanager/im_header_view.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

TEST(ColumnFit, WidthsShareTheRoom)
{
    // Columns wider than a common limit are cut down to it, and narrower ones keep their width.
    // With {50, 300, 300} and room 251, the 50 stays, 201 is left for two columns, each gets 100
    // and the odd pixel goes to the first of them.
    const struct {
        const char* what;
        // A floor counts only up to the wanted width. With wanted {120, 20, 300}, floors {0, 60,
        // 60} and room 150, the 20 stays and the other two share 130 as 65 each.
        std::vector<int> wanted, floors;
        int room;
        std::vector<int> widths;
    } cases[] = {
        {"fits as it is", {100, 150, 80}, {0, 0, 0}, 400, {100, 150, 80}},
        {"fits exactly", {100, 150, 80}, {0, 0, 0}, 330, {100, 150, 80}},
        {"the widest shrinks first", {100, 300, 80}, {0, 0, 0}, 330, {100, 150, 80}},
        {"two wide ones share", {100, 300, 200, 0}, {0, 0, 0, 0}, 300, {100, 100, 100, 0}},
        {"the rest of the share goes a pixel each", {50, 300, 300}, {0, 0, 0}, 251, {50, 101, 100}},
        {"a hidden column stays hidden", {0, 300, 300}, {0, 0, 0}, 200, {0, 100, 100}},
        {"whole columns keep their width", {120, 200, 300, 300}, {120, 200, 40, 40}, 420, {120, 200, 50, 50}},
        {"no column under its floor", {120, 200, 300, 300}, {120, 200, 40, 40}, 300, {120, 200, 40, 40}},
        {"a floor above the wanted width is not reached", {120, 20, 300}, {0, 60, 60}, 150, {65, 20, 65}},
        {"no room", {100, 100}, {0, 0}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        const std::vector<int> widths = cbl::fittedColumnWidths(c.wanted, c.floors, c.room);
        EXPECT_EQ(widths, c.widths) << c.what;
        const int floorTotal = std::accumulate(c.floors.begin(), c.floors.end(), 0);
        // Floors win over the room. Floors of 400 in a room of 300 give a total of 400, so the sum
        // is checked only where the floors fit.
        if (floorTotal <= c.room) {
            EXPECT_LE(std::accumulate(widths.begin(), widths.end(), 0), c.room) << c.what;
        }
    }
}

TEST(ColumnFit, CaptionsBreakNearTheirMiddle)
{
    // A space is replaced by the line break, while a hyphen or slash stays at the end of the first
    // line. Spaces take precedence: in "Ausrichtung (x-Offset|y-Offset)" the first hyphen is
    // nearer the middle, yet the break falls at the space.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"Datei", "Datei"},
        {"Image properties", "Image\nproperties"},
        {"Ausrichtung (yaw|pitch|roll)", "Ausrichtung\n(yaw|pitch|roll)"},
        {"Correction du point de vue", "Correction du\npoint de vue"},
        {"Viewpoint-Korrektur", "Viewpoint-\nKorrektur"},
        {"Bild/Gruppe", "Bild/\nGruppe"},
        {"Ausrichtung (x-Offset|y-Offset)", "Ausrichtung\n(x-Offset|y-Offset)"},
        {"1/2", "1/2"}, // a slash breaks only between letters
        {" leading", " leading"},
        {"-5EV x-y", "-5EV\nx-y"}, // a hyphen breaks only between letters, and after the spaces
        {"x-y-", "x-\ny-"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IMHeaderView::twoLines(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown)) << c.caption;
}

} // namespace
