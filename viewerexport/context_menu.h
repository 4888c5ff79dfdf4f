#pragma once
#include <QString>

namespace cbl {

// The maker's web page that the context menu's about entry opens; fixed when the library is
// built (VX_ABOUT_URL).
QString aboutAddress();
// The about entry's click script for address, escaped inside its quotes.
QString aboutClickScript(const QString& address);

} // namespace cbl
