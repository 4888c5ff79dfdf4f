#pragma once
// The sphere photographs as an aligned multi-row document, for the overview's cloud.
#include <string>
#include <vector>

namespace cbl {
class PanoramaMultiRow;
}

// The view files of the sphere set under the test data folder; empty when it is missing.
std::vector<std::wstring> cloudDemoFiles();
// Turns the loaded images to their known angles and matches them as the cloud tests do:
// the upward (sky) views stay loose. False when the angles cannot be read.
bool alignCloudDemo(cbl::PanoramaMultiRow& doc);
