#pragma once
#include <QString>

namespace cbl {

// text made safe inside a quoted JavaScript string ('…' or "…") of a viewer script: no quote,
// backslash, control character or line separator ends the string or the line, and no "</"
// closes a surrounding script block.
QString escapedForScriptString(const QString& text);

} // namespace cbl
