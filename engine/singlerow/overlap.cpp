#include "engine/singlerow/overlap.h"

namespace cbl::singlerow {

int Overlap::vals[6] = {16, 6, 66, 9, 2, 1};

} // namespace cbl::singlerow
