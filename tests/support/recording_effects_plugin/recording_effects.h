#pragma once
// Test-only effects plug-in: entries ("FXEntry", "FXEntry2", ...; two unless built as a
// variant) whose answers the test sets; every call recorded.
// The test reaches its state through the exported recordingEffectsControl().
#include "engine/document/editing/effects_host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest::effects {

struct Setup {
    std::u32string name = U"Recorded";
    int32_t effectId = 0;
    std::vector<uint8_t> params;  // current parameter bytes, answered to 32, replaced by 33
    bool nullParams = false;      // answer 32 with null
    bool nullDescription = false; // answer 7 with null
    bool passThrough = false;     // command 4 copies the source instead of inverting colours
    int writeOpacity = -1;        // >= 0: command 4 writes this into the fourth component
    int64_t prepareAnswer = -1;   // >= 0: command 2 (preparation) answers this in its slot
    int64_t dialogAnswer = -1;    // >= 0: command 1 (parameter dialog) answers this in its slot
    bool scribbleOnName = false;  // command 5 leaves bytes 64 to 79 of the record non-zero
};

struct Call {
    int entry = 0; // 1 for "FXEntry", 2 for "FXEntry2", ...
    unsigned command = 0;
    bool withRecord = false;
    _EffectRecord record{}; // the bytes handed in
    int width = 0, height = 0, selLeft = 0, selTop = 0, selRight = 0, selBottom = 0, pixelFlags = 0;
    const unsigned char* dstBase = nullptr;
    std::vector<uint8_t> adopted; // command 33: the bytes handed in
    int sourceAlpha = -1;         // command 4: fourth component of the first source pixel of selTop
    int sourceAbove = -1;         // command 4: first byte of source line selTop - 16, when there is one
};

struct State {
    static constexpr int kEntries = 6;
    Setup entries[kEntries];
    std::vector<Call> calls;
    void reset()
    {
        for (int i = 0; i < kEntries; ++i) {
            entries[i] = Setup();
            entries[i].effectId = 13 - i; // 13, 12, 11, ...
        }
        calls.clear();
    }
    std::vector<unsigned> commands() const
    {
        std::vector<unsigned> out;
        for (const Call& c : calls)
            out.push_back(c.command);
        return out;
    }
};

using ControlFn = State* (*)();

} // namespace vxtest::effects
