#pragma once
// 8-bit histograms of an image's red, green, blue and grey values with their statistics.
#include "engine/imaging/buffers/circular_crop.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/buffers/trect.h"
#include <cstdint>

namespace cbl {

class Histogram {
public:
    struct Channel {
        uint32_t count[256] = {};
        double deviation = 0.0;
        double mean = 0.0;
        uint32_t minBin = 0;
        uint32_t maxBin = 0;
    };

    tbaseImageData* image = nullptr; // not owned
    Channel red;
    Channel green;
    Channel blue;
    Channel grey; // (red + green + blue) / 3
    uint64_t total = 0; // pixels counted, at least 1 after a count

    explicit Histogram(tbaseImageData* owner = nullptr) : image(owner) {}

    // Counts every non-empty pixel inside the crop circle (all when it is not in force);
    // table, when given, maps blue, green and red first. Then evaluate().
    void calculate(_CircularCrop& crop, unsigned char* table);
    // The same over a rectangle (right and bottom exclusive) clipped to the image. A
    // rectangle entirely outside clears the counts and keeps the statistics.
    void calculate(_CircularCrop& crop, _trect rect);
    // Mean, deviation and used range of the four channels from the counts and total.
    void evaluate();

private:
    void clearCounts();
    void countArea(const _CircularCrop& crop, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   const unsigned char* table);
};

} // namespace cbl
