/*
 * Gives each test a freshly loaded effects plug-in and access to the state in which that plug-in
 * records its calls. Loader and test open the same library file, so both work on one state. SetUp
 * resets that state before loading and clears the calls afterwards, so a test sees only the
 * commands it caused itself.
 */
#pragma once
// The recording effects plug-in loaded through the real loader, published as FX, with the
// host-callback slots of the parameter exchange installed.
#include "support/recording_effects_plugin/recording_effects.h"

#include "engine/document/editing/effects_host.h"
#include "engine/imaging/host/pano_interface.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <memory>
#include <string>

namespace vxtest {

inline QString effectsFolder() { return QString::fromUtf8(VX_BIN_DIR) + "/testfilters/"; }

inline effects::State* effectsState()
{
    const std::string path = (effectsFolder() + "libfilters.so.1").toStdString();
    // Opening a library that is already loaded yields the same instance, which is why the state
    // found here is the one the loader's calls change.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); // kept open
    if (!handle)
        return nullptr;
    auto control = reinterpret_cast<effects::ControlFn>(dlsym(handle, "recordingEffectsControl"));
    return control ? control() : nullptr;
}

class EffectsHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plugin = effectsState();
        ASSERT_TRUE(plugin) << dlerror();
        plugin->reset();
        loaded = PFilters::load(effectsFolder(), &parentMarker, nullptr);
        ASSERT_TRUE(loaded);
        FX = loaded.get();
        saved = panoInterface;
        panoInterface.filterGetParams = PFilters::filterGetParams;
        panoInterface.filterGetID = PFilters::filterGetID;
        panoInterface.filterSetParams = PFilters::filterSetParams;
        plugin->calls.clear();
    }
    void TearDown() override
    {
        panoInterface = saved;
        // FX is a bare pointer to the object owned by loaded, so it is cleared before that object
        // is destroyed.
        FX = nullptr;
        loaded.reset();
    }

    effects::State* plugin = nullptr;
    std::unique_ptr<PFilters> loaded;
    PanoInterface saved{};
    int parentMarker = 0;
};

} // namespace vxtest
