#pragma once
// Diagnostic lines for the host's debug console; dropped when the host offers none.

namespace cbl {

// printf-style; the text is cut to 9,999 bytes.
void debug_message(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace cbl
