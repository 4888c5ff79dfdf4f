#pragma once
// Every key of the program's settings file, in reading order: its section and name, where its
// value lives, its default and the rule it is read with. The main window reads and writes the
// file by this table and _CONFIG::setDefaults takes its defaults from it, so a fresh
// installation and a missing key always give the same values.
#include <vector>

namespace cbl {

struct SettingsKey {
    enum Kind {
        boolean,          // bool
        flag,             // int32 0 or 1, stored as a boolean
        integer,          // int32, kept within lo ... hi
        signedByte,       // int8, stored as an integer
        real,             // float, stored as a number; a value not above 0 reads as the default
        text,             // std::wstring, default empty
        ownFilesFolder,   // std::wstring, default the user's own-files folder
        homeFolder,       // std::wstring, default the home folder
        view,             // ProjectionSettings, stored as its text; empty or bad: not valid
        profile,          // working-area profile 0 ... 2, other values 0
        fillMode,         // int32 0 ... 2, other values 0
        oldInterpolation, // the older switch into interpolation (0 or 1); never written
        interpolation,    // -1 keeps the older switch; then 2 becomes 0, outside 0 ... 12 becomes 1
        lowByteSwitch,    // bool, stored as an integer whose low 8 bits are not 0
        step,             // no key: the reader's work between groups
    };
    enum Step { afterTable1, afterTable3, afterCheckConstraints, afterOrientationMetadata, afterLastKey };

    const wchar_t* section;
    const wchar_t* name;
    Kind kind;
    void* value;     // the field of globalConfig; null for a value the shell holds, and for steps
    double fallback; // default of numbers and switches
    int lo, hi;      // range of integers
    Step stepId;     // steps only
};

// The table, in reading order; its values point into globalConfig.
const std::vector<SettingsKey>& settingsKeys();

// The entry of section/name, or null.
const SettingsKey* findSettingsKey(const wchar_t* section, const wchar_t* name);

} // namespace cbl
