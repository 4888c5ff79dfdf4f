#pragma once
// The command protocol shared by the six entry points: each module describes itself once in an
// EffectModule, and its entry point hands every call to dispatchCommand.
#include "engine/document/editing/effects_host.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

// One adjustable value of an effect's description.
struct EffectParamItem {
    int32_t kind;
    int32_t min;
    int32_t max;
    int32_t value;
    char name[64]; // UTF-8, NUL-terminated
};
static_assert(sizeof(EffectParamItem) == 80);

// The answer of command 7: 16 + 80 x count bytes, or the 12-byte form without items.
struct EffectParamInfo {
    int32_t size;
    int32_t version;
    int32_t id;
    int32_t count;
    EffectParamItem items[3];
};
static_assert(offsetof(EffectParamInfo, count) == 12);
static_assert(offsetof(EffectParamInfo, items) == 16);

namespace fx {

enum Command : unsigned {
    cmdDialog = 1,
    cmdCanRun = 2,
    cmdReset = 3,
    cmdApply = 4,
    cmdName = 5,
    cmdDescribe = 7,
    cmdApplyWithValues = 8,
    cmdGetParams = 32,
    cmdSetParams = 33,
};

struct EffectModule {
    int32_t id;
    int64_t resetCode;  // written back by command 3
    int64_t applyCode;  // written back by commands 4 and 8
    const QString* name;
    std::wstring* wideName;
    _EffectRecord** record; // the module's record global
    void (*reset)();
    int (*line)();
    void (*describe)(EffectParamInfo& info); // header and items with their defaults
    EffectParamInfo* info;
    // Command 8: sets the values of info's items, runs the line function, restores. Null
    // for the effects without items.
    void (*applyWithValues)(const EffectParamInfo& info);
    cbl::RawFilterParams* (*getParams)();
    void (*setParams)(const cbl::RawFilterParams& block); // data not null, size > 0
    // Command 1: runs the effect's dialog, 1 when accepted. Null for the effects without one.
    int (*parameters)() = nullptr;
};

void dispatchCommand(const EffectModule& module, unsigned command, _EffectRecord* record, void* io);

// Fills one item; the name is cut at a character boundary to fit with its NUL.
void setItem(EffectParamItem& item, int32_t min, int32_t max, int32_t value, const QString& name);
void setHeader(EffectParamInfo& info, int32_t id, int itemCount);

// Copies the leading min(size, bytes) bytes of the block over a parameter global.
void copyLeading(const cbl::RawFilterParams& block, void* global, size_t bytes);

// Command 32 of an effect whose block is the memory image of its parameter global.
template <class T> cbl::RawFilterParams* globalBlock(cbl::RawFilterParams& par, int32_t id, T& global)
{
    par = {id, int32_t(sizeof global), reinterpret_cast<unsigned char*>(&global)};
    return &par;
}

} // namespace fx

#define FX_EXPORT extern "C" __attribute__((visibility("default")))
