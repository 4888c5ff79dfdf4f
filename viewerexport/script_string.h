#pragma once
#include <QString>

namespace cbl {

// text made safe inside a quoted JavaScript string ('…' or "…") of a viewer script: no quote,
// backslash, control character or line separator ends the string or the line, and no "</"
// closes a surrounding script block.
QString escapedForScriptString(const QString& text);

// text made safe inside a "…" string of an inline <script> of an HTML page: besides the
// string's own breakers, every "<" is escaped, so neither "</script" nor "<!--" reaches the
// HTML parser.
QString escapedForPageScript(const QString& text);

} // namespace cbl
