#pragma once
// Per-thread slot index: pool workers own slots 1..32, every other thread slot 0.

namespace cbl {

constexpr int kThreadSlotCount = 33; // size of every per-slot table
extern thread_local int threadPoolSlot;

} // namespace cbl
