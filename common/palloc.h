#pragma once
// The one allocation pair for memory that crosses a library or plug-in border:
// whoever allocates with palloc, the other side may release with pfree.

namespace cbl {

// Null for 0 or a negative size (a count from outside that went wrong, not a 4 GiB request),
// else an uninitialised block of size bytes.
unsigned char* palloc(int size);

// Releases block (when not null), then allocates as palloc; the contents are not kept.
unsigned char* prealloc(unsigned char* block, int size);

// Releases a block from palloc or prealloc; null is ignored.
void pfree(unsigned char* block);

} // namespace cbl
