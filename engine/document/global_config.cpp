/*
 * Holds the one shared settings object and gives it its start values, its fixed values and its
 * valid ranges. setDefaults walks the table of settings keys, writes the fallbacks through the
 * keys' untyped pointers and then sets what the table does not cover. The key's kind alone decides
 * the type written, so kind and field must match.
 */
#include "engine/document/global_config.h"

#include "common/path_utils.h"
#include "engine/document/settings_keys.h"

#include <QDir>

#include <algorithm>
#include <unistd.h>

namespace cbl {

_CONFIG globalConfig;

int32_t workspaceBackgroundColor(int profile)
{
    switch (profile) {
    case 1: return 0x444444;
    case 2: return 0x000000;
    default: return 0xffffff;
    }
}

namespace {

// What a missing key gives.
void setDefault(const SettingsKey& k, const std::wstring& home)
{
    if (!k.value)
        return;
    switch (k.kind) {
    case SettingsKey::boolean: *static_cast<bool*>(k.value) = k.fallback != 0.0; break;
    case SettingsKey::flag: *static_cast<int32_t*>(k.value) = k.fallback != 0.0 ? 1 : 0; break;
    case SettingsKey::integer:
    case SettingsKey::fillMode:
    case SettingsKey::oldInterpolation: *static_cast<int32_t*>(k.value) = int32_t(k.fallback); break;
    case SettingsKey::signedByte: *static_cast<int8_t*>(k.value) = int8_t(k.fallback); break;
    case SettingsKey::real: *static_cast<float*>(k.value) = float(k.fallback); break;
    case SettingsKey::text: static_cast<std::wstring*>(k.value)->clear(); break;
    case SettingsKey::ownFilesFolder:
    case SettingsKey::homeFolder: *static_cast<std::wstring*>(k.value) = home; break;
    case SettingsKey::view: *static_cast<ProjectionSettings*>(k.value) = ProjectionSettings(); break;
    case SettingsKey::interpolation: // -1 keeps the older switch
    case SettingsKey::profile:
    case SettingsKey::lowByteSwitch:
    case SettingsKey::step: break;
    }
}

} // namespace

void _CONFIG::setDefaults()
{
    std::wstring home = QDir::homePath().toStdWString();
    addSeparator(home);
    // Reset comes first: done later, it would wipe the fixed values, the colour and the process id
    // set below.
    stitch = StitchSettings();
    for (const SettingsKey& k : settingsKeys())
        setDefault(k, home);
    rectSaveDir = home;
    zoomAfterLoad = 2;
    setFixedStitchValues();
    const SettingsKey* profile = findSettingsKey(L"Form", L"WorkSpaceProfile");
    // The colour follows the fallback of the profile key, not a stored choice; without that key,
    // profile 1 gives 0x444444.
    stitch.backgroundColor = workspaceBackgroundColor(profile ? int(profile->fallback) : 1);
    stitch.processId = static_cast<int64_t>(getpid());
    stitch.rawOptionsSet = 1;
    horizontalMoveOnly = false;
    hideImageFrame = false;
}

void _CONFIG::setFixedStitchValues()
{
    StitchSettings& s = stitch;
    s.alignMinSize = 64;
    s.focalRefineMinSize = 128;
    s.overlapReserved = 0;
    s.defaultFocalLength = 40.0;
    s.defaultSensorWidth = 36.0;
    s.defaultSensorHeight = 24.0;
    s.defaultHorizonPos = 0.5;
    s.defaultHorizonFlag = 0;
    s.defaultHorizonEnabled = 1;
    s.defaultSensorFormat = 0;
    s.defaultPanoValue = 0;
    s.defaultLensSwitch = 1;
    s.defaultLensKind = 1;
    s.defaultOptimizeSwitch = 1;
    s.defaultExposureMode = 1;
}

void _CONFIG::clampStitchSettings()
{
    StitchSettings& s = stitch;
    // The two ranges meet at 40, so the minimum overlap can never exceed the maximum.
    s.minOverlap = std::clamp(s.minOverlap, 5, 40);
    s.maxOverlap = std::clamp(s.maxOverlap, 40, 95);
    s.maxVertOffset = std::clamp(s.maxVertOffset, 0, 30);
    // The value 2 becomes 0, while values outside 0..12 become 1: 13 and -1 both end as 1.
    if (s.interpolation == 2)
        s.interpolation = 0;
    else if (s.interpolation < 0 || s.interpolation > 12)
        s.interpolation = 1;
    if (s.fillGaps < 0 || s.fillGaps > 2)
        s.fillGaps = 0;
    s.previewSize = std::clamp(s.previewSize, 200000, 4000000);
    // The negated comparison also catches NaN, which a plain test for <= 0 would let through.
    if (!(s.rawBrightness > 0.0f))
        s.rawBrightness = 1.0f;
}

} // namespace cbl
