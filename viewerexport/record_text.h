#pragma once
// The record's path buffers hold 1024 wide characters, terminated or not.
#include <QString>

#include <cwchar>

namespace cbl {

constexpr int kRecordBufferChars = 1024;

inline QString recordBufferText(const wchar_t* buffer)
{
    return buffer ? QString::fromWCharArray(buffer, int(wcsnlen(buffer, kRecordBufferChars))) : QString();
}

} // namespace cbl
