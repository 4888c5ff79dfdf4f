// The settings table: a missing settings file gives every key the value _CONFIG::setDefaults
// gives, and a written file gives back every value that was written.
#include "app/shell/mainwindow/main_window_settings.h"
#include "engine/document/global_config.h"
#include "engine/document/settings_keys.h"
#include "engine/geometry/projection_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace {

using cbl::SettingsKey;
using cbl::globalConfig;

// Gives "section/name", for example "Stitch/BicubicCrop", the form in which write() is handed its
// keys.
std::string nameOf(const SettingsKey& k)
{
    return QString::fromWCharArray(k.section).toStdString() + "/" + QString::fromWCharArray(k.name).toStdString();
}

// The value of a key as text.
std::string valueOf(const SettingsKey& k)
{
    // The value is an untyped pointer, and the kind alone decides how the memory is read. A new
    // kind that is not stored as int32_t needs its own case here and in changeEveryKey, since the
    // default reads 32 bits.
    switch (k.kind) {
    case SettingsKey::boolean:
    case SettingsKey::lowByteSwitch: return std::to_string(*static_cast<bool*>(k.value));
    case SettingsKey::signedByte: return std::to_string(*static_cast<int8_t*>(k.value));
    // to_string prints six decimals, so floats are compared to that precision: 1.5 becomes
    // "1.500000".
    case SettingsKey::real: return std::to_string(*static_cast<float*>(k.value));
    case SettingsKey::text:
    case SettingsKey::ownFilesFolder:
    case SettingsKey::homeFolder: return QString::fromStdWString(*static_cast<std::wstring*>(k.value)).toStdString();
    case SettingsKey::view: {
        const auto& v = *static_cast<cbl::ProjectionSettings*>(k.value);
        return v.toString() + "|" + std::to_string(v.valid) + "|" + std::to_string(v.fov);
    }
    default: return std::to_string(*static_cast<int32_t*>(k.value));
    }
}

// Every key of globalConfig by name.
std::map<std::string, std::string> snapshot()
{
    std::map<std::string, std::string> out;
    // Entries without storage in globalConfig have a null value and are left out.
    for (const SettingsKey& k : cbl::settingsKeys())
        if (k.value)
            out[nameOf(k)] = valueOf(k);
    return out;
}

// Gives every key of globalConfig a value that is not its default (and that its rule keeps).
void changeEveryKey(int round)
{
    for (const SettingsKey& k : cbl::settingsKeys()) {
        if (!k.value)
            continue;
        const int d = int(k.fallback);
        switch (k.kind) {
        case SettingsKey::boolean: *static_cast<bool*>(k.value) = k.fallback == 0.0; break;
        case SettingsKey::flag: *static_cast<int32_t*>(k.value) = k.fallback == 0.0 ? 1 : 0; break;
        // Steps past the default while the upper bound allows it, otherwise counts from the lower
        // one. With a default of 10 and round 1 the value is 12 if hi is at least 12, else lo + 1.
        case SettingsKey::integer:
            *static_cast<int32_t*>(k.value) = d + round + 1 <= k.hi ? d + round + 1 : k.lo + round;
            break;
        // A negative value comes back right only if the sign survives the file.
        case SettingsKey::signedByte: *static_cast<int8_t*>(k.value) = int8_t(-2 - round); break;
        case SettingsKey::real: *static_cast<float*>(k.value) = 1.5f + float(round); break;
        // The umlaut tests text beyond ASCII, and the key's name makes each path different, so two
        // mixed-up keys would show.
        case SettingsKey::text:
        case SettingsKey::ownFilesFolder:
        case SettingsKey::homeFolder:
            *static_cast<std::wstring*>(k.value) = L"/pictures/\u00e4" + std::to_wstring(round) + L"/" + k.name;
            break;
        case SettingsKey::view: {
            auto& v = *static_cast<cbl::ProjectionSettings*>(k.value);
            v = cbl::ProjectionSettings();
            v.valid = 1;
            v.yaw = 12.5 + round;
            break;
        }
        // Stays within 0 to 2 and differs from a default in that range for rounds 0 and 1: default
        // 2 in round 1 gives (2 + 1 + 1) % 3 = 1. Round 2 would come back to the default.
        case SettingsKey::fillMode: *static_cast<int32_t*>(k.value) = (d + 1 + round) % 3; break;
        case SettingsKey::oldInterpolation:
        case SettingsKey::interpolation: *static_cast<int32_t*>(k.value) = 7 + round; break;
        default: break;
        }
    }
}

// globalConfig is shared by the whole process, so each test works on it between a saved copy and
// its restoration.
class SettingsDefaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        saved = globalConfig;
    }
    void TearDown() override { globalConfig = saved; }
    // Builds a path only; no file is created by it.
    std::wstring file(const char* name) const { return folder.filePath(name).toStdWString(); }

    QTemporaryDir folder;
    cbl::_CONFIG saved;
};

TEST_F(SettingsDefaults, AMissingFileGivesTheDefaultsOfSetDefaults)
{
    globalConfig.setDefaults();
    const std::map<std::string, std::string> defaults = snapshot();
    // Guards the loop below, which would pass without comparing anything if the snapshot were
    // empty.
    ASSERT_GT(defaults.size(), 90u);

    // Moves the values away from the defaults first, so that a key read() leaves untouched shows
    // up as a difference.
    changeEveryKey(0);
    QSet<QString> read;
    cbl::mainWindowSettings::read(file("none.INI"), {}, read);
    const std::map<std::string, std::string> fresh = snapshot();
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(fresh.at(name), value) << name;
    // Every key was read, the ones the shell holds included.
    size_t keys = 0;
    // Each entry but the step kind adds one, including those without a value that snapshot()
    // skips. The set holds a name once, so two entries sharing a name would make the counts
    // differ.
    for (const SettingsKey& k : cbl::settingsKeys())
        keys += k.kind != SettingsKey::step;
    EXPECT_EQ(size_t(read.size()), keys);
    // A few that the window's first run relies on.
    EXPECT_EQ(globalConfig.stitch.detection, 1);
    EXPECT_EQ(globalConfig.stitch.minOverlap, 10);
    EXPECT_EQ(globalConfig.stitch.fillGaps, 2);
    EXPECT_EQ(globalConfig.stitch.previewSize, 1000000);
    EXPECT_EQ(globalConfig.stitch.interpolation, 0);
}

TEST_F(SettingsDefaults, AWrittenFileGivesBackEveryValue)
{
    globalConfig.setDefaults();
    changeEveryKey(1);
    const std::map<std::string, std::string> written = snapshot();
    QSet<QString> all;
    for (const SettingsKey& k : cbl::settingsKeys())
        if (k.section)
            all.insert(QString::fromStdString(nameOf(k)));
    EXPECT_EQ(cbl::mainWindowSettings::write(file("Vexora.INI"), all), 0);

    // Puts the defaults back before reading, so that the changed values can come only from the
    // file.
    globalConfig.setDefaults();
    QSet<QString> read;
    cbl::mainWindowSettings::read(file("Vexora.INI"), {}, read);
    const std::map<std::string, std::string> back = snapshot();
    for (const auto& [name, value] : written) {
        if (name == "Stitch/BicubicCrop")
            continue; // the older form, never written; Interpolation carries the value
        EXPECT_EQ(back.at(name), value) << name;
    }
}

} // namespace
