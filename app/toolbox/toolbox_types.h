#pragma once
// What the toolbox is shown for, and which panel field SetOverlap gives the
// keyboard focus.

// The purpose of the current edit mode, as the document window or a stitch
// action tells it.
enum toolboxAction : int {
    taNone = 0,
    taStitch = 1,       // Ready continues the partial stitch
    taRender = 2,       // the render panel in mode 5
    taCrop = 3,         // the crop mode, passed on as mode 5
    taStitch360 = 4,    // the focal panel's OK continues with the 360-degree stitch
    taHotspots = 5,     // mode 6
    taStitchRender = 6, // Ready stitches, then renders
};

namespace cbl {

enum tToolControl : int {
    tcNone = 0,
    tcYaw = 1,
    tcPitch = 2,
    tcRoll = 3,
    tcVpYaw = 4,
    tcVpPitch = 5,
    tcVpX = 6,
    tcVpY = 7,
    tcVpZ = 8,
    tcBrightness = 9,
    tcWbRed = 10,
    tcWbBlue = 11,
};

} // namespace cbl
