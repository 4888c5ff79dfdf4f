#pragma once
// One step's share of a progress bar: it covers start / total to end / total.

namespace cbl {

struct _tprogress_info {
    double start = 0.0;
    double end = 0.0;
    double total = 0.0;
};

} // namespace cbl
