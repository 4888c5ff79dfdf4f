#pragma once
// What a load through the format plug-ins found, and the RAW decoding options it used.
#include <cstddef>
#include <cstdint>
#include <string>

namespace cbl {

struct _RawLoadOptions {
    int32_t sixteenBit = 1;   // decode to 16 bits per channel
    int32_t cameraWB = 1;     // use the camera's white balance
    int32_t autoWB = 1;       // automatic white balance
    float brightness = 1.0f;
    int32_t colorProfile = 1; // output colour space code: 1, 2 or 4
    int32_t rawOption = 1;
};

struct ImageLoadOptions {
    int32_t width = 0;
    int32_t height = 0;
    int32_t xResolution = 0; // pixels per inch, 16.16 fixed point; 0 when the loader gave none
    int32_t yResolution = 0;
    int32_t pixelType = 0;   // the file's own samples; for RAW the layout the decoder delivered
    int32_t loadAnswer100 = 0; // the loader's answers at record offsets 100 and 104, kept as given
    int32_t loadAnswer104 = 0;
    int32_t formatId = -1;   // -1: no format read the file
    bool hasRawOptions = false; // rawOptions are to be used for the next load of this image
    _RawLoadOptions rawOptions;
    int32_t reserved1 = 0;   // set to 0 by every load
    int32_t reserved2 = 0;
    // A format read the header, but the host refused its size (imageSizeProblem); width
    // and height stay as the header gave them.
    bool sizeRefused = false;
    std::wstring refusal;    // why, when sizeRefused

    // The state at the start of every load.
    void reset() { *this = ImageLoadOptions(); }
};

static_assert(sizeof(_RawLoadOptions) == 24);
static_assert(offsetof(_RawLoadOptions, brightness) == 12);
static_assert(offsetof(_RawLoadOptions, rawOption) == 20);
// The project file stores the RAW options and the two ints after them as one 32-byte block.
static_assert(offsetof(ImageLoadOptions, reserved1) == offsetof(ImageLoadOptions, rawOptions) + 24);
static_assert(offsetof(ImageLoadOptions, reserved2) == offsetof(ImageLoadOptions, rawOptions) + 28);

} // namespace cbl
