#pragma once
// Byte and unsigned-int buffers of the effects' previews and histograms. Every block is
// released by tfree (or the realloc helpers), which use the same array delete as pfree.

namespace cbl {

// Null for 0, else an uninitialised block of size bytes.
unsigned char* talloc(unsigned size);
// Releases block (when not null), then allocates as talloc; the contents are not kept.
unsigned char* trealloc(unsigned char* block, unsigned size);
// Releases a block of these helpers; null is ignored.
void tfree(void* block);

// An uninitialised block of count unsigned ints; count 0 gives a valid empty block.
unsigned* tuintAlloc(unsigned count);
// Releases block (when not null), then allocates as tuintAlloc.
unsigned* tuintRealloc(unsigned* block, unsigned count);

} // namespace cbl
