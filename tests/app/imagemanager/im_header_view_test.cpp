// The image manager's captions broken into two lines.
#include "app/imagemanager/im_header_view.h"

#include <gtest/gtest.h>


namespace {

TEST(IMHeaderView, CaptionsBreakNearTheirMiddle)
{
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
