/*
 * Holds one slot number per thread, 0 until assigned.
 */
#include "engine/imaging/thread_slot.h"

namespace cbl {
thread_local int threadPoolSlot = 0;
}
