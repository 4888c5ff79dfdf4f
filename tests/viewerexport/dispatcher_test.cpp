/*
 * Drives export_applet with command numbers and a pointer to an unsigned long that carries a
 * blob's address in or out. The tests follow the round a program makes: get a blob, copy it, have
 * it freed, hand the copy back and run Settings::init. They also cover a null pointer, unknown
 * commands and repeated freeing. The library keeps its state in globals, so the fixture clears
 * them before and after each test.
 */
#include "blob_fixtures.h"

#include "viewerexport/export_applet.h"
#include "viewerexport/export_driver.h"

#include <gtest/gtest.h>

#include <cstring>

using cbl::Settings;

namespace {

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::resetLibraryState();
        // The dialog command meets a dialog that is cancelled at once.
        cbl::setExportDialogFactory([](QWidget*, wchar_t*, cbl::ViewerProperties&) {
            // An empty pointer stands for the cancelled dialog, so no window is opened.
            return std::unique_ptr<cbl::ExportDialog>();
        });
        record = {};
        record.panMax = 360;
        record.tiltMin = -90;
        record.tiltMax = 90;
    }
    void TearDown() override
    {
        cbl::setExportDialogFactory({});
        vxtest::resetLibraryState();
    }

    long call(unsigned command, unsigned long* io) { return export_applet(command, &record, io); }

    cbl::_VXAQTVRRecord record;
};

TEST_F(Dispatcher, NullIoIsNeverWritten)
{
    for (unsigned command : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 1000u}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(call(command, nullptr), 0);
        // The record is remembered for each command, even one that does nothing else.
        EXPECT_EQ(cbl::parcd, &record);
    }
    EXPECT_EQ(Settings::currentConfigData, nullptr); // 2 and 4 made no blob
    EXPECT_EQ(Settings::currentFovData, nullptr);
}

// A null io differs from an io that points to 0: the first leaves the settings alone, the second
// brings back the defaults, as LoadedSettingsSurviveOneInit shows.
TEST_F(Dispatcher, SetCommandsWithNullIoChangeNothing)
{
    Settings::aconfig = vxtest::changedSettings();
    Settings::fovconfig = {1, 2, 3, 4, 5};
    Settings::configFromProject = true;
    call(cbl::exportSetConfig, nullptr);
    call(cbl::exportSetFov, nullptr);
    EXPECT_EQ(Settings::aconfig, vxtest::changedSettings());
    EXPECT_EQ(Settings::fovconfig.HFov, 5);
    EXPECT_TRUE(Settings::configFromProject);
}

TEST_F(Dispatcher, UnknownAndUnfinishedCommandsAnswerZero)
{
    for (unsigned command : {0u, 1u, 8u, 1000u}) {
        SCOPED_TRACE(command);
        // Starts nonzero, so the 0 below must have been written by the call.
        unsigned long io = 0xDEADBEEF;
        EXPECT_EQ(call(command, &io), 0);
        EXPECT_EQ(io, 0u);
    }
}

TEST_F(Dispatcher, LoadedSettingsSurviveOneInit)
{
    cbl::_ViewerSettings project = vxtest::changedSettings();
    Settings::aconfig = project;
    unsigned long io = 0;
    call(cbl::exportGetConfig, &io);
    ASSERT_NE(io, 0u);
    // The address travels in an unsigned long, which must be as wide as a pointer, as on 64-bit
    // Linux.
    const unsigned char* blob = reinterpret_cast<unsigned char*>(io);
    int32_t length;
    std::memcpy(&length, blob, 4); // the program copies by the first int
    // The bytes are copied before the free command, which ends the life of the blob.
    std::vector<uint8_t> copy(blob, blob + length);
    call(cbl::exportFreeConfig, nullptr);
    EXPECT_EQ(Settings::currentConfigData, nullptr);

    // Puts the defaults in place, so the project's values can only come back through the blob.
    Settings::initConfig();
    vxtest::BoundedBlock block(copy);
    io = reinterpret_cast<unsigned long>(block.data());
    call(cbl::exportSetConfig, &io);
    EXPECT_TRUE(Settings::configFromProject);
    // The first init keeps the loaded settings, the second goes back to the defaults. A project's
    // settings thus last for one export and do not leak into the next.
    Settings::init(&record);
    EXPECT_EQ(Settings::aconfig, project);
    Settings::init(&record);
    EXPECT_EQ(Settings::aconfig, vxtest::defaultSettings());

    // *io 0: the defaults, and the view from the record.
    Settings::aconfig = project;
    io = 0;
    call(cbl::exportSetConfig, &io);
    EXPECT_EQ(Settings::aconfig.Title, L"");
    EXPECT_FALSE(Settings::configFromProject);
    call(cbl::exportSetFov, &io);
    EXPECT_EQ(Settings::fovconfig.HFov, 90);
    EXPECT_FALSE(Settings::fovFromProject);
}

TEST_F(Dispatcher, LoadedViewSurvivesOneInit)
{
    // The last of the five values is HFov, the 70 expected after the first init; the second init
    // takes the view from the record again and gives 90.
    Settings::fovconfig = {10, 120, 33, -4.5, 70};
    unsigned long io = 0;
    call(cbl::exportGetFov, &io);
    ASSERT_NE(io, 0u);
    // The view blob is copied by its fixed size, not by a length read from its start as with the
    // settings.
    std::vector<uint8_t> copy(reinterpret_cast<unsigned char*>(io),
                              reinterpret_cast<unsigned char*>(io) + Settings::kFovBlobSize);
    call(cbl::exportFreeFov, nullptr);

    vxtest::BoundedBlock block(copy);
    io = reinterpret_cast<unsigned long>(block.data());
    call(cbl::exportSetFov, &io);
    Settings::init(&record);
    EXPECT_EQ(Settings::fovconfig.HFov, 70);
    Settings::init(&record);
    EXPECT_EQ(Settings::fovconfig.HFov, 90);
}

TEST_F(Dispatcher, BlobsAreFreedByTheirCommands)
{
    // Run under AddressSanitizer, a leak here fails the program.
    for (int round = 0; round < 2; ++round) {
        // The second round shows that a blob can be made again after the first was freed.
        unsigned long io = 0;
        call(cbl::exportGetConfig, &io);
        EXPECT_EQ(reinterpret_cast<unsigned char*>(io), Settings::currentConfigData);
        call(cbl::exportFreeConfig, &io);
        EXPECT_EQ(Settings::currentConfigData, nullptr);
        call(cbl::exportGetFov, &io);
        call(cbl::exportFreeFov, &io);
        EXPECT_EQ(Settings::currentFovData, nullptr);
    }
    call(cbl::exportFreeConfig, nullptr); // nothing remembered: no double free
}

} // namespace
