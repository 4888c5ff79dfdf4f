#pragma once
// Test-only image-format plug-in: answers as the test sets it and records every call.
// The test reaches its state through the exported recordingFormatControl().
#include "engine/imaging/formats/format_record.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vxtest::recording {

struct ExifTag {
    int tag = 0;
    std::string name, value;
    bool nullTexts = false; // hand null name and value to the host
    bool nullRaw = false;
    uint32_t raw[6] = {0, 0, 0, 0, 0, 0};
};

// How one entry answers.
struct FormatSetup {
    bool canLoad = true, canSave = false, threadSafe = true, isRaw = false;
    std::string filter = "Recorded (*.rec)|*.rec";
    bool nullFilter = false;
    std::string name = "Recorded";
    bool nullName = false;
    int loadAnswer = 1; // selector 11: 0 and 3000 mean not read
    int pixelLoadAnswer = -1; // selector 11 with pixels wanted; -1: loadAnswer
    int width = 5, height = 3, xResolution = 72 << 16, yResolution = 72 << 16;
    int filePixelType = 4, answer100 = 0, answer104 = 0;
    int lines = -1;     // lines a full load fills; -1: the record's height
    std::vector<ExifTag> exifTags;
    std::vector<uint8_t> icc; // delivered through allocProc when the record asks for a profile
    std::string xmp;          // copied into xmpBuffer; up to one byte past xmpBufferSize
    int xmpAnswer = 1;        // selector 21 answer when xmp is set
    int delayMs = 0;          // time spent inside selector 11
    int allocBytes = 0;       // requested through allocProc in a load; a null answer fails it
    int64_t saveAnswer = 1;   // selector 4: low 32 bits 0 mean not written
};

// What a save (selector 4) pulled through the record's line getter.
struct Saved {
    std::vector<int> rowsPulled;           // in the order asked for
    std::vector<std::vector<uint8_t>> rows; // width x bytes of the data pixel type each
    std::string xmp;                       // the packet text at the time of the call
    bool xmpNull = true;
    std::wstring path;
    int32_t iccLength = -1;                // what the record's pointers held during the call
    const unsigned char* iccBytes = nullptr;
    std::vector<uint8_t> exifBlock;        // the raw block, its length from its first two bytes
    const void* firstLine = nullptr;       // the line getter's answer for row 0
    int unlocks = 0;
};

struct Call {
    int entry = 0;  // 1 for "IOEntry", 2 for "IOEntry2", ...
    int selector = 0;
    bool withRecord = false;
    cbl::_FormatRecord record{}; // the bytes the host passed in
    std::thread::id thread;
    int sequence = 0; // from State::sequence, to order calls across plug-in files
};

struct State {
    std::mutex mutex;              // guards everything below while calls run
    FormatSetup entries[6];        // by entry number - 1
    std::vector<Call> calls;
    std::vector<Saved> saves;
    int loadsNow = 0, peakLoads = 0; // selector-11 calls at once
    std::atomic<int>* sequence = nullptr; // shared by the test between plug-in files

    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (FormatSetup& e : entries)
            e = FormatSetup();
        calls.clear();
        saves.clear();
        loadsNow = peakLoads = 0;
        sequence = nullptr;
    }
    std::vector<Call> callsWith(int selector)
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.selector == selector)
                out.push_back(c);
        return out;
    }
};

using ControlFn = State* (*)();

} // namespace vxtest::recording
