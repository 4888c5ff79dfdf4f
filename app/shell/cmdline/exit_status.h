#pragma once
// The program's exit statuses; a script can tell from them what went wrong.
namespace cbl::exitStatus {

constexpr int success = 0;
constexpr int commandLineError = 1;   // unknown option, missing value, unreadable parameter file
constexpr int formatMissing = 2;      // a required image format is not available
constexpr int notLoaded = 3;          // the images or the project could not be loaded
constexpr int notAligned = 4;         // not aligned, or nothing rendered
constexpr int outputFailed = 5;       // the render, a write or an asked output failed
constexpr int noTemporaryFolder = 6;  // no usable temporary folder
constexpr int outOfMemory = 7;        // an allocation failed, whichever step it stopped

} // namespace cbl::exitStatus
