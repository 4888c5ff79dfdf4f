/*
 * Checks the registration settings: the start-up defaults, the quality presets and the separation
 * between the global record and copies of it. A record is flattened into a map from field name to
 * number, expected maps are built by laying overrides over the defaults, and the two are compared
 * name by name. The fixture resets the global record before each test and keeps a snapshot, from
 * which tests take their own copies. SetRegistrationQuality works on the record it is given, while
 * InitRegistrationConfig resets the global one whatever pointer it receives.
 */
#include "engine/registration/registration_config.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Fields = std::map<std::string, double>;

// Every field by name, so two records compare field by field and a failure names the field.
Fields fieldsOf(const _REGISTRATION_CONFIG& c)
{
    // Integers and flags become doubles, which hold them exactly, so one comparison serves all
    // types. A new field of the record needs an entry here and in kDefaults; the size check in
    // StartUpDefaults notices when it was added to one of them only.
    Fields f = {
        {"detectorKind", c.detectorKind},
        {"hessianImageSize", c.hessianImageSize},
        {"binaryImageSize", c.binaryImageSize},
        {"hessianThreshold", c.hessianThreshold},
        {"hessianStep", c.hessianStep},
        {"featureBudget", c.featureBudget},
        {"gridCells", c.gridCells},
        {"featuresPerCell", c.featuresPerCell},
        {"minTreeChecks", c.minTreeChecks},
        {"maxTreeChecks", c.maxTreeChecks},
        {"maxPointsPerPair", c.maxPointsPerPair},
        {"maxDescriptorDistance", c.maxDescriptorDistance},
        {"guidedMaxDistance", c.guidedMaxDistance},
        {"ratioLimit", c.ratioLimit},
        {"guidedRatioLimit", c.guidedRatioLimit},
        {"maxHammingDistance", c.maxHammingDistance},
        {"binaryRatioLimit", c.binaryRatioLimit},
        {"minRefinedResponse", c.minRefinedResponse},
        {"edgeRatio", c.edgeRatio},
        {"maxSubpixelOffset", c.maxSubpixelOffset},
        {"useRansacSettings", c.useRansacSettings},
        {"ransacIterations", c.ransacIterations},
        {"ransacIterationsFine", c.ransacIterationsFine},
        {"ransacIterationsFineCircular", c.ransacIterationsFineCircular},
        {"ransacSinglePass", c.ransacSinglePass},
        {"ransacFactor", c.ransacFactor},
        {"ransacAngle", c.ransacAngle},
        {"ransacThreshold", c.ransacThreshold},
        {"ransacFactorCircular", c.ransacFactorCircular},
        {"ransacAngleCircular", c.ransacAngleCircular},
        {"ransacThresholdCircular", c.ransacThresholdCircular},
        {"skyWeight", c.skyWeight},
        {"allowRollback", c.allowRollback},
        {"exposureImageSize", c.exposureImageSize},
        {"exposureSamplesPerPair", c.exposureSamplesPerPair},
        {"exposureSampleFraction", c.exposureSampleFraction},
        {"exposureMaxSamples", c.exposureMaxSamples},
        {"quality", c.quality},
    };
    // Array elements get names such as distortionBoundsRegular[4], spelled exactly as in
    // kDefaults, because the lookup goes by that string.
    for (int i = 0; i < 5; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        f["distortionBoundsRegular" + n] = c.distortionBoundsRegular[i];
        f["distortionBoundsFisheye" + n] = c.distortionBoundsFisheye[i];
        f["distortionBoundsStrong" + n] = c.distortionBoundsStrong[i];
    }
    return f;
}

// Lays overrides over a base table. The base is taken by value, so the shared constants stay
// unchanged, and a name not yet in it is added.
Fields with(Fields f, const Fields& overrides)
{
    for (const auto& [name, value] : overrides)
        f[name] = value;
    return f;
}

// Compares just the names listed in expected, so a short table checks a few fields and a full one
// checks the whole record. Values must match exactly, without a tolerance.
void expectFields(const _REGISTRATION_CONFIG& c, const Fields& expected, const std::string& what)
{
    const Fields actual = fieldsOf(c);
    for (const auto& [name, value] : expected) {
        const auto it = actual.find(name);
        // A misspelt name in a table must fail here, otherwise its value would go unchecked.
        if (it == actual.end()) {
            ADD_FAILURE() << what << ": no field " << name;
        } else {
            EXPECT_EQ(it->second, value) << what << ": " << name;
        }
    }
}

// The start-up defaults, field by field.
const Fields kDefaults = {
    {"detectorKind", 0}, {"hessianImageSize", 600}, {"binaryImageSize", 1280},
    {"hessianThreshold", 60.0}, {"hessianStep", 1}, {"featureBudget", 2560}, {"gridCells", 8},
    {"featuresPerCell", 48}, {"minTreeChecks", 200}, {"maxTreeChecks", 780},
    {"maxPointsPerPair", 30}, {"maxDescriptorDistance", 0.4}, {"guidedMaxDistance", 0.34},
    {"ratioLimit", 0.74}, {"guidedRatioLimit", 0.79}, {"maxHammingDistance", 69},
    {"binaryRatioLimit", 0.78}, {"minRefinedResponse", 8.0}, {"edgeRatio", 2.87},
    {"maxSubpixelOffset", 1.0}, {"useRansacSettings", 1}, {"ransacIterations", 2000},
    {"ransacIterationsFine", 1000}, {"ransacIterationsFineCircular", 2500},
    {"ransacSinglePass", 0}, {"ransacFactor", 1.5}, {"ransacAngle", 60.0},
    {"ransacThreshold", 0.015}, {"ransacFactorCircular", 2.0}, {"ransacAngleCircular", 60.0},
    {"ransacThresholdCircular", 0.03}, {"skyWeight", 0.12}, {"allowRollback", 1},
    {"distortionBoundsRegular[0]", 0.1}, {"distortionBoundsRegular[1]", 0.1},
    {"distortionBoundsRegular[2]", 0.1}, {"distortionBoundsRegular[3]", 0.1},
    {"distortionBoundsRegular[4]", 0.02},
    {"distortionBoundsFisheye[0]", 0.5}, {"distortionBoundsFisheye[1]", 0.5},
    {"distortionBoundsFisheye[2]", 0.5}, {"distortionBoundsFisheye[3]", 0.5},
    {"distortionBoundsFisheye[4]", 0.1},
    {"distortionBoundsStrong[0]", 0.8}, {"distortionBoundsStrong[1]", 0.8},
    {"distortionBoundsStrong[2]", 0.8}, {"distortionBoundsStrong[3]", 0.8},
    {"distortionBoundsStrong[4]", 0.1},
    {"exposureImageSize", 64}, {"exposureSamplesPerPair", 100}, {"exposureSampleFraction", 0.2},
    {"exposureMaxSamples", 10000}, {"quality", 1},
};

// The values every level, known or not, sets.
const Fields kFixedRansac = {
    {"ransacIterationsFineCircular", 2500}, {"ransacSinglePass", 0}, {"ransacFactor", 1.5},
    {"ransacAngle", 60.0}, {"ransacThreshold", 0.015}, {"ransacFactorCircular", 2.0},
    {"ransacAngleCircular", 60.0}, {"ransacThresholdCircular", 0.03},
};

// Values that no default or preset produces, so a field a preset wrongly touches shows.
void scramble(_REGISTRATION_CONFIG& c)
{
    // Left out are the detector kind, the quality and the fields that the known presets choose by
    // level, such as the image sizes and the feature budget.
    c.hessianStep = 3;
    c.hessianThreshold = 41.5;
    c.minRefinedResponse = 5.5;
    c.edgeRatio = 3.5;
    c.maxSubpixelOffset = 0.75;
    c.maxDescriptorDistance = 0.45;
    c.guidedMaxDistance = 0.3;
    c.guidedRatioLimit = 0.7;
    c.maxHammingDistance = 50;
    c.binaryRatioLimit = 0.7;
    c.useRansacSettings = false;
    c.ransacIterations = 17;
    c.ransacIterationsFine = 18;
    c.ransacIterationsFineCircular = 19;
    c.ransacSinglePass = true;
    c.ransacFactor = 9.0;
    c.ransacAngle = 9.0;
    c.ransacThreshold = 9.0;
    c.ransacFactorCircular = 9.0;
    c.ransacAngleCircular = 9.0;
    c.ransacThresholdCircular = 9.0;
    c.skyWeight = 0.5;
    c.allowRollback = false;
    for (int i = 0; i < 5; ++i) {
        c.distortionBoundsRegular[i] = 1.0 + i;
        c.distortionBoundsFisheye[i] = 2.0 + i;
        c.distortionBoundsStrong[i] = 3.0 + i;
    }
    c.exposureImageSize = 32;
    c.exposureSamplesPerPair = 7;
    c.exposureSampleFraction = 0.9;
    c.exposureMaxSamples = 11;
    // Differs from the 8 that every preset call writes, so that write becomes visible.
    c.gridCells = 5;
}

// Refinement values away from their defaults, so that a reset shows.
void offRefinement(_REGISTRATION_CONFIG& c)
{
    // These five fields are set back by level 0 but left alone by level -1; the edge cases use
    // this function for both.
    c.hessianStep = 2;
    c.hessianThreshold = 45.0;
    c.minRefinedResponse = 6.5;
    c.edgeRatio = 3.25;
    c.maxSubpixelOffset = 0.5;
}

class RegistrationConfig : public ::testing::Test {
protected:
    // The global record outlives a test, so whatever an earlier one left behind is wiped here. The
    // snapshot is a plain copy, and changing it or copies of it does not touch the global.
    void SetUp() override
    {
        InitRegistrationConfig(nullptr, 0);
        defaults = GlobalRegConfig;
    }
    _REGISTRATION_CONFIG defaults;
};

TEST_F(RegistrationConfig, StartUpDefaults)
{
    // Spoils two fields first, so the test shows that the reset writes values and does not merely
    // find them in place.
    GlobalRegConfig.hessianImageSize = 1;
    GlobalRegConfig.skyWeight = 1.0;
    InitRegistrationConfig(nullptr, 0);
    // Equal sizes, together with the lookup by name below, mean that both tables name the same
    // fields.
    EXPECT_EQ(fieldsOf(GlobalRegConfig).size(), kDefaults.size());
    expectFields(GlobalRegConfig, kDefaults, "defaults");
}

// One row per level, one column per preset field; the fixed RANSAC values are checked as well,
// and every field outside the preset must keep its default.
TEST_F(RegistrationConfig, PresetTable)
{
    struct Row {
        int level;
        int hessianImageSize, binaryImageSize, hessianStep, featureBudget, featuresPerCell;
        int minTreeChecks, maxTreeChecks, maxPointsPerPair, ransacIterations, ransacIterationsFine;
        double ratioLimit, hessianThreshold, minRefinedResponse, edgeRatio, maxSubpixelOffset;
        // The expected return value. Level 1 is false because its preset equals the start-up
        // defaults, so nothing relevant changes.
        bool changed;
    };
    const Row rows[] = {
        {-1, 480, 500, 1, 1000, 15, 120, 225, 12, 1200, 650, 0.775, 60.0, 8.0, 2.87, 1.0, true},
        {0, 540, 960, 1, 1500, 25, 200, 480, 15, 2000, 1000, 0.74, 60.0, 8.0, 2.87, 1.0, true},
        {1, 600, 1280, 1, 2560, 48, 200, 780, 30, 2000, 1000, 0.74, 60.0, 8.0, 2.87, 1.0, false},
        {2, 640, 1440, 1, 3200, 48, 200, 960, 32, 2000, 1000, 0.74, 60.0, 8.0, 2.87, 1.0, true},
        {3, 680, 1600, 1, 4000, 64, 200, 1440, 48, 2000, 1000, 0.74, 60.0, 8.0, 2.87, 1.0, true},
    };
    for (const Row& r : rows) {
        _REGISTRATION_CONFIG c = defaults;
        EXPECT_EQ(SetRegistrationQuality(&c, r.level), r.changed) << "level " << r.level;
        // Starts from the complete default table, so fields that no preset sets are checked too.
        // The inner layer repeats values equal to the defaults; the outer one holds the numbers of
        // this row and wins where names coincide.
        const Fields expected = with(with(kDefaults, kFixedRansac), {
            {"hessianImageSize", r.hessianImageSize}, {"binaryImageSize", r.binaryImageSize},
            {"hessianStep", r.hessianStep}, {"featureBudget", r.featureBudget},
            {"gridCells", 8}, {"featuresPerCell", r.featuresPerCell},
            {"minTreeChecks", r.minTreeChecks}, {"maxTreeChecks", r.maxTreeChecks},
            {"maxPointsPerPair", r.maxPointsPerPair}, {"ransacIterations", r.ransacIterations},
            {"ransacIterationsFine", r.ransacIterationsFine}, {"ratioLimit", r.ratioLimit},
            {"hessianThreshold", r.hessianThreshold},
            {"minRefinedResponse", r.minRefinedResponse}, {"edgeRatio", r.edgeRatio},
            {"maxSubpixelOffset", r.maxSubpixelOffset}, {"quality", r.level},
        });
        expectFields(c, expected, "level " + std::to_string(r.level));
    }
}

TEST_F(RegistrationConfig, ChangedAndEdgeCases)
{
    struct Case {
        const char* name;
        // Prepares the record before the call under test, and may itself apply a preset.
        std::function<void(_REGISTRATION_CONFIG&)> before;
        int level;
        // Whether the call reports a change. That is not the same as having written something: an
        // unknown level stores its number, the grid size and the RANSAC values and still returns
        // false.
        bool changed;
        // For level -1 the features per cell are the budget divided by the number of cells,
        // rounded down: 1000 / (8 * 8) gives 15, and 1400 / 64 gives 21 with the binary detector.
        // The grid size from before the call counts, so 4 gives 1000 / 16 = 62 although gridCells
        // is 8 afterwards. An empty grid gives the whole 1000 instead of a division by zero.
        Fields expected;     // after the call
        bool othersKept;     // every field not in `expected` keeps its value from before the call
    };
    const Case cases[] = {
        {"the current level again", [](_REGISTRATION_CONFIG& c) { SetRegistrationQuality(&c, 2); },
         2, false, {{"quality", 2}, {"hessianImageSize", 640}}, true},
        {"1 to 2", [](_REGISTRATION_CONFIG&) {}, 2, true, {{"quality", 2}}, false},
        {"the reduced level again", [](_REGISTRATION_CONFIG& c) { SetRegistrationQuality(&c, -1); },
         -1, false, {{"quality", -1}}, true},
        {"matching fields alone do not count", [](_REGISTRATION_CONFIG& c) {
             // Level 2 is already set when the matching fields are altered. The second call
             // restores 960 and 0.74, yet returns false, because these fields do not count as a
             // change.
             SetRegistrationQuality(&c, 2);
             c.maxTreeChecks = 500;
             c.ratioLimit = 0.8;
         }, 2, false, {{"maxTreeChecks", 960}, {"ratioLimit", 0.74}}, true},
        {"unknown level 7", scramble, 7, false,
         with(kFixedRansac, {{"ransacIterations", 2000}, {"ransacIterationsFine", 1000},
                             {"gridCells", 8}, {"quality", 7}}),
         true},
        {"unknown level -2", [](_REGISTRATION_CONFIG&) {}, -2, false, {{"quality", -2}}, true},
        {"-1 with the binary detector", [](_REGISTRATION_CONFIG& c) { c.detectorKind = 1; }, -1,
         true, {{"featureBudget", 1400}, {"featuresPerCell", 21}}, false},
        {"-1 again after a detector switch", [](_REGISTRATION_CONFIG& c) {
             // The level stays the same, but the other detector raises the budget from 1000 to
             // 1400, so the second call has to report a change.
             SetRegistrationQuality(&c, -1);
             c.detectorKind = 1;
         }, -1, true, {{"featureBudget", 1400}, {"featuresPerCell", 21}}, true},
        {"-1 with the Hessian detector", [](_REGISTRATION_CONFIG&) {}, -1, true,
         {{"featureBudget", 1000}, {"featuresPerCell", 15}}, false},
        {"-1 divides by the grid before the call", [](_REGISTRATION_CONFIG& c) { c.gridCells = 4; },
         -1, true, {{"featuresPerCell", 62}, {"gridCells", 8}}, false},
        {"-1 keeps the refinement values", offRefinement, -1, true,
         {{"hessianStep", 2}, {"hessianThreshold", 45.0}, {"minRefinedResponse", 6.5},
          {"edgeRatio", 3.25}, {"maxSubpixelOffset", 0.5}},
         false},
        {"0 resets the refinement values", offRefinement, 0, true,
         {{"hessianStep", 1}, {"hessianThreshold", 60.0}, {"minRefinedResponse", 8.0},
          {"edgeRatio", 2.87}, {"maxSubpixelOffset", 1.0}},
         false},
        {"-1 on an empty grid", [](_REGISTRATION_CONFIG& c) { c.gridCells = 0; }, -1, true,
         {{"featuresPerCell", 1000}, {"gridCells", 8}}, false},
        {"1 right after start-up", [](_REGISTRATION_CONFIG&) {}, 1, false, {{"quality", 1}}, true},
    };
    for (const Case& k : cases) {
        _REGISTRATION_CONFIG c = defaults;
        k.before(c);
        // Taken after the preparation and before the call, so it holds the altered values that
        // must survive.
        const Fields before = fieldsOf(c);
        EXPECT_EQ(SetRegistrationQuality(&c, k.level), k.changed) << k.name;
        // With othersKept the expected fields are laid over the earlier state, which checks the
        // whole record. Otherwise just the listed fields are compared, as the preset changes
        // others too.
        expectFields(c, k.othersKept ? with(before, k.expected) : k.expected, k.name);
    }
}

// A document's copy is never the target of the reset, and a preset on a copy never reaches the
// global; the fields readers take from the global stay as they were on the copy too.
TEST_F(RegistrationConfig, GlobalAndDocumentCopiesStayApart)
{
    _REGISTRATION_CONFIG copy = defaults;
    // Unusual values make any write to the copy visible, even one that would store a default.
    scramble(copy);
    copy.quality = 3;
    const Fields copyBefore = fieldsOf(copy);
    GlobalRegConfig.hessianImageSize = 123;
    // The copy is passed in, yet it must stay as it was. The 123 set just before has to be back at
    // 600, which shows that the reset went to the global record.
    InitRegistrationConfig(&copy, 5);
    expectFields(copy, copyBefore, "copy handed to the reset");
    expectFields(GlobalRegConfig, kDefaults, "global after the reset");

    const Fields globalBefore = fieldsOf(GlobalRegConfig);
    // Includes the unknown level 7, which still writes some fields and must leave these alone as
    // well.
    for (int level : {-1, 0, 1, 2, 3, 7}) {
        _REGISTRATION_CONFIG c = defaults;
        scramble(c);
        // The state just before the preset call, against which the untouched fields are compared
        // below.
        const _REGISTRATION_CONFIG start = c;
        SetRegistrationQuality(&c, level);
        const std::string what = "level " + std::to_string(level);
        expectFields(GlobalRegConfig, globalBefore, what + ", global");
        // Sky weight, rollback and the three sets of distortion bounds belong to no preset. They
        // must keep the scrambled values at each level, for example 0.5 for the sky weight.
        EXPECT_EQ(c.skyWeight, start.skyWeight) << what;
        EXPECT_EQ(c.allowRollback, start.allowRollback) << what;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(c.distortionBoundsRegular[i], start.distortionBoundsRegular[i]) << what;
            EXPECT_EQ(c.distortionBoundsFisheye[i], start.distortionBoundsFisheye[i]) << what;
            EXPECT_EQ(c.distortionBoundsStrong[i], start.distortionBoundsStrong[i]) << what;
        }
    }
}

// The single-row focal refinement saves the global, resets it for its own detection and
// restores it by assignment.
TEST_F(RegistrationConfig, SaveResetRestoreOfTheGlobal)
{
    // Level 3 gives 680 and 48 for the two fields checked after the reset, so finding 600 and 30
    // there proves that the reset took place.
    SetRegistrationQuality(&GlobalRegConfig, 3);
    GlobalRegConfig.skyWeight = 0.3;
    const _REGISTRATION_CONFIG saved = GlobalRegConfig;
    // Passing the address of the global itself has the same effect as passing null.
    InitRegistrationConfig(&GlobalRegConfig, 0);
    EXPECT_EQ(GlobalRegConfig.hessianImageSize, 600);
    EXPECT_EQ(GlobalRegConfig.maxPointsPerPair, 30);
    // Plain assignment is enough to restore the record, including its arrays; the comparison
    // covers the preset fields and the changed sky weight alike.
    GlobalRegConfig = saved;
    expectFields(GlobalRegConfig, fieldsOf(saved), "restored");
    // Leaves the defaults behind for tests outside this fixture, which do not run its SetUp.
    InitRegistrationConfig(nullptr, 0);
}

TEST_F(RegistrationConfig, NullRecordIsRefused)
{
    // A null record gives false, and the global must not be used in its place.
    EXPECT_FALSE(SetRegistrationQuality(nullptr, 2));
    expectFields(GlobalRegConfig, kDefaults, "global");
}

} // namespace
