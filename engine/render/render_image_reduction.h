#pragma once
// Bringing a reloaded source back to the working size the mapping of a render assumes.
namespace cbl {

class tbaseImageData;

// Area reduction of source into target (allocated, at most source's size each way, same pixel
// type): each output pixel is the coverage-weighted mean of the non-empty source pixels under
// it, and empty when they cover no more than half of it. 8- and 16-bit pixels weigh pixels
// whose transparency is below the empty marker; half and float pixels those whose opacity is
// above 0, the opacity averaged like a colour. False for other types or sizes.
bool reduceToSize(const tbaseImageData& source, tbaseImageData& target);

} // namespace cbl
