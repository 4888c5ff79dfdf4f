#pragma once
// Command 1 of an effect run with a script for its open dialog; the preview runs meanwhile.
#include "engine/document/editing/effects_host.h"
#include "tests/support/modal_watch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdint>
#include <functional>

extern "C" {
void FXEntry(unsigned command, _EffectRecord* record, void* io);  // sharpen
void FXEntry2(unsigned command, _EffectRecord* record, void* io); // unsharp mask
void FXEntry3(unsigned command, _EffectRecord* record, void* io); // brightness and contrast
void FXEntry5(unsigned command, _EffectRecord* record, void* io); // levels
void FXEntry6(unsigned command, _EffectRecord* record, void* io); // colour balance
}

namespace vxtest::params {

using Entry = void (*)(unsigned, _EffectRecord*, void*);

// Returns the slot command 1 leaves; script gets the shown dialog and must close it.
template <class Dialog> int64_t runDialog(Entry entry, _EffectRecord& record, const std::function<void(Dialog&)>& script)
{
    const vxtest::ModalWatch<Dialog> watch([&](Dialog* dialog) { script(*dialog); });
    int64_t slot = -1;
    entry(1, &record, &slot);
    return slot;
}

inline void resetEffect(Entry entry)
{
    int64_t slot = 0;
    entry(3, nullptr, &slot);
}

} // namespace vxtest::params
