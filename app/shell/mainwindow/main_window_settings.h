#pragma once
// The program settings that the main window reads when it is built and writes when it
// closes, by the settings table of engine/document/settings_keys.h (keys, defaults, ranges,
// the reading order), with the values the shell holds and the closing order.
#include "app/views/view_colors.h"

#include <QSet>
#include <QString>
#include <functional>
#include <string>

namespace cbl::mainWindowSettings {

// The work the constructor does between groups of keys, in reading order.
struct Steps {
    std::function<void()> afterTable1;             // temporary folder, instance lock, clean-up
    std::function<void()> afterTable3;             // fixed values without a key
    std::function<void()> afterCheckConstraints;
    std::function<void()> afterOrientationMetadata; // the stream images
    std::function<void()> afterLastKey;
};

// Reads every key of the settings file (the name without its "q") in order and adds
// "Section/Key" to read once its value is stored. An exception stops the reading where it is
// raised and passes on.
void read(const std::wstring& file, const Steps& steps, QSet<QString>& read);

// Writes, in the closing order, every key of read that is ever written (all but
// "Stitch/BicubicCrop"), saved in one rewrite of the file (or in the caller's IniWriteBatch).
// Gives the number of writes that failed: all of them when the save failed, which leaves the
// file as it was.
int write(const std::wstring& file, const QSet<QString>& read);

// Number of keys write() stores when every key was read.
int writtenKeyCount();

// The views' working-area profile function, which the settings reader applies.
using ::cbl::applyWorkingAreaProfile;

} // namespace cbl::mainWindowSettings
