#pragma once
// Text that came from files or file names, made safe to print on a terminal or show in a
// message: control characters become "?", so a name can neither move the cursor, clear the
// screen nor ring the bell.
#include <QString>
#include <string>

namespace cbl {

// Every control character (C0, DEL and C1) becomes "?"; for names put into a message.
QString printableName(const QString& text);
std::wstring printableName(const std::wstring& text);

// The same, but line breaks stay: for whole messages on their way to stderr.
QString printableText(const QString& text);

} // namespace cbl
