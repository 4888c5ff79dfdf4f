/*
 * Defines the per-thread slot, zero until a worker takes its own.
 */
#include "engine/imaging/parallel/thread_slot.h"

namespace cbl {
thread_local int threadPoolSlot = 0;
}
