#pragma once
// The HTML page that starts the viewer: a block of fixed size or one that fills the window.
#include <QByteArray>
#include <string>

namespace cbl {

struct _VXAQTVRRecord;

// Writes the page safely over pagePath; 1 on success, 0 when it could not be written (an old
// page stays as it was).
int createHtml(const wchar_t* pagePath, const wchar_t* params, const wchar_t* paramsRef,
               _VXAQTVRRecord* record);

// The page's bytes, as createHtml writes them.
QByteArray htmlPageText(const std::wstring& params, const std::wstring& paramsRef,
                        const _VXAQTVRRecord& record);

// &, <, >, " and ' as entities, for element text and quoted attributes.
QByteArray htmlEscaped(const QByteArray& utf8);

} // namespace cbl
