#pragma once
// A format host with the recording plug-in registered, and a recording shell side.
#include "support/recording_format_plugin/recording_plugin.h"

#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/formats/image_formats.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vxtest {

inline std::wstring recordingPluginPath(const char* variant)
{
    const std::string p = std::string(VX_BIN_DIR) + "/testplugins/recording_" + variant + ".fmx";
    return std::wstring(p.begin(), p.end());
}

// The state of one plug-in variant; the host's own load of the file shares it.
inline recording::State* recordingState(const char* variant)
{
    const std::wstring w = recordingPluginPath(variant);
    void* handle = dlopen(std::string(w.begin(), w.end()).c_str(), RTLD_NOW | RTLD_LOCAL); // kept open
    if (!handle)
        return nullptr;
    auto control = reinterpret_cast<recording::ControlFn>(dlsym(handle, "recordingFormatControl"));
    return control ? control() : nullptr;
}

class RecordingServices : public cbl::FormatHostServices {
public:
    cbl::RawSettings raw;
    void setProgress(int done, int total) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        shown.emplace_back(done, total);
    }
    cbl::RawSettings rawSettings() const override { return raw; }
    std::vector<std::pair<int, int>> calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return shown;
    }

private:
    std::mutex mutex;
    std::vector<std::pair<int, int>> shown;
};

class FormatHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plugin = recordingState("124");
        ASSERT_TRUE(plugin) << dlerror();
        plugin->reset();
        cbl::setFormatHostServices(&services);
        ImageFormats::programName = "Vexora 3 Zel";
        host.appDataDir = L"/home/user/.local/share/Vexora/";
        openList.SetFilter("Alle Dateien (*.*)|*.*");
        host.openDialog = &openList;
    }
    void TearDown() override { cbl::setFormatHostServices(nullptr); }

    // Registers the two formats of the 124 file (entries 1 and 2) from firstId on.
    void registerFormats(int firstId = 0)
    {
        ASSERT_EQ(host.AddFormat(firstId, recordingPluginPath("124")), 2);
        host.formatCount = firstId + 2;
    }
    recording::FormatSetup& entry(int number) { return plugin->entries[number - 1]; }

    recording::State* plugin = nullptr;
    RecordingServices services;
    cbl::StandInFileTypeList openList;
    ImageFormats host;
};

// The two recording formats registered and installed as the program's format host.
class InstalledFormatHostTest : public FormatHostTest {
protected:
    void SetUp() override
    {
        FormatHostTest::SetUp();
        registerFormats();
        Formats = &host;
    }
    void TearDown() override
    {
        Formats = nullptr;
        FormatHostTest::TearDown();
    }
};

} // namespace vxtest
