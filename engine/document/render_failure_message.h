#pragma once
// The box a failed render shows: 2 = the temporary disk is full, anything else = out of memory.

namespace cbl {

// translationContext: the document class whose translations hold the texts.
void showRenderFailure(int result, const char* translationContext);

} // namespace cbl
