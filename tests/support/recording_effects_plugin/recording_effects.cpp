/*
 * An effects plug-in that tests can steer and question. Every exported entry forwards to entry(),
 * which answers the command as that entry's Setup says and logs a Call. Setups and log sit in one
 * State, which a test reaches through recordingEffectsControl() to set answers before the host
 * calls and to read the log afterwards. Nothing here locks that State.
 */
#include "recording_effects.h"

#include "engine/document/editing/effects_host.h"

#include <algorithm>
#include <cstring>

namespace vxtest::effects {
namespace {

State& state()
{
    static State s = [] {
        State st;
        st.reset();
        return st;
    }();
    return s;
}

// Commands 7 and 32 hand out pointers into this storage, so it must outlive the call; each entry
// has its own slot, which its next such command overwrites.
struct Answers {
    int32_t info[4] = {};
    cbl::RawFilterParams params;
};
Answers answers[State::kEntries];

// Inverts the three colour channels, or copies them with passThrough. C is the channel type, so
// the row pointers count channels, not bytes.
template <class C> void run(const _EffectRecord& r, const Setup& s)
{
    // The selection's bottom and right are inclusive, hence the - 1: selBottom 99 in an image 50
    // high ends at row 49.
    const int last = std::min(r.selBottom, r.height - 1);
    const int right = std::min(r.selRight, r.width - 1);
    // The largest channel value, 255 or 65535; an 8-bit 200 becomes 55.
    const C top = C(~C(0));
    for (int y = r.selTop; y <= last; ++y) {
        const C* src = reinterpret_cast<const C*>(r.getSrcLine(y));
        C* dst = reinterpret_cast<C*>(r.getDstLine(y));
        if (!src || !dst)
            continue;
        for (int x = r.selLeft; x <= right; ++x) {
            for (int c = 0; c < 3; ++c)
                dst[4 * x + c] = s.passThrough ? src[4 * x + c] : C(top - src[4 * x + c]);
            // A negative writeOpacity leaves the fourth channel of the target as it was.
            if (s.writeOpacity >= 0)
                dst[4 * x + 3] = C(s.writeOpacity);
        }
    }
}

void entry(int number, unsigned command, _EffectRecord* record, void* io)
{
    State& st = state();
    // Entries are numbered from 1, the array from 0.
    Setup& s = st.entries[number - 1];
    Call call;
    call.entry = number;
    call.command = command;
    call.withRecord = record != nullptr;
    if (record) {
        // Copied before the switch, so the log shows the record as the host passed it, even when
        // command 5 scribbles on it.
        call.record = *record;
        call.width = record->width;
        call.height = record->height;
        call.selLeft = record->selLeft;
        call.selTop = record->selTop;
        call.selRight = record->selRight;
        call.selBottom = record->selBottom;
        call.pixelFlags = record->pixelFlags;
        call.dstBase = record->dstBase;
    }
    // What io points to depends on the command: a pointer slot for 5, 7, 32 and 33, a number for
    // 1, 2 and 3.
    auto** slot = static_cast<void**>(io);
    switch (command) {
    case 1:
    case 2: {
        const int64_t answer = command == 1 ? s.dialogAnswer : s.prepareAnswer;
        // A negative answer leaves the host's value untouched.
        if (answer >= 0)
            *static_cast<uint64_t*>(io) = uint64_t(answer);
        break;
    }
    case 3:
        *static_cast<int32_t*>(io) = 0;
        break;
    case 4:
        if (record && record->getSrcLine && record->getDstLine) {
            const unsigned char* first = record->getSrcLine(record->selTop);
            if (first)
                call.sourceAlpha = (record->pixelFlags & 1) ? reinterpret_cast<const uint16_t*>(first)[3] : first[3];
            // Reads a row 16 above the selection, to log what the host supplies outside it;
            // skipped when that row would be negative.
            if (record->selTop >= 16)
                if (const unsigned char* above = record->getSrcLine(record->selTop - 16))
                    call.sourceAbove = above[0];
            if (record->pixelFlags & 1)
                run<uint16_t>(*record, s);
            else
                run<uint8_t>(*record, s);
        }
        break;
    case 5:
        if (s.scribbleOnName && record)
            std::memset(reinterpret_cast<unsigned char*>(record) + 64, 0xAB, 16);
        *slot = const_cast<char32_t*>(s.name.c_str());
        break;
    case 7: {
        Answers& a = answers[number - 1];
        a.info[0] = 16;
        a.info[1] = 1;
        a.info[2] = s.effectId;
        a.info[3] = 0;
        *slot = s.nullDescription ? nullptr : a.info;
        break;
    }
    case 32: {
        Answers& a = answers[number - 1];
        // The data pointer leads into s.params itself, so it holds only until those bytes are
        // replaced.
        a.params = {s.effectId, int32_t(s.params.size()), s.params.data()};
        *slot = s.nullParams ? nullptr : &a.params;
        break;
    }
    case 33: {
        const auto* p = static_cast<const cbl::RawFilterParams*>(*slot);
        if (p && p->data && p->size > 0) {
            // Copied into the call first, because p->data may be the pointer command 32 gave out,
            // into the very s.params that the next line overwrites.
            call.adopted.assign(p->data, p->data + p->size);
            s.params = call.adopted;
        }
        break;
    }
    default:
        break;
    }
    // Logged last, since the cases above still fill in sourceAlpha, sourceAbove and adopted.
    st.calls.push_back(std::move(call));
}

} // namespace
} // namespace vxtest::effects

#ifndef VX_RECORDING_EFFECTS
// The digits name the entries to export: 12 gives FXEntry and FXEntry2, 13 gives FXEntry and
// FXEntry3, 123456 all six.
#define VX_RECORDING_EFFECTS 12
#endif
// Default visibility keeps the names exported even where the build hides symbols, and extern "C"
// below keeps them unmangled for lookup by name.
#define VX_EFFECT_ENTRY(name, number)                                                                       \
    __attribute__((visibility("default"))) void name(unsigned command, _EffectRecord* record, void* io)   \
    {                                                                                                      \
        vxtest::effects::entry(number, command, record, io);                                               \
    }

extern "C" {
VX_EFFECT_ENTRY(FXEntry, 1)
#if VX_RECORDING_EFFECTS == 12 || VX_RECORDING_EFFECTS == 123456
VX_EFFECT_ENTRY(FXEntry2, 2)
#endif
#if VX_RECORDING_EFFECTS == 13 || VX_RECORDING_EFFECTS == 123456
VX_EFFECT_ENTRY(FXEntry3, 3)
#endif
#if VX_RECORDING_EFFECTS == 123456
VX_EFFECT_ENTRY(FXEntry4, 4)
VX_EFFECT_ENTRY(FXEntry5, 5)
VX_EFFECT_ENTRY(FXEntry6, 6)
#endif
__attribute__((visibility("default"))) vxtest::effects::State* recordingEffectsControl()
{
    return &vxtest::effects::state();
}
}
