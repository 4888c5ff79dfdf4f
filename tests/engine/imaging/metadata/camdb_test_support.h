/*
 * Builds a complete camera entry in one call and compares two entries field by field.
 */
#pragma once
// Small builders shared by the camera database tests.
#include "engine/imaging/metadata/camera_database.h"
#include <gtest/gtest.h>
#include <string>

namespace vxtest {

// Values are stored as given, nothing is derived: 27 and 105 go with 18, 70 and crop 1.5 only
// because the caller passes them. The five doubles stand side by side, so a swapped pair compiles
// unnoticed.
inline cbl::_digicam camera(const std::string& make, const std::string& model,
                            const std::string& exifMake, const std::string& exifModel,
                            double minFocal, double maxFocal, double minFocal35,
                            double maxFocal35, double crop, int mode)
{
    cbl::_digicam c;
    c.make = make;
    c.model = model;
    c.exifMake = exifMake;
    c.exifModel = exifModel;
    c.minFocal = minFocal;
    c.maxFocal = maxFocal;
    c.minFocal35 = minFocal35;
    c.maxFocal35 = maxFocal35;
    c.cropFactor = crop;
    c.inputMode = mode;
    return c;
}

// EXPECT rather than ASSERT reports all differing fields in one run. A new field has to be added
// here too, or differences in it go unseen.
inline void expectSameCamera(const cbl::_digicam& a, const cbl::_digicam& b)
{
    EXPECT_EQ(a.make, b.make);
    EXPECT_EQ(a.model, b.model);
    EXPECT_EQ(a.exifMake, b.exifMake);
    EXPECT_EQ(a.exifModel, b.exifModel);
    EXPECT_DOUBLE_EQ(a.minFocal, b.minFocal);
    EXPECT_DOUBLE_EQ(a.maxFocal, b.maxFocal);
    EXPECT_DOUBLE_EQ(a.minFocal35, b.minFocal35);
    EXPECT_DOUBLE_EQ(a.maxFocal35, b.maxFocal35);
    EXPECT_DOUBLE_EQ(a.cropFactor, b.cropFactor);
    EXPECT_EQ(a.inputMode, b.inputMode);
}

} // namespace vxtest
