#pragma once
// A document's hotspots. Stand-in: an empty list; the hotspot issue fills in the records,
// the selection and the process-wide outline tables.
namespace cbl {

class Hotspots {
public:
    void clear() {}
};

} // namespace cbl
